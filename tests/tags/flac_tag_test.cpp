/*
 * Builds small FLAC files in memory and checks what FlacTag::ReadValues and ReadFlacFrontPicture
 * take from them. The value tests go through Read, which parses a file in its constructor and
 * keeps the reader's answer beside the values, so "not FLAC" and "FLAC with nothing in it" stay
 * apart. The picture test calls its reader on a stream directly, as does the large-file test,
 * which also counts the bytes read. The block order inside each file matters: the walk runs from
 * the marker to the block flagged as last, and several cases differ only in that order or that
 * flag.
 */
#include "support/flac_bytes.h"
#include "support/id3_bytes.h"
#include "support/ogg_bytes.h"
#include "support/zeros_after.h"
#include "tags/flac_tag.h"

#include <gtest/gtest.h>

namespace {

// The stream lives only as long as the constructor, so values has to hold everything a test looks
// at afterwards.
struct Read {
    ReaderValues values;
    bool flac;
    explicit Read(const QByteArray& file) {
        ByteStream stream(file);
        flac = FlacTag::ReadValues(stream, values);
    }
};

// Block type 4 is the comment block. With last left false the walk expects another block after
// this one, so a file that ends properly passes true for its final block.
QByteArray Comments(const QList<QByteArray>& comments, bool last = false) {
    return FlacBlock(4, VorbisCommentBlock(comments), last);
}

TEST(FlacTag, LengthFromStreamInfo) {
    struct Case { const char* name; uint32_t rate; uint64_t samples; double seconds; };
    // Seconds are samples divided by rate: 441000 / 44100 = 10. The sample count has 36 bits in
    // STREAMINFO, and 2^35 has its low 32 bits all zero, so a reader that kept only those would
    // report 0 instead of 178956.97. A rate of 0 has to give 0 seconds without a division.
    const Case cases[] = {
        {"ten seconds", 44100, 441000, 10.0},
        {"36 bits of samples", 192000, uint64_t{1} << 35, 178956.970666},
        {"samples unknown", 44100, 0, 0.0},
        {"no sample rate", 0, 441000, 0.0},
    };
    for (const Case& c : cases) {
        const Read read(FlacFile({FlacBlock(0, FlacStreamInfo(c.rate, c.samples)), Comments({"TITLE=T"}, true)}));
        ASSERT_TRUE(read.flac) << c.name;
        // The tolerance is there because the long duration in the table is rounded to six
        // decimals.
        EXPECT_NEAR(read.values.seconds, c.seconds, 1e-5) << c.name;
        EXPECT_EQ(read.values.title, u"T") << c.name;
    }
}

TEST(FlacTag, CommentsTakeTheOggRules) {
    // Names match in either case and the last non-empty value wins, so "Second" replaces "Song".
    // The empty ARTIST leaves room for PERFORMER, and "5/9" gives the part before the slash. The
    // ten-byte padding block has to be stepped over to reach the comments.
    const Read read(FlacFile({FlacBlock(0, FlacStreamInfo(44100, 44100)), FlacBlock(1, QByteArray(10, '\0')),
                              Comments({"title=Song", "ARTIST=", "PERFORMER=P", "ALBUM=Al", "DATE=1999",
                                        "GENRE=Rock", "TRACKNUMBER=5/9", "TITLE=Second"}, true)}));
    ASSERT_TRUE(read.flac);
    EXPECT_EQ(read.values.title, u"Second");
    EXPECT_EQ(read.values.artist, u"P");
    EXPECT_EQ(read.values.album, u"Al");
    EXPECT_EQ(read.values.year, u"1999");
    EXPECT_EQ(read.values.genre, u"Rock");
    EXPECT_EQ(read.values.track, 5);
}

TEST(FlacTag, AnID3v2TagInFrontIsSkipped) {
    // 16000 samples at 8000 Hz make the 2 seconds expected below; the ID3 title must not replace
    // the FLAC one.
    const QByteArray flac = FlacFile({FlacBlock(0, FlacStreamInfo(8000, 16000)), Comments({"TITLE=Flac"}, true)});
    const Read read(Bytes(Id3v2(4, Id3v2Text(4, "TIT2", "Id3 title"))).Add(flac));
    ASSERT_TRUE(read.flac);
    EXPECT_EQ(read.values.title, u"Flac");
    EXPECT_DOUBLE_EQ(read.values.seconds, 2.0);
}

TEST(FlacTag, NotFlac) {
    // The last file announces a 100000-byte ID3v2 tag that it does not contain, so the "fLaC"
    // right behind the tag header must not be taken for the start of the stream.
    for (const QByteArray& file : {QByteArray(), QByteArray("fLaX"), QByteArray("fLa"),
                                   Bytes(Id3v2(4, Id3v2Text(4, "TIT2", "t"))).Add("OggS").data(),
                                   Bytes("ID3").U8(3).U8(0).U8(0).SyncSafe(100000).Add(FlacFile({})).data()}) {
        EXPECT_FALSE(Read(file).flac) << file.toHex().toStdString();
    }
}

TEST(FlacTag, DamagedBlocksGiveWhatWasReadBefore) {
    // 24000 samples at 8000 Hz are 3 seconds, so a case expecting 3.0 proves that STREAMINFO was
    // kept despite the damage after it.
    const QByteArray streamInfo = FlacBlock(0, FlacStreamInfo(8000, 24000));
    struct Case { const char* name; QByteArray file; QString title; double seconds; };
    // Each file starts with "fLaC", so the reader accepts it and only the values vary. A
    // STREAMINFO of 20 bytes gives no length, yet the comments behind it are still read. Where
    // STREAMINFO itself carries the last-block flag, the comments after it are not reached and the
    // title stays empty.
    const Case cases[] = {
        {"no blocks", FlacFile({}), {}, 0.0},
        {"a short STREAMINFO", FlacFile({FlacBlock(0, QByteArray(20, '\x7F')), Comments({"TITLE=T"})}), u"T"_qs, 0.0},
        {"STREAMINFO cut by the end", FlacFile({streamInfo.left(20)}), {}, 0.0},
        {"a block longer than the file", FlacFile({streamInfo, FlacBlock(1, "x", false, 0xFFFFFF)}), {}, 3.0},
        // The comment block ends after its first string: the padding after it is not read as comments.
        {"comments stay in their block",
         FlacFile({streamInfo, FlacBlock(4, VorbisCommentBlock({"TITLE=In"}, "v", 2), false, 8 + 1 + 4 + 4 + 8),
                   FlacBlock(1, Bytes().Le32(9).Add("TITLE=Out"))}), u"In"_qs, 3.0},
        {"the first comment block counts", FlacFile({streamInfo, Comments({"TITLE=First"}), Comments({"TITLE=Second"})}),
         u"First"_qs, 3.0},
        {"the last-block flag ends the walk", FlacFile({FlacBlock(0, FlacStreamInfo(8000, 24000), true), Comments({"TITLE=T"})}),
         {}, 3.0},
        // Reading ends at the end of the block; what was read is kept.
        {"a comment count the block cannot hold", FlacFile({streamInfo, FlacBlock(4, VorbisCommentBlock({"TITLE=T"}, "v", 0xFFFFFFF0))}),
         u"T"_qs, 3.0},
    };
    for (const Case& c : cases) {
        const Read read(c.file);
        ASSERT_TRUE(read.flac) << c.name;
        EXPECT_EQ(read.values.title, c.title) << c.name;
        EXPECT_DOUBLE_EQ(read.values.seconds, c.seconds) << c.name;
    }
}

TEST(FlacTag, TinyBlocksThroughALargeFileAreNotWalked) {
    // Four zero bytes make an empty STREAMINFO that is not the last block:
    // a gigabyte of them would be 250 million reads.
    ZerosAfter device("fLaC", qint64(1) << 30);
    ReaderValues values;
    EXPECT_TRUE(FlacTag::ReadValues(device, values));
    // At four bytes a block header, 64 KiB allows for some 16,000 blocks, so the walk has to stop
    // early while the file still counts as FLAC.
    EXPECT_LT(device.BytesRead(), 64 * 1024);
}

TEST(FlacTag, PastAMillionCommentsTheBlockIsGivenUp) {
    // The title comes after the empty comments. With 2^20 - 1 of them it is number 1,048,576 and
    // is read; with 2^20 it is one further and the title stays empty.
    for (const uint32_t empty : {uint32_t{(1 << 20) - 1}, uint32_t{1 << 20}}) {
        Bytes block = Bytes().Le32(1).Add("v").Le32(empty + 1);
        // An empty comment is just its four-byte length of zero, so this adds up to 4 MiB, which
        // still fits the 24-bit block length. The 7 is the length of "TITLE=T".
        block.Fill(qsizetype{4} * empty).Le32(7).Add("TITLE=T");
        const Read read(FlacFile({FlacBlock(4, block, true)}));
        EXPECT_EQ(read.values.title, empty < (1 << 20) ? u"T"_qs : QString()) << empty;
    }
}

TEST(FlacTag, TheFrontCoverAmongThePictureBlocks) {
    const QByteArray streamInfo = FlacBlock(0, FlacStreamInfo(8000, 24000));
    struct Case { const char* name; QList<QByteArray> blocks; QByteArray data; };
    // Picture type 3 is the front cover. The first readable one wins wherever it stands; without
    // one the first picture of another type is taken. A MIME type of "-->" means the data is a
    // link, and the two oversized lengths must not lead to reads outside the block or the file.
    const Case cases[] = {
        {"the front cover after another picture",
         {streamInfo, FlacBlock(6, FlacPicture(4, "back")), FlacBlock(6, FlacPicture(3, "front")), FlacBlock(6, FlacPicture(3, "front 2"))},
         "front"},
        {"else the first picture", {streamInfo, FlacBlock(6, FlacPicture(0, "other")), FlacBlock(6, FlacPicture(4, "back"))}, "other"},
        {"a damaged front cover gives the first picture",
         {streamInfo, FlacBlock(6, FlacPicture(5, "leaflet")), FlacBlock(6, FlacPicture(3, "front").left(30))}, "leaflet"},
        {"a link is no picture", {streamInfo, FlacBlock(6, FlacPicture(3, "http://x/y.png", "-->"))}, {}},
        {"a MIME length beyond the block", {streamInfo, FlacBlock(6, Bytes().Be32(3).Be32(0xFFFFFFF0).Add("image/png"))}, {}},
        {"a block beyond the file", {streamInfo, FlacBlock(6, FlacPicture(3, "front"), false, 0xFFFFFF)}, {}},
        {"an empty picture", {streamInfo, FlacBlock(6, FlacPicture(3, ""))}, {}},
        {"no pictures", {streamInfo, Comments({"TITLE=T"}, true)}, {}},
    };
    for (const Case& c : cases) {
        ByteStream stream(FlacFile(c.blocks));
        CoverPicture picture;
        // An empty expected picture stands for "none": the reader returns false and leaves the
        // data empty.
        EXPECT_EQ(ReadFlacFrontPicture(stream, picture), !c.data.isEmpty()) << c.name;
        EXPECT_EQ(picture.data, c.data) << c.name;
        if (!c.data.isEmpty()) {
            EXPECT_EQ(picture.mimeType, u"image/png") << c.name;
        }
    }
}

}  // namespace
