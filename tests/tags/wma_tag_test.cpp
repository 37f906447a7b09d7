/*
 * Parses ASF files built in memory from header objects and checks the stream values and texts that
 * TWMATag takes from them. Two outcomes are kept apart: the return value of ReadFromDevice tells
 * whether the header could be read, and tag.Valid whether the stream values are acceptable. A tag
 * with unacceptable values keeps no title, so the text tests put good stream objects in front
 * through WithStream.
 */
#include "support/asf_bytes.h"
#include "tags/wma_tag.h"

#include <gtest/gtest.h>

namespace {

struct Read {
    TWMATag tag;
    bool read;
    explicit Read(const QByteArray& file) {
        ByteStream stream(file);
        read = tag.ReadFromDevice(stream);
    }
};

QList<QByteArray> WithStream(const QList<QByteArray>& objects) { return ValidStream() + objects; }

TEST(WmaTag, StreamValues) {
    QByteArray file = AsfFile({FileProperties(128000), StreamProperties(2, 44100, 16000)});
    // 1,000,000 bytes are 8,000,000 bits, which last 62.5 s at 128,000 bit/s; the average of
    // 16,000 bytes per second gives the same rate.
    file.resize(1'000'000, '\0');
    const Read read(file);
    ASSERT_TRUE(read.read);
    EXPECT_TRUE(read.tag.Valid);
    EXPECT_EQ(read.tag.Channels, 2);
    EXPECT_EQ(read.tag.SampleRate, 44100);
    EXPECT_EQ(read.tag.BitrateKbps, 128);
    EXPECT_DOUBLE_EQ(read.tag.Duration, 62.5);
}

TEST(WmaTag, ValidityTest) {
    struct Case { const char* name; uint32_t maxBitrate; int channels; uint32_t rate; uint32_t average; bool valid; };
    const Case cases[] = {
        {"mono 48 kHz 64 kbit/s", 64000, 1, 48000, 8000, true},
        {"six channels", 128000, 6, 44100, 16000, false},
        {"no channels", 128000, 0, 44100, 16000, false},
        {"maximum bit rate 0", 0, 2, 44100, 16000, false},
        {"maximum bit rate 320000", 320000, 2, 44100, 16000, false},
        {"maximum bit rate 319999", 319999, 2, 44100, 16000, true},
        {"7999 Hz", 128000, 2, 7999, 16000, false},
        {"8000 Hz", 128000, 2, 8000, 16000, true},
        {"96000 Hz", 128000, 2, 96000, 16000, true},
        {"96001 Hz", 128000, 2, 96001, 16000, false},
        {"average 0", 128000, 2, 44100, 0, false},
        {"average 40000", 128000, 2, 44100, 40000, false},
    };
    // The bit rate must lie above 0 and below 320,000, the sample rate within 8000 to 96000 Hz.
    // The average is in bytes per second, so 40,000 is again 320 kbit/s and is refused.
    for (const Case& c : cases) {
        const Read read(AsfFile({FileProperties(c.maxBitrate), StreamProperties(c.channels, c.rate, c.average),
                                 ContentDescription({"Title", "", "", "", ""})}));
        // Refused stream values are no read error: the call still succeeds, but title and duration
        // stay empty although the description object is intact.
        EXPECT_TRUE(read.read) << c.name;
        EXPECT_EQ(read.tag.Valid, c.valid) << c.name;
        EXPECT_EQ(read.tag.Title, c.valid ? u"Title"_qs : QString()) << c.name;
        if (!c.valid) {
            EXPECT_EQ(read.tag.Duration, 0.0) << c.name;
        }
    }
}

TEST(WmaTag, TheLastStreamPropertiesObjectWins) {
    // Six channels alone would make the tag invalid; validity follows the second object, which
    // replaces them.
    const Read read(AsfFile({FileProperties(128000), StreamProperties(6, 44100, 16000), StreamProperties(1, 22050, 4000)}));
    EXPECT_TRUE(read.tag.Valid);
    EXPECT_EQ(read.tag.Channels, 1);
    EXPECT_EQ(read.tag.SampleRate, 22050);
}

TEST(WmaTag, ContentDescription) {
    const Read read(AsfFile(WithStream({ContentDescription({"Title", "Author", "Copyright", "Description", "Rating"})})));
    EXPECT_EQ(read.tag.Title, u"Title");
    EXPECT_EQ(read.tag.Artist, u"Author");
    EXPECT_EQ(read.tag.Comment, u"Description");
    EXPECT_EQ(read.tag.Album, QString());
}

TEST(WmaTag, TheLaterObjectWins) {
    struct Case { const char* name; QList<QByteArray> objects; QString title; };
    const Case cases[] = {
        {"descriptor after description", {ContentDescription({"A", "", "", "", ""}), ExtendedContent({TextDescriptor("WM/Title", "B")})}, u"B"_qs},
        {"description after descriptor", {ExtendedContent({TextDescriptor("WM/Title", "B")}), ContentDescription({"A", "", "", "", ""})}, u"A"_qs},
        {"an empty description string changes nothing", {ExtendedContent({TextDescriptor("WM/Title", "B")}), ContentDescription({"", "X", "", "", ""})}, u"B"_qs},
        {"an empty descriptor string clears", {ContentDescription({"A", "", "", "", ""}), ExtendedContent({TextDescriptor("WM/Title", "")})}, QString()},
        {"a descriptor of another type changes nothing", {ContentDescription({"A", "", "", "", ""}), ExtendedContent({Descriptor("WM/Title", 3, Bytes().Le32(5))})}, u"A"_qs},
    };
    // Empty strings count differently: a content description carries five strings whether filled
    // or not, so an empty one leaves "B" standing, while an empty descriptor names its field and
    // clears "A".
    for (const Case& c : cases) {
        EXPECT_EQ(Read(AsfFile(WithStream(c.objects))).tag.Title, c.title) << c.name;
    }
}

TEST(WmaTag, ExtendedDescriptorNames) {
    // The picture must be skipped by its length for the descriptors behind it to be found. Names
    // match without regard to case or a leading blank.
    const Read read(AsfFile(WithStream({ExtendedContent({
        Descriptor("WM/Picture", 1, QByteArray(40, 'p')),
        TextDescriptor("wm/author", "Artist"),
        TextDescriptor(" WM/AlbumTitle", "Album"),
        TextDescriptor("WM/Year", "1999"),
        TextDescriptor("WM/Genre", "Jazz"),
        TextDescriptor("WM/Description", "Note"),
        TextDescriptor("WM/TrackNumber", "9"),
        TextDescriptor("WM/Unknown", "x"),
    })})));
    EXPECT_EQ(read.tag.Artist, u"Artist");
    EXPECT_EQ(read.tag.Album, u"Album");
    EXPECT_EQ(read.tag.Year, u"1999");
    EXPECT_EQ(read.tag.Genre, u"Jazz");
    EXPECT_EQ(read.tag.Comment, u"Note");
    EXPECT_EQ(read.tag.Track, 0);  // WM/TrackNumber is not read
}

TEST(WmaTag, TrackDescriptor) {
    struct Case { const char* name; QByteArray descriptor; int track; };
    const Case cases[] = {
        {"text", TextDescriptor("WM/Track", "3"), 3},
        {"text with blanks", TextDescriptor("WM/Track", " 12 "), 12},
        {"not a number", TextDescriptor("WM/Track", "3a"), 0},
        {"stored as a number", Descriptor("WM/Track", 3, Bytes().Le32(3)), 0},
    };
    // The text must be a number as a whole once blanks are trimmed: "3a" gives 0, not 3.
    for (const Case& c : cases) {
        EXPECT_EQ(Read(AsfFile(WithStream({ExtendedContent({c.descriptor})}))).tag.Track, c.track) << c.name;
    }
}

TEST(WmaTag, StringsAreCutAt250Characters) {
    const QString title(300, u'x');
    // Cutting applies to the stored text, not to the reading position: advancing by 250 characters
    // would make the author start with the 50 left over.
    const Read read(AsfFile(WithStream({ContentDescription({title, "Author", "", "", ""})})));
    EXPECT_EQ(read.tag.Title, QString(250, u'x'));
    EXPECT_EQ(read.tag.Artist, u"Author");  // read after the whole long string
}

TEST(WmaTag, FilesThatCannotBeReadOrAreNoAsf) {
    struct Case { const char* name; QByteArray file; bool read; };
    const QByteArray whole = AsfFile(WithStream({ContentDescription({"Title", "", "", "", ""})}));
    // Offset 24, behind the 16-byte GUID and the 8-byte size, is the low byte of the object count.
    // The sizes 0 and 23 lie below the 24 bytes an object's own header takes.
    const Case cases[] = {
        {"ten bytes", QByteArray(10, 'x'), false},
        {"not ASF", QByteArray(100, 'x'), true},
        {"ends inside the header", whole.left(whole.size() - 4), false},
        {"more objects announced than present", QByteArray(Bytes(whole).Fill(10)).replace(24, 1, "\x05"), false},
        // The walk stops at an object smaller than its own header instead of reading it forever.
        {"object of size 0", AsfFile(WithStream({Bytes(Guid(ContentDescriptionGuid)).Le64(0)})), true},
        {"object of size 23", AsfFile(WithStream({Bytes(Guid(ContentDescriptionGuid)).Le64(23)})), true},
    };
    for (const Case& c : cases) {
        const Read read(c.file);
        EXPECT_EQ(read.read, c.read) << c.name;
        // The file that announces too many objects holds a complete title, yet a failed read must
        // leave none behind.
        EXPECT_EQ(read.tag.Title, QString()) << c.name;
    }
}

}  // namespace
