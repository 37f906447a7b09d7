/*
 * Builds Ogg streams page by page and checks what OggCodecs::ReadValues and ReadOggFrontPicture
 * get from Opus, FLAC in Ogg and Vorbis. A stream is made of its head page, the comment packet on
 * one or more pages, and a last page whose granule position gives the length. The tests therefore
 * vary each of these in turn: granules, pages that are split, interleaved or cut, and comments
 * with false counts. Where a header promises far more than a reader should follow, ZerosAfter
 * stands in for a long file and counts the bytes read.
 */
#include "support/flac_bytes.h"
#include "support/id3_bytes.h"
#include "support/ogg_bytes.h"
#include "support/zeros_after.h"
#include "tags/ogg_codecs.h"

#include <gtest/gtest.h>

namespace {

// Parses in the constructor and keeps the reader's answer beside the values, since a stream can be
// accepted without giving any.
struct Read {
    ReaderValues values;
    bool ogg;
    explicit Read(const QByteArray& file) {
        ByteStream stream(file);
        ogg = OggCodecs::ReadValues(stream, values);
    }
};

// The first packet of FLAC in Ogg: the marker, mapping version 1.0, the number of header packets
// that follow, then a native "fLaC" with STREAMINFO. The literal is split because the F of "FLAC"
// would otherwise be taken as part of the hex escape.
QByteArray OggFlacHead(uint32_t sampleRate, uint64_t totalSamples) {
    return Bytes("\x7F" "FLAC").U8(1).U8(0).Be16(1).Add("fLaC").Add(FlacBlock(0, FlacStreamInfo(sampleRate, totalSamples)));
}

// Header flag 2 marks the first page of a stream and 4 the last. The sample rate is fixed at 8000,
// so a granule of 16000 means 2 seconds.
QByteArray OggFlacFile(const QList<QByteArray>& comments, uint64_t granule, uint64_t totalSamples = 0) {
    return Bytes(OggPage(OggFlacHead(8000, totalSamples), 0, 2))
        .Add(OggPage(FlacBlock(4, VorbisCommentBlock(comments), true))).Add(OggPage("frames", granule, 4));
}

TEST(OggCodecs, OpusLengthIsTheLastGranuleLessThePreSkip) {
    struct Case { const char* name; uint64_t granule; uint16_t preSkip; double seconds; };
    // Opus granules count at 48 kHz: (144312 - 312) / 48000 = 3. A pre-skip above the granule must
    // give 0, where an unsigned subtraction would wrap to a huge length. The granule -1 says that
    // no packet ends on the page, so it is no position at all.
    const Case cases[] = {
        {"three seconds", 48000 * 3 + 312, 312, 3.0},
        {"no pre-skip", 48000, 0, 1.0},
        {"a pre-skip beyond the granule", 100, 312, 0.0},
        {"past 32 bits", (uint64_t{1} << 33) + 3840, 3840, 178956.970666},
        {"no granule (-1)", UINT64_MAX, 312, 0.0},
    };
    for (const Case& c : cases) {
        const Read read(OpusFile({"TITLE=T"}, c.granule, c.preSkip));
        ASSERT_TRUE(read.ogg) << c.name;
        EXPECT_NEAR(read.values.seconds, c.seconds, 1e-5) << c.name;
        EXPECT_EQ(read.values.title, u"T") << c.name;
    }
}

TEST(OggCodecs, TheLastPageIsFoundWithinTheLargestPageOfTheEnd) {
    struct Case { const char* name; QByteArray end; double seconds; };
    // The file before these endings already has a last page at 3 seconds, so 3.0 means the added
    // bytes were passed over and 5.0 that they were used. Serial 0x9999 marks a stream other than
    // the one being read, and the final case has the capture pattern "OggS" but no valid page
    // behind it.
    const Case cases[] = {
        // Far beyond the 12,060 bytes Vorbis looks at, as a long page of opusenc's may be.
        {"a last page of 60,000 bytes", OggPage(QByteArray(60000, 'a'), 48000 * 5 + 312, 4), 5.0},
        {"a cut last page does not count", OggPage(QByteArray(500, 'a'), 48000 * 5 + 312, 4).left(300), 3.0},
        {"nor does one of another stream", OggPage("other", 48000 * 7, 4, 0x9999), 3.0},
        {"nor bytes after it", Bytes("OggS").Fill(40, 'j'), 3.0},
    };
    for (const Case& c : cases) {
        const Read read(Bytes(OpusFile({}, 48000 * 3 + 312)).Add(c.end));
        ASSERT_TRUE(read.ogg) << c.name;
        EXPECT_NEAR(read.values.seconds, c.seconds, 1e-9) << c.name;
    }
}

TEST(OggCodecs, CommentsAreReadAcrossPagesAndPastOtherStreams) {
    const QByteArray big = "DESCRIPTION=" + QByteArray(3000, 'd');
    const QByteArray tags = OpusTagsPacket({"TITLE=Before", big, "ARTIST=After", "TRACKNUMBER=12"});
    // Each page carries at most 1020 bytes, four full segments of 255, so the 3000-byte
    // description spreads the packet over several pages. The first page is 27 header bytes, 4
    // segment sizes and 1020 bytes of data long, which is where the foreign page goes in.
    QByteArray pages = OggPacketPages(tags, 255 * 4);
    // A page of another stream between two pages of the packet.
    pages.insert(27 + 4 + 255 * 4, OggPage("interleaved", 0, 0, 0x9999));
    const Read read(Bytes(OggPage(OpusHead(), 0, 2)).Add(pages).Add(OggPage("a", 48312, 4)));
    ASSERT_TRUE(read.ogg);
    EXPECT_EQ(read.values.title, u"Before");
    EXPECT_EQ(read.values.artist, u"After");
    EXPECT_EQ(read.values.track, 12);
    // (48312 - 312) / 48000 = 1: the comments' length over several pages has no effect on the last
    // granule.
    EXPECT_DOUBLE_EQ(read.values.seconds, 1.0);
}

TEST(OggCodecs, APageThatDoesNotContinueThePacketEndsIt) {
    QByteArray pages = OggPacketPages(OpusTagsPacket({"TITLE=T", "ARTIST=" + QByteArray(2000, 'a'), "ALBUM=Al"}), 255 * 2);
    // The first page takes 27 + 2 + 510 bytes, and byte 5 of the next is its header type, where
    // bit 0 says that a packet continues. The title lies in the first page and is kept; the album
    // comes after 2000 bytes of artist and is lost with the rest.
    pages[27 + 2 + 255 * 2 + 5] = 0;  // the second page no longer continues
    const Read read(Bytes(OggPage(OpusHead(), 0, 2)).Add(pages));
    ASSERT_TRUE(read.ogg);
    EXPECT_EQ(read.values.title, u"T");
    EXPECT_EQ(read.values.album, QString());
}

TEST(OggCodecs, OggFlac) {
    struct Case { const char* name; uint64_t granule; uint64_t totalSamples; double seconds; };
    // The granule wins when both are there: 16000 / 8000 = 2, not 80000 / 8000 = 10. STREAMINFO's
    // count serves only when the granule is 0.
    const Case cases[] = {
        {"the granule position", 16000, 0, 2.0},
        {"before STREAMINFO's count", 16000, 80000, 2.0},
        {"STREAMINFO's count without a granule", 0, 80000, 10.0},
    };
    for (const Case& c : cases) {
        const Read read(OggFlacFile({"TITLE=Flac in Ogg", "GENRE=Folk"}, c.granule, c.totalSamples));
        ASSERT_TRUE(read.ogg) << c.name;
        EXPECT_EQ(read.values.title, u"Flac in Ogg") << c.name;
        EXPECT_EQ(read.values.genre, u"Folk") << c.name;
        EXPECT_DOUBLE_EQ(read.values.seconds, c.seconds) << c.name;
    }
    // A second packet that is not the comment block: no values, the length still.
    const Read padding(Bytes(OggPage(OggFlacHead(8000, 0), 0, 2)).Add(OggPage(FlacBlock(1, "pad"))).Add(OggPage("f", 8000, 4)));
    ASSERT_TRUE(padding.ogg);
    EXPECT_EQ(padding.values.title, QString());
    EXPECT_DOUBLE_EQ(padding.values.seconds, 1.0);
}

TEST(OggCodecs, VorbisGoesToItsOwnReader) {
    // An ID3v2 tag in front is stepped over and its title ignored, before the stream is recognised
    // as Vorbis.
    const Read read(Bytes(Id3v2(4, Id3v2Text(4, "TIT2", "Id3"))).Add(OggFile({"TITLE=Vorbis", "TRACKNUMBER=3"}, 88200)));
    ASSERT_TRUE(read.ogg);
    EXPECT_EQ(read.values.title, u"Vorbis");
    EXPECT_EQ(read.values.track, 3);
    EXPECT_DOUBLE_EQ(read.values.seconds, 2.0);
}

TEST(OggCodecs, NotOneOfTheCodecs) {
    struct Case { const char* name; QByteArray file; };
    // Being Ogg is not enough: Speex has sound pages but is refused. The other cases break one
    // thing each, such as a head packet that ends too soon or a page whose version byte, at offset
    // 4, is not 0.
    const Case cases[] = {
        {"empty", {}},
        {"no page", Bytes("OggX").Fill(100)},
        {"Speex", Bytes(OggPage("Speex   1.2", 0, 2)).Add(OggPage("tags"))},
        {"a cut OpusHead", OggPage(OpusHead().left(12), 0, 2)},
        {"FLAC without fLaC", OggPage(Bytes("\x7F" "FLAC").U8(1).U8(0).Be16(1).Add("xxxx").Fill(38), 0, 2)},
        {"a page of version 1", QByteArray(OggPage(OpusHead(), 0, 2)).replace(4, 1, "\x01")},
    };
    for (const Case& c : cases) EXPECT_FALSE(Read(c.file).ogg) << c.name;
}

TEST(OggCodecs, HugeCountsAndLengthsAreNotFollowed) {
    struct Case { const char* name; QByteArray tags; };
    // 0xFFFFFFF0 is 16 below 2^32, so adding a position to it in 32 bits could wrap to a small
    // number and slip past a bounds check.
    const Case cases[] = {
        {"four billion comments", OpusTagsPacket({}, "v", 0xFFFFFFF0)},
        {"a vendor string of four gigabytes", Bytes("OpusTags").Le32(0xFFFFFFF0)},
        {"a comment of four gigabytes", Bytes("OpusTags").Le32(1).Add("v").Le32(1).Le32(0xFFFFFFF0)},
    };
    for (const Case& c : cases) {
        // The tags packet goes on (lacing 255) into 64 MiB of zeros.
        const QByteArray tagsPage = OggPage(Bytes(c.tags).Fill(255 - c.tags.size() % 255, 'x'));
        ZerosAfter device(Bytes(OggPage(OpusHead(), 0, 2)).Add(tagsPage.left(tagsPage.size() - 1)), qint64(64) << 20);
        ReaderValues values;
        // The head page alone settles the codec, so unusable comments do not make the reader
        // refuse the file.
        EXPECT_TRUE(OggCodecs::ReadValues(device, values)) << c.name;
        EXPECT_LT(device.BytesRead(), 128 * 1024) << c.name;  // the start and the largest page at the end
        CoverPicture picture;
        EXPECT_FALSE(ReadOggFrontPicture(device, picture)) << c.name;
    }
}

TEST(OggCodecs, APacketOverTensOfThousandsOfTinyPagesIsGivenUp) {
    Bytes file(OggPage(OpusHead(), 0, 2));
    // The packet announces two comments but holds one. The x bytes after the title are then read
    // as a length of 0x78787878, about two billion, which sends the reader on into the pages that
    // follow.
    file.Add(OggPage(Bytes(OpusTagsPacket({"TITLE=T"}, "v", 2)).Fill(255 - 26, 'x')).chopped(1));
    // A page marked as continued with a single segment of 255. That size says the packet goes on,
    // so none of these pages ever ends it.
    const QByteArray tiny = Bytes("OggS").U8(0).U8(1).Le64(UINT64_MAX).Le32(0x1234).Le32(0).Le32(0).U8(1).U8(255).Fill(255, 'y');
    for (int i = 0; i < 30000; ++i) file.Add(tiny);
    const Read read(file);
    ASSERT_TRUE(read.ogg);
    EXPECT_EQ(read.values.title, u"T");
}

TEST(OggCodecs, TheFrontCoverAmongThePictureComments) {
    // The comment value is a FLAC picture block in base64, with the same picture types: 3 is the
    // front cover.
    const auto comment = [](uint32_t type, const QByteArray& data) {
        return "METADATA_BLOCK_PICTURE=" + FlacPicture(type, data).toBase64();
    };
    // Base64 makes this more than 6600 characters, so with pages of 2040 bytes the reader must
    // collect it across at least four of them and still find the front cover behind it.
    const QByteArray big = comment(4, QByteArray(5000, 'b'));
    struct Case { const char* name; QList<QByteArray> comments; QByteArray data; };
    // A value that cannot be decoded, like the one with an asterisk, or whose block is cut short
    // is passed over and the search goes on with the next comment. Names match in any case, as
    // with other comments.
    const Case cases[] = {
        {"the front cover after a large back cover", {"TITLE=T", big, comment(3, "front"), comment(3, "front 2")}, "front"},
        {"else the first picture", {comment(0, "other"), comment(4, "back")}, "other"},
        {"the name in any case", {"metadata_block_picture=" + FlacPicture(3, "lower").toBase64()}, "lower"},
        {"broken base64 is skipped", {"METADATA_BLOCK_PICTURE=AAAA*AAA", comment(4, "good")}, "good"},
        {"a damaged block is skipped", {"METADATA_BLOCK_PICTURE=" + FlacPicture(3, "x").left(20).toBase64(), comment(5, "next")}, "next"},
        {"a name alone", {"METADATA_BLOCK_PICTURE="}, {}},
        {"none", {"TITLE=T"}, {}},
    };
    for (const Case& c : cases) {
        const QByteArray tags = OpusTagsPacket(c.comments);
        ByteStream stream(Bytes(OggPage(OpusHead(), 0, 2)).Add(OggPacketPages(tags, 255 * 8)).Add(OggPage("a", 48312, 4)));
        CoverPicture picture;
        EXPECT_EQ(ReadOggFrontPicture(stream, picture), !c.data.isEmpty()) << c.name;
        EXPECT_EQ(picture.data, c.data) << c.name;
    }
    // Vorbis and FLAC in Ogg carry them the same way.
    for (const QByteArray& file : {OggFile({comment(3, "vorbis front")}), OggFlacFile({comment(3, "flac front")}, 8000)}) {
        ByteStream stream(file);
        CoverPicture picture;
        EXPECT_TRUE(ReadOggFrontPicture(stream, picture));
        EXPECT_TRUE(picture.data.endsWith("front"));
    }
}

TEST(OggCodecs, APictureCommentPastTheLargestBlockIsSkippedUnread) {
    // 30 MB of base64 announced, then zeros.
    const QByteArray tags = Bytes("OpusTags").Le32(1).Add("v").Le32(1).Le32(30'000'000)
                                .Add("METADATA_BLOCK_PICTURE=" + FlacPicture(3, "x").toBase64());
    // Filling up to a multiple of 255 leaves no short segment, which would mark the end of the
    // packet.
    const QByteArray tagsPage = OggPage(Bytes(tags).Fill(255 - tags.size() % 255, 'x'));
    ZerosAfter device(Bytes(OggPage(OpusHead(), 0, 2)).Add(tagsPage.left(tagsPage.size() - 1)), qint64(64) << 20);
    CoverPicture picture;
    // The comment begins with a well-formed front cover, so it is the announced 30 MB that must
    // rule it out, before the value is read.
    EXPECT_FALSE(ReadOggFrontPicture(device, picture));
    EXPECT_LT(device.BytesRead(), 64 * 1024);
}

}  // namespace
