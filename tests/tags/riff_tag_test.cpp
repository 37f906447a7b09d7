// The WAV and AIFF readers over chunks put together here.
#include "support/container_bytes.h"
#include "support/id3_bytes.h"
#include "support/sparse_device.h"
#include "tags/aiff_tag.h"
#include "tags/wav_tag.h"

#include <gtest/gtest.h>

namespace {

// Both wrappers return the reader's verdict in read and what it found in values, so a test can
// tell a refused file from one without tags.
ReadResult ReadWav(const QByteArray& file) { return ReadValuesWith(ReadWavValues, file); }
ReadResult ReadAiff(const QByteArray& file) { return ReadValuesWith(ReadAiffValues, file); }

struct Case { const char* name; QByteArray file; QString title, artist; int track; double seconds; };

// Runs one table through either reader. A file that is not accepted ends the table at once, since
// ASSERT_TRUE returns from this function, while a wrong value is reported and the next case still
// runs. Album, year and genre are not compared here.
void ExpectCases(bool (*reader)(QIODevice&, ReaderValues&), std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        const ReadResult result = ReadValuesWith(reader, c.file);
        ASSERT_TRUE(result.read) << c.name;
        EXPECT_EQ(result.values.title, c.title) << c.name;
        EXPECT_EQ(result.values.artist, c.artist) << c.name;
        EXPECT_EQ(result.values.track, c.track) << c.name;
        EXPECT_DOUBLE_EQ(result.values.seconds, c.seconds) << c.name;
    }
}

const QByteArray Format = WavFormat(2, 8000, 16);  // 32000 bytes a second
// Sized by the byte rate of Format, so Samples(3) holds 96000 bytes and lasts 3.0 seconds.
// Changing Format means changing the 32000 here and the lengths expected below.
QByteArray Samples(int seconds) { return WavChunk("data", QByteArray(32000 * seconds, '\x11')); }
QByteArray Id3Title(const QByteArray& title) { return Id3v2(3, Id3v2Text(3, "TIT2", title)); }

// ISFT is in the list without a matching value: an item the test expects nothing from must not
// disturb the others.
TEST(WavTag, InfoItems) {
    const QByteArray info = InfoList({{"INAM", "Title"}, {"IART", "Artist"}, {"IPRD", "Album"}, {"ICRD", "1999"},
                                      {"IGNR", "Genre"}, {"IPRT", "7"}, {"ISFT", "writer"}});
    const ReadResult result = ReadWav(WavFile(Bytes(Format).Add(info).Add(Samples(2))));
    ASSERT_TRUE(result.read);
    EXPECT_EQ(result.values.title, u"Title");
    EXPECT_EQ(result.values.artist, u"Artist");
    EXPECT_EQ(result.values.album, u"Album");
    EXPECT_EQ(result.values.year, u"1999");
    EXPECT_EQ(result.values.genre, u"Genre");
    EXPECT_EQ(result.values.track, 7);
    EXPECT_DOUBLE_EQ(result.values.seconds, 2.0);
}

TEST(WavTag, Chunks) {
    // Item texts without a NUL, of odd size: each is followed by a pad byte.
    const QByteArray oddItems = WavChunk("LIST", Bytes("INFO").Add(WavChunk("INAM", "Odd")).Add(WavChunk("IART", "Art")));
    // The second number is the size of the samples: 64000 bytes at 32000 a second give the 2.0
    // seconds expected of the RF64 case.
    const QByteArray rf64Sizes = WavChunk("ds64", Bytes().Le64(0).Le64(64000).Le64(0).Le32(0));
    // Lengths come from the bytes really present: the cut file announces 320000 bytes but keeps
    // the 8-byte chunk header and 16000 bytes of samples, so it lasts 0.5 seconds. In the RF64
    // case the list lies after the samples, so "Large" is found only if the walk skips by the size
    // in ds64 and not by the 0xFFFFFFFF in the data chunk. Cases without a usable format chunk are
    // still accepted as WAV, with a length of 0.
    ExpectCases(ReadWavValues, {
        {"odd sizes are padded", WavFile(Bytes(oddItems).Add(Format).Add(Samples(1))), u"Odd"_qs, u"Art"_qs, 0, 1.0},
        {"ITRK names the track too", WavFile(Bytes(Format).Add(InfoList({{"ITRK", "6/10"}}))), {}, {}, 6, 0.0},
        {"a track that is no number", WavFile(InfoList({{"ITRK", "six"}})), {}, {}, 0, 0.0},
        {"UTF-8 texts", WavFile(InfoList({{"INAM", "\xC3\x84rger"}})), u"Ärger"_qs, {}, 0, 0.0},
        {"other texts in the code page", WavFile(InfoList({{"INAM", "Caf\xE9"}})), u"Café"_qs, {}, 0, 0.0},
        {"texts are trimmed", WavFile(InfoList({{"INAM", "  Song \x01"}})), u"Song"_qs, {}, 0, 0.0},
        {"a list of another type", WavFile(WavChunk("LIST", Bytes("adtl").Add(WavChunk("INAM", "No")))), {}, {}, 0, 0.0},
        {"the tags after the samples", WavFile(Bytes(Format).Add(Samples(3)).Add(InfoList({{"INAM", "Late"}}))), u"Late"_qs, {}, 0, 3.0},
        {"an id3 chunk", WavFile(Bytes(Format).Add(Samples(1)).Add(WavChunk("id3 ", Id3Title("Tagged")))), u"Tagged"_qs, {}, 0, 1.0},
        {"an ID3 chunk", WavFile(WavChunk("ID3 ", Id3Title("Tagged"))), u"Tagged"_qs, {}, 0, 0.0},
        {"the ID3 values first, INFO fills the rest",
         WavFile(Bytes(InfoList({{"INAM", "Info"}, {"IART", "Info Artist"}})).Add(WavChunk("id3 ", Id3Title("Id3")))),
         u"Id3"_qs, u"Info Artist"_qs, 0, 0.0},
        {"samples cut by the end of the file", WavFile(Format + WavChunk("data", QByteArray(320000, 0)).left(16000 + 8)),
         {}, {}, 0, 0.5},
        {"a data size its writer never set", WavFile(Bytes(Format).Add("data").Le32(0xFFFFFFFF).Fill(64000)), {}, {}, 0, 2.0},
        {"RF64 keeps the data size in ds64",
         WavFile(Bytes(rf64Sizes).Add(Format).Add("data").Le32(0xFFFFFFFF).Fill(64000).Add(InfoList({{"INAM", "Large"}})), "RF64"),
         u"Large"_qs, {}, 0, 2.0},
        {"no byte rate", WavFile(Bytes(WavChunk("fmt ", QByteArray(16, 0))).Add(Samples(1))), {}, {}, 0, 0.0},
        {"a short format chunk", WavFile(Bytes(WavChunk("fmt ", QByteArray(12, 1))).Add(Samples(1))), {}, {}, 0, 0.0},
        {"no format chunk", WavFile(Samples(1)), {}, {}, 0, 0.0},
        {"a chunk id that is no text ends the walk",
         WavFile(Bytes(Format).Add(Samples(1)).Add(Bytes().Fill(4, 1).Le32(4).Fill(4)).Add(InfoList({{"INAM", "No"}}))), {}, {}, 0, 1.0},
        {"a size past the end hides what follows", WavFile(Bytes(Format).Add("JUNK").Le32(1u << 31).Add(InfoList({{"INAM", "No"}}))),
         {}, {}, 0, 0.0},
        {"an item cut by the end is no text", WavFile(InfoList({{"INAM", "Title"}})).chopped(3), {}, {}, 0, 0.0},
    });
}

TEST(WavTag, OtherFilesAreNoWav) {
    // The list must have a single element type, hence data() on the Bytes values. It goes from
    // nothing at all, over a bare "RIFF", to complete headers with another form type or byte
    // order.
    for (const QByteArray& file : {QByteArray(), QByteArray("RIFF"), Bytes("RIFF").Le32(4).Add("AVI ").data(),
                                   Bytes("RIFX").Le32(4).Add("WAVE").data(), AiffFile(AiffCommon(1, 8000, 8000))}) {
        // The label is the start of the file in hex, as these bytes need not be printable.
        EXPECT_FALSE(ReadWav(file).read) << file.left(12).toHex().toStdString();
    }
}

// An RF64 file of 6 GiB with its tags after the samples: two reads.
TEST(WavTag, TheSamplesAreNotRead) {
    // 6,442,450,944 bytes do not fit a 32-bit chunk size, so the real size stands in ds64 and both
    // 32-bit fields hold 0xFFFFFFFF. The ll suffix keeps the shift from overflowing an int.
    constexpr qint64 dataSize = 6ll << 30;
    const QByteArray info = InfoList({{"INAM", "Large"}});
    const QByteArray head = Bytes("RF64").Le32(0xFFFFFFFF).Add("WAVE").Add(WavChunk("ds64", Bytes().Le64(0).Le64(dataSize).Le64(0).Le32(0)))
                                .Add(Format).Add("data").Le32(0xFFFFFFFF);
    // The total length has to be exactly the sum of the three parts, because the reader looks for
    // the tags right after dataSize bytes of samples. The size is even, so no pad byte comes
    // between.
    SparseDevice device(head, head.size() + dataSize + info.size(), info);
    ReaderValues values;
    ASSERT_TRUE(ReadWavValues(device, values));
    EXPECT_EQ(values.title, u"Large");
    EXPECT_DOUBLE_EQ(values.seconds, dataSize / 32000.0);
    // Shows that the samples are skipped by seeking: the title and 201326.592 seconds have to come
    // from less than 4 KiB.
    EXPECT_LT(device.BytesRead(), 4096);
}

TEST(AiffTag, Chunks) {
    const QByteArray common = AiffCommon(2, 88200, 44100);
    // An AIFC common chunk goes on after the sample rate with a compression type and a counted
    // name, here an empty one. 16000 frames at 8000 a second are 2 seconds.
    const QByteArray aifcCommon = AiffChunk("COMM", Bytes().Be16(1).Be32(16000).Be16(16).Add(Extended(8000)).Add("sowt").U8(0));
    // The rate is an 80-bit float, and one that gives no sensible length has to yield 0 and not a
    // negative or infinite number. The bytes C0 0B FA are -8000: the sign bit, an exponent of 12
    // and 1.953125 * 4096. The tiny rate is 2 to the power of -16382, below what a double can
    // hold. The cut chunk keeps 20 bytes, 8 of header and 12 of content, and so ends inside the
    // rate.
    ExpectCases(ReadAiffValues, {
        {"an ID3 chunk", AiffFile(Bytes(common).Add(AiffChunk("ID3 ", Id3Title("Tagged")))), u"Tagged"_qs, {}, 0, 2.0},
        {"an id3 chunk", AiffFile(Bytes(AiffChunk("id3 ", Id3Title("Tagged"))).Add(common)), u"Tagged"_qs, {}, 0, 2.0},
        {"AIFC with name and author", AiffFile(Bytes(aifcCommon).Add(AiffChunk("NAME", "Name")).Add(AiffChunk("AUTH", "Author")), "AIFC"),
         u"Name"_qs, u"Author"_qs, 0, 2.0},
        {"the ID3 values first", AiffFile(Bytes(AiffChunk("NAME", "Name")).Add(AiffChunk("AUTH", "Author")).Add(AiffChunk("ID3 ", Id3Title("Id3")))),
         u"Id3"_qs, u"Author"_qs, 0, 0.0},
        {"an odd-sized chunk is padded", AiffFile(Bytes(AiffChunk("NAME", "Odd")).Add(common)), u"Odd"_qs, {}, 0, 2.0},
        {"48 kHz", AiffFile(AiffCommon(1, 144000, 48000)), {}, {}, 0, 3.0},
        {"a rate of 0", AiffFile(AiffCommon(1, 144000, 0)), {}, {}, 0, 0.0},
        {"a negative rate", AiffFile(AiffChunk("COMM", Bytes().Be16(1).Be32(8000).Be16(16).Add("\xC0\x0B\xFA").Fill(7))), {}, {}, 0, 0.0},
        {"an infinite rate", AiffFile(AiffChunk("COMM", Bytes().Be16(1).Be32(8000).Be16(16).Be16(0x7FFF).Be32(0x80000000).Be32(0))), {}, {}, 0, 0.0},
        {"a tiny rate", AiffFile(AiffChunk("COMM", Bytes().Be16(1).Be32(8000).Be16(16).Be16(1).Be32(0x80000000).Be32(0))), {}, {}, 0, 0.0},
        {"a cut common chunk", AiffFile(common.left(20)), {}, {}, 0, 0.0},
    });
}

TEST(AiffTag, OtherFilesAreNoAiff) {
    for (const QByteArray& file : {QByteArray(), Bytes("FORM").Be32(4).Add("8SVX").data(), WavFile(Format)}) {
        EXPECT_FALSE(ReadAiff(file).read) << file.left(12).toHex().toStdString();
    }
}

TEST(RiffTags, FrontPictureOfTheId3Chunk) {
    // The frame holds the text encoding, the MIME type with its NUL, picture type 3 for the front
    // cover, a description with its NUL, and then the picture itself.
    const QByteArray picture = Id3v2(3, Id3v2Frame(3, "APIC", Bytes().U8(0).Add("image/png").U8(0).U8(3).Add("d").U8(0).Add("\x89PNG")));
    struct Case { const char* name; QByteArray file; bool wav; bool found; };
    const Case cases[] = {
        {"WAV", WavFile(Bytes(Format).Add(WavChunk("id3 ", picture))), true, true},
        {"AIFF", AiffFile(Bytes(AiffCommon(1, 1, 1)).Add(AiffChunk("ID3 ", picture))), false, true},
        {"WAV without an ID3 chunk", WavFile(InfoList({{"INAM", "x"}})), true, false},
        {"an ID3 chunk without a picture", AiffFile(AiffChunk("ID3 ", Id3Title("x"))), false, false},
        {"an AIFF read as WAV", AiffFile(AiffChunk("ID3 ", picture)), true, false},
    };
    for (const Case& c : cases) {
        ByteStream stream(c.file);
        CoverPicture cover;
        // The wav flag selects the reader, not the kind of file, which lets the last case hand an
        // AIFF with a picture to the WAV reader.
        const bool found = c.wav ? ReadWavFrontPicture(stream, cover) : ReadAiffFrontPicture(stream, cover);
        // Has to be an ASSERT: with a wrong verdict the checks of cover below would be skipped or
        // meaningless.
        ASSERT_EQ(found, c.found) << c.name;
        if (found) {
            EXPECT_EQ(cover.data, "\x89PNG") << c.name;
            EXPECT_EQ(cover.mimeType, u"image/png") << c.name;
        }
    }
}

}  // namespace
