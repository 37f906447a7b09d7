/*
 * Builds Ogg files in memory, has TOGGtag read them and compares the values it takes from the
 * identification header, the comments and the last page. Most tests go through Read, which parses
 * in its constructor; one drives the device directly because it also counts the bytes read.
 * OggFile makes a whole stream, while OggPage and VorbisCommentPacket are put together by hand
 * where a test needs a damaged or unusual layout. Damage in the comments costs only the values
 * after it, and a sample count is accepted only from a page near the end of the file.
 */
#include "support/id3_bytes.h"
#include "support/ogg_bytes.h"
#include "support/zeros_after.h"
#include "tags/ogg_tag.h"

#include <QIODevice>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Parses on construction, so a test only looks at the results. The stream is gone once the
// constructor returns, but tag and ogg stay usable; ogg tells whether the file was accepted.
struct Read {
    TOGGtag tag;
    bool ogg;
    explicit Read(const QByteArray& file) {
        ByteStream stream(file);
        ogg = tag.ReadFromDevice(stream);
    }
};

TEST(OggTag, StreamValuesAndLengthFromTheLastPage) {
    const Read read(OggFile({"TITLE=Song"}, 441000, 1000, VorbisIdentification(1, 22050, 64000)));
    ASSERT_TRUE(read.ogg);
    EXPECT_EQ(read.tag.Channels, 1);
    EXPECT_EQ(read.tag.SampleRate, 22050);
    EXPECT_EQ(read.tag.NominalKbps, 64);
    EXPECT_EQ(read.tag.Samples, 441000);
    // 441000 samples at 22050 a second are 20 seconds.
    EXPECT_DOUBLE_EQ(read.tag.GetDuration(), 20.0);
    EXPECT_EQ(read.tag.Vendor, u"test vendor");
}

TEST(OggTag, CommentNamesAndFallbacks) {
    struct Case { const char* name; QList<QByteArray> comments; QString title, artist, comment; };
    // Each row is compared in all three fields, so an empty expectation also demands that nothing
    // was stored there.
    const Case cases[] = {
        {"names are upper-cased", {"title=Song", "Artist=Band"}, u"Song"_qs, u"Band"_qs, {}},
        {"the last occurrence wins", {"ARTIST=First", "ARTIST=Second"}, {}, u"Second"_qs, {}},
        {"empty ARTIST falls back to PERFORMER", {"ARTIST=", "PERFORMER=X"}, {}, u"X"_qs, {}},
        {"ARTIST before PERFORMER", {"PERFORMER=X", "ARTIST=A"}, {}, u"A"_qs, {}},
        {"DESCRIPTION stands in for COMMENT", {"DESCRIPTION=D"}, {}, {}, u"D"_qs},
        {"COMMENT before DESCRIPTION", {"DESCRIPTION=D", "COMMENT=C"}, {}, {}, u"C"_qs},
        {"values are trimmed", {"TITLE=  Song \x01"}, u"Song"_qs, {}, {}},
        {"the first = splits", {"TITLE=a=b"}, u"a=b"_qs, {}, {}},
        {"unknown names are ignored", {"TITLEX=No", "XTITLE=No"}, {}, {}, {}},
        {"UTF-8 values", {"TITLE=\xC3\x84rger \xE2\x82\xAC"}, u"Ärger €"_qs, {}, {}},
        {"a malformed byte keeps what came before", {"TITLE=Good\xC3(bad"}, u"Good"_qs, {}, {}},
    };
    for (const Case& c : cases) {
        const Read read(OggFile(c.comments));
        ASSERT_TRUE(read.ogg) << c.name;
        EXPECT_EQ(read.tag.Title, c.title) << c.name;
        EXPECT_EQ(read.tag.Artist, c.artist) << c.name;
        EXPECT_EQ(read.tag.Comment, c.comment) << c.name;
    }
}

TEST(OggTag, OtherCommentsAreRead) {
    const Read read(OggFile({"ALBUM=Album", "DATE=2001-02-03", "GENRE=Jazz"}));
    EXPECT_EQ(read.tag.Album, u"Album");
    EXPECT_EQ(read.tag.Date, u"2001-02-03");
    EXPECT_EQ(read.tag.Genre, u"Jazz");
}

TEST(OggTag, TrackNumberForms) {
    struct Case { const char* text; int track; };
    // Digits count up to the first other character, and only the low byte is kept: 300 - 256 = 44,
    // and -1 becomes 255.
    const Case cases[] = {{"07", 7}, {"7/10", 7}, {"A7", 0}, {"", 0}, {"/5", 0}, {"300", 44}, {"12/", 12}, {"-1", 255}};
    for (const Case& c : cases) {
        const Read read(OggFile({QByteArray("TRACKNUMBER=") + c.text}));
        EXPECT_EQ(read.tag.Track, c.track) << c.text;
    }
}

TEST(OggTag, CommentsAreCutAt250Bytes) {
    const QByteArray value = QByteArray(150, 'a') + QByteArray(150, 'b');
    const Read read(OggFile({"TITLE=" + value, "ARTIST=After"}));
    // The limit counts the name too: "TITLE=" takes 6 of the 250 bytes, which leaves 244 for the
    // value, 150 times a and 94 times b.
    EXPECT_EQ(read.tag.Title, QString::fromLatin1(value.left(250 - 6)));
    EXPECT_EQ(read.tag.Artist, u"After");  // the next comment starts after the whole long one
    // A two-byte character cut at the limit is dropped.
    const QByteArray umlauts = QByteArray("TITLE=") + QByteArray(243, 'x') + "\xC3\xA4";
    // The 6 bytes of the name and 243 of x make 249, so the limit falls between the two bytes of
    // the last character.
    EXPECT_EQ(Read(OggFile({umlauts})).tag.Title, QString(243, u'x'));
}

TEST(OggTag, TextsWithoutEqualsSignNameTheVendorOnlyOnce) {
    Bytes file = Bytes(OggPage(VorbisIdentification(), 0, 2))
                     .Add(OggPage(VorbisCommentPacket({"loose text", "TITLE=T"}, "")))
                     .Add(OggPage("audio", 100, 4));
    const Read read(file);
    // A comment without "=" ends up in Vendor here, and the named comment after it is still read.
    EXPECT_EQ(read.tag.Vendor, u"loose text");
    EXPECT_EQ(read.tag.Title, u"T");
}

TEST(OggTag, AnID3v2TagInFrontIsSkipped) {
    for (const int flags : {0, 0x10}) {
        // Flag 0x10 announces a footer in ID3v2.4, which lengthens the tag beyond its header and
        // frames. The expected ID3v2Size is therefore the difference of the two file sizes and not
        // a fixed number.
        const QByteArray file = Bytes(Id3v2(4, Id3v2Text(4, "TIT2", "Id3 title"), flags)).Add(OggFile({"TITLE=Ogg title"}));
        const Read read(file);
        ASSERT_TRUE(read.ogg) << flags;
        EXPECT_EQ(read.tag.Title, u"Ogg title");
        EXPECT_EQ(read.tag.ID3v2Size, file.size() - OggFile({"TITLE=Ogg title"}).size());
    }
}

TEST(OggTag, NotOggVorbis) {
    struct Case { const char* name; QByteArray file; };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"no page", Bytes("OggX").Fill(400)},
        {"no Vorbis identification", Bytes(OggPage("\x01theora", 0, 2)).Add(OggPage(VorbisCommentPacket({})))},
        {"ID3v2 size beyond the file", Bytes("ID3").U8(3).U8(0).U8(0).SyncSafe(100000).Add(OggFile({}))},
    };
    for (const Case& c : cases) {
        const Read read(c.file);
        EXPECT_FALSE(read.ogg) << c.name;
        EXPECT_EQ(read.tag.Title, QString()) << c.name;
    }
}

TEST(OggTag, DamagedCommentHeaders) {
    struct Case { const char* name; QByteArray commentPage; QString title; };
    const Case cases[] = {
        {"no comment header", OggPage("\x05vorbis"), {}},
        {"more comments announced than present", OggPage(VorbisCommentPacket({"TITLE=T"}, "v", 3)), u"T"_qs},
        // Reading ends at the end of the file; what was read is kept.
        {"more comments announced than the rest can hold", OggPage(VorbisCommentPacket({"TITLE=T"}, "v", 4)), u"T"_qs},
        {"four billion announced", OggPage(VorbisCommentPacket({"ARTIST=A", "TITLE=T"}, "v", 0xFFFFFFFF)), u"T"_qs},
        {"a length beyond the file", OggPage(Bytes("\x03vorbis").Le32(1).Add("v").Le32(2).Le32(7).Add("TITLE=T").Le32(0xFFFFFFF0)), u"T"_qs},
    };
    for (const Case& c : cases) {
        // The identification page is intact in each case, so the file still counts as Ogg Vorbis;
        // only the comments suffer.
        const Read read(Bytes(OggPage(VorbisIdentification(), 0, 2)).Add(c.commentPage));
        EXPECT_TRUE(read.ogg) << c.name;
        EXPECT_EQ(read.tag.Title, c.title) << c.name;
    }
}

TEST(OggTag, ACommentCountTheFileCannotHoldIsNotFollowedThroughIt) {
    // Four billion comments announced, then 64 MiB of zeros: every zero
    // length would read as an empty comment up to the end of the file.
    const QByteArray head = Bytes(OggPage(VorbisIdentification(1, 22050), 0, 2))
                                .Add(OggPage(Bytes("\x03vorbis").Le32(1).Add("v").Le32(0xFFFFFFFF)));
    // Each comment needs at least 4 bytes for its length, so 64 MiB hold at most 16,777,216 of
    // them, far fewer than announced.
    ZerosAfter device(head, qint64(64) << 20);
    TOGGtag tag;
    ASSERT_TRUE(tag.ReadFromDevice(device));
    EXPECT_EQ(tag.SampleRate, 22050);
    EXPECT_EQ(tag.Vendor, u"v");
    EXPECT_LT(device.BytesRead(), 64 * 1024);  // the header and the last 12,060 bytes
}

TEST(OggTag, TheLastPageMustBeginNearTheEnd) {
    // A big page, then a small last page (48 bytes) and `trailing` bytes.
    struct Case { const char* name; int trailing; int samples; };
    const Case cases[] = {
        {"at the end", 0, 2000},
        {"beginning 12,060 bytes before the end", 12060 - 48, 2000},
        {"one byte further", 12060 - 48 + 1, 0},
    };
    for (const Case& c : cases) {
        // The big page begins more than 20,000 bytes before the end, so its count of 1000 cannot
        // step in when the small page is missed. With 12,012 trailing bytes the small page begins
        // 48 + 12,012 = 12,060 bytes before the end and counts; with 12,013 it does not, and
        // Samples stays 0.
        const QByteArray file = Bytes(OggFile({}, 1000, 20000)).Add(OggPage(QByteArray(20, 'z'), 2000, 4)).Fill(c.trailing, 'j');
        EXPECT_EQ(Read(file).tag.Samples, c.samples) << c.name;
    }
    // A page cut within its first ten bytes does not count; the one before it does.
    const QByteArray cut = Bytes(OggFile({}, 1000, 100)).Add(OggPage("zz", 2000, 4).left(9));
    // The sample count of an Ogg page starts at its seventh byte and takes eight, so nine bytes
    // hold only part of it.
    EXPECT_EQ(Read(cut).tag.Samples, 1000);
}

TEST(OggTag, WithoutSampleCountTheLengthComesFromTheNominalBitRate) {
    // The last page lies 20,000 bytes before the end.
    const QByteArray file = Bytes(OggFile({}, 441000, 100)).Fill(20000, 'j');
    const Read read(file);
    EXPECT_EQ(read.tag.Samples, 0);
    // The divisions come down to size / 16000, the bytes a second of 128 kbit/s; 20,000 bytes
    // would last 1.25 seconds.
    EXPECT_DOUBLE_EQ(read.tag.GetDuration(), file.size() / 128.0 / 2 / 125 * 2);
    // Neither: no length.
    const Read none(Bytes(OggFile({}, 0, 100, VorbisIdentification(2, 44100, 999))));
    // 999 bits a second become 0 kbit/s in whole numbers, so there is neither a sample count nor a
    // rate to divide by.
    EXPECT_EQ(none.tag.NominalKbps, 0);
    EXPECT_DOUBLE_EQ(none.tag.GetDuration(), 0.0);
    const Read noRate(OggFile({}, 1000, 100, VorbisIdentification(2, 0, 128000)));
    // With samples but a sample rate of 0 the length is 0, even though a nominal bit rate is
    // given.
    EXPECT_DOUBLE_EQ(noRate.tag.GetDuration(), 0.0);
}

}  // namespace
