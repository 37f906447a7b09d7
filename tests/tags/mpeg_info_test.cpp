/*
 * Checks how TMpegInfo finds the first MPEG audio frame in a stream and derives bit rate, frame
 * count and length from it. The first tests decode single four-byte headers; the later ones build
 * whole files from frames, filler and Xing headers and run the search through Search. A candidate
 * counts only when its computed length leads to a second valid header and that one to a third,
 * which is why the files hold chains of frames and why filler must not look like a header. A
 * counting device at the end measures how the search reads its input.
 */
#include "support/mpeg_bytes.h"
#include "tags/mpeg_info.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// Moves the stream to `start` before searching. FirstFramePos is still counted from the beginning
// of the file, not from `start`.
struct Search {
    TMpegInfo info;
    TagResult result;
    explicit Search(const QByteArray& file, qint64 start = 0) {
        ByteStream stream(file);
        stream.Device().seek(start);
        result = info.ReadFromStream(stream);
    }
};

// b1 holds version, layer and the protection bit, b2 bit rate index, sample rate index and
// padding, b3 channel mode and the remaining flags. The default b3 of 0 therefore means stereo.
QByteArray Header(int b1, int b2, int b3 = 0) {
    return Bytes().U8(0xFF).U8(b1).U8(b2).U8(b3);
}

TEST(MpegInfo, DecodeHeaderRejectsReservedAndExcludedValues) {
    struct Case { const char* name; QByteArray header; bool valid; };
    // In 0xFB the top three bits complete the sync, then 11 is MPEG-1, 01 is Layer III and the
    // last bit says there is no CRC. Layer II forbids some pairs of bit rate and channel mode: 32
    // and 80 kbit/s need a single channel, 224 must not have one. The rule goes by kbit/s and not
    // by index, so it also applies to MPEG-2, where 32 kbit/s has index 4.
    const Case cases[] = {
        {"MPEG-1 Layer III 128 kbit/s", Header(0xFB, 0x90), true},
        {"sync too short", Header(0xDB, 0x90), false},
        {"first byte not 0xFF", Bytes().U8(0xFE).U8(0xFB).U8(0x90).U8(0), false},
        {"reserved version", Header(0xEB, 0x90), false},
        {"reserved layer", Header(0xF9, 0x90), false},
        {"bit rate index 15", Header(0xFB, 0xF0), false},
        {"sample rate index 3", Header(0xFB, 0x9C), false},
        {"Layer II 32 kbit/s stereo", Header(0xFD, 0x10), false},
        {"Layer II 80 kbit/s joint stereo", Header(0xFD, 0x50, 0x40), false},
        {"Layer II 32 kbit/s single channel", Header(0xFD, 0x10, 0xC0), true},
        {"Layer II 224 kbit/s single channel", Header(0xFD, 0xB0, 0xC0), false},
        {"Layer II 224 kbit/s stereo", Header(0xFD, 0xB0), true},
        {"MPEG-2 Layer II 32 kbit/s stereo", Header(0xF5, 0x40), false},
        {"free format", Header(0xFB, 0x00), false},   // frame length 0
        {"free format with padding", Header(0xFB, 0x02), true},  // frame length 1
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TMpegInfo::DecodeHeader(c.header, 0).HeaderValid, c.valid) << c.name;
    }
    EXPECT_FALSE(TMpegInfo::DecodeHeader(Header(0xFB, 0x90), 1).HeaderValid);  // only three bytes left
}

TEST(MpegInfo, DecodeHeaderFields) {
    // The two dots make the header start at offset 2. 0xF2 is MPEG-2 Layer III with its protection
    // bit 0, which means a CRC is present, hence Protection is true. 0x96 is bit rate index 9,
    // sample rate index 1 and padding. 0x6D splits into 01, 10, 1, 1 and 01 for the five fields
    // from ChannelMode to Emphasis.
    const MpegHeader header = TMpegInfo::DecodeHeader(Bytes("..").Add(Header(0xF2, 0x96, 0x6D)).data(), 2);
    ASSERT_TRUE(header.HeaderValid);
    EXPECT_EQ(header.Version, 2);
    EXPECT_EQ(header.Layer, 3);
    EXPECT_TRUE(header.Protection);
    EXPECT_EQ(header.Bitrate, 80);
    EXPECT_EQ(header.SampleRate, 24000);
    EXPECT_TRUE(header.Padding);
    EXPECT_EQ(header.ChannelMode, 1);
    EXPECT_EQ(header.ModeExtension, 2);
    EXPECT_TRUE(header.IsCopyrighted);
    EXPECT_TRUE(header.IsOriginal);
    EXPECT_EQ(header.Emphasis, 1);
    EXPECT_EQ(header.FrameLength, 72000 * 80 / 24000 + 1);
}

TEST(MpegInfo, FrameLengthPerLayerAndVersion) {
    struct Case { const char* name; QByteArray header; int length; };
    const Case cases[] = {
        {"MPEG-1 Layer III 128 kbit/s 44.1 kHz", Header(0xFB, 0x90), 417},
        {"the same with padding", Header(0xFB, 0x92), 418},
        {"MPEG-1 Layer III 320 kbit/s 32 kHz", Header(0xFB, 0xE8), 1440},
        {"MPEG-1 Layer II 384 kbit/s 48 kHz", Header(0xFD, 0xE4), 1152},
        {"MPEG-1 Layer I 448 kbit/s 32 kHz", Header(0xFF, 0xE8), 672},
        {"MPEG-1 Layer I with padding", Header(0xFF, 0x92), 316},
        {"MPEG-2 Layer III 64 kbit/s 22.05 kHz", Header(0xF3, 0x80), 208},
        {"MPEG-2 Layer II 64 kbit/s 22.05 kHz", Header(0xF5, 0x80), 417},
        {"MPEG-2.5 Layer III 8 kbit/s 8 kHz", Header(0xE3, 0x18), 72},
    };
    for (const Case& c : cases) {
        const MpegHeader header = TMpegInfo::DecodeHeader(c.header, 0);
        EXPECT_TRUE(header.HeaderValid) << c.name;
        EXPECT_EQ(TMpegInfo::FrameLength(header), c.length) << c.name;
    }
}

TEST(MpegInfo, ConstantBitRateLengthRunsToTheEndOfTheFile) {
    struct Case { const char* name; QByteArray header; };
    const Case cases[] = {{"stereo", Cbr128Header}, {"single channel", Cbr128MonoHeader}};
    for (const Case& c : cases) {
        QByteArray file = Frames(c.header, Cbr128FrameLength, 3);
        // Only the first three frames are real. The search needs no more, and the length comes
        // from the file size: 4,800,000 * 8 / 128,000 = 300 seconds.
        file.resize(4'800'000, '\0');
        const Search search(file);
        ASSERT_EQ(search.result, ResultOk) << c.name;
        EXPECT_EQ(search.info.FirstFramePos, 0);
        EXPECT_EQ(search.info.Duration, 300) << c.name;
        EXPECT_EQ(search.info.Bitrate, 128);
        EXPECT_EQ(search.info.SampleRate, 44100);
        EXPECT_FALSE(search.info.IsVBR);
        // An estimate from the file size: 4,800,000 / 417 is 11,510.8 and rounds to 11,511,
        // whatever the file really contains.
        EXPECT_EQ(search.info.FrameCount, static_cast<int>(std::nearbyint(4'800'000.0 / 417)));
    }
}

TEST(MpegInfo, XingFrameCountGivesTheAverageBitRate) {
    // So many frames that the average rounds from 1.4 down to 1 kbit/s.
    constexpr uint32_t FrameCount = 437'408;
    QByteArray file = Bytes(XingFrame(FrameCount, true)).Add(Frames(Cbr128Header, Cbr128FrameLength, 2));
    file.resize(2'000'000, '\0');
    const Search search(file);
    ASSERT_EQ(search.result, ResultOk);
    const double audio = 2'000'000 - Cbr128FrameLength;
    // The Xing frame holds no audio and is left out of the size. 1,999,583 * 44.1 / (437,408 *
    // 144) is just under 1.4.
    const int average = static_cast<int>(std::nearbyint(audio * 44.1 / (FrameCount * 144)));
    EXPECT_TRUE(search.info.IsVBR);
    EXPECT_EQ(average, 1);
    EXPECT_EQ(search.info.FrameCount, 437'408);
    EXPECT_EQ(search.info.Bitrate, average);
    // The length follows the rounded bit rate, not the frame count.
    EXPECT_EQ(search.info.Duration, static_cast<int>(static_cast<int64_t>(audio) * 8 / (average * 1000)));
    EXPECT_EQ(search.info.Duration, 15996);
    // The length the frame count itself would give, 11,426 seconds against 15,996, so the checks
    // above can tell the two calculations apart.
    EXPECT_EQ(FrameCount * 1152 / 44100, 11426u);
}

TEST(MpegInfo, XingWithoutFrameCountMakesTheNextFrameTheFirst) {
    QByteArray file = Bytes(XingFrame(0, false)).Add(Frames(Cbr128Header, Cbr128FrameLength, 3));
    file.resize(1'000'000, '\0');
    const Search search(file);
    ASSERT_EQ(search.result, ResultOk);
    EXPECT_EQ(search.info.FirstFramePos, Cbr128FrameLength);
    EXPECT_FALSE(search.info.IsVBR);
    // Both the skipped Xing frame and the fraction are dropped: 999,583 * 8 / 128,000 is 62.47 and
    // gives 62 seconds.
    EXPECT_EQ(search.info.Duration, (file.size() - Cbr128FrameLength) * 8 / 128000);
}

TEST(MpegInfo, OnlyXingCountsAsAnEncoderHeader) {
    QByteArray info = XingFrame(1000, true);
    // Offset 36 is behind the four header bytes and the 32 bytes of side information of an MPEG-1
    // stereo frame. The new text has the same length, so the following frames stay where the chain
    // expects them.
    info.replace(36, 4, "Info");
    const Search search(Bytes(info).Add(Frames(Cbr128Header, Cbr128FrameLength, 2)));
    EXPECT_EQ(search.info.FirstFramePos, 0);
    EXPECT_FALSE(search.info.IsVBR);
}

TEST(MpegInfo, ASyncPairWithoutTwoFollowingHeadersIsSkipped) {
    struct Case { const char* name; QByteArray before; };
    // The filler never contains 0xFF, so it cannot start a header by itself. It is also long
    // enough that the positions computed from the false headers fall into it and not onto the real
    // frames behind.
    const Case cases[] = {
        {"lone sync bytes", Bytes("picture").Add(Cbr128Header).Fill(600, 0x55)},
        {"second header but no third", Bytes(Cbr128Header).Fill(Cbr128FrameLength - 4, 0x11).Add(Cbr128Header).Fill(900, 0x22)},
        {"second header invalid", Bytes(Cbr128Header).Fill(Cbr128FrameLength - 4).Add(Header(0xFB, 0xF0)).Fill(900)},
    };
    for (const Case& c : cases) {
        const Search search(Bytes(c.before).Add(Frames(Cbr128Header, Cbr128FrameLength, 3)));
        ASSERT_EQ(search.result, ResultOk) << c.name;
        EXPECT_EQ(search.info.FirstFramePos, c.before.size()) << c.name;
    }
}

TEST(MpegInfo, ChainsAcrossBlockBoundariesAreFound) {
    // The search reads 512-byte blocks: first headers cut by a block's end,
    // and following headers beyond it.
    for (const int offset : {505, 508, 509, 510, 511, 512, 513, 1020, 1023}) {
        // At 508 the first header just fits into the block, at 509 to 511 it is split over two,
        // and at 512 it opens the next one. The values 1020 and 1023 repeat this at the second
        // boundary.
        const Search search(Bytes().Fill(offset, 0x20).Add(Frames(Cbr128Header, Cbr128FrameLength, 3)));
        EXPECT_EQ(search.info.FirstFramePos, offset) << offset;
    }
}

TEST(MpegInfo, SearchStartsAtTheStreamPosition) {
    const QByteArray file = Bytes(Frames(Cbr128Header, Cbr128FrameLength, 3)).Fill(100).Add(Frames(Cbr128Header, Cbr128FrameLength, 3));
    // Starting at 1 misses the first header. The other two frames of that group lack a third one,
    // so the search has to go on to the second group.
    EXPECT_EQ(Search(file, 1).info.FirstFramePos, 3 * Cbr128FrameLength + 100);
}

TEST(MpegInfo, NothingFound) {
    struct Case { const char* name; QByteArray file; };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"three bytes", Cbr128Header.left(3)},
        {"a header alone", Cbr128Header},
        {"two frames and a cut third header", Bytes(Frames(Cbr128Header, Cbr128FrameLength, 2)).U8(0xFF)},
        {"free format chain", Bytes(Header(0xFF, 0x02)).Add(Header(0xFF, 0x02)).Add(Header(0xFF, 0x02))},
        {"Xing frame count zero, no other frame", Bytes(XingFrame(0, true)).Add(Cbr128Header).Fill(413).Add(Cbr128Header)},
    };
    for (const Case& c : cases) {
        const Search search(c.file);
        EXPECT_EQ(search.result, ResultNoFrame) << c.name;
        EXPECT_FALSE(search.info.Valid) << c.name;
        EXPECT_EQ(search.info.FirstFramePos, -1) << c.name;
        EXPECT_EQ(search.info.Duration, 0) << c.name;
    }
}

// Counts what a reader asks of the device.
class CountingDevice : public QIODevice {
public:
    // Unbuffered, because QIODevice would otherwise fetch larger blocks into its own buffer and
    // the counters would measure those instead of the reader's requests.
    explicit CountingDevice(qint64 size) : size_(size) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    qint64 size() const override { return size_; }
    bool isSequential() const override { return false; }
    qint64 bytesRead = 0;
    qint64 largestRead = 0;
    bool backwards = false;

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        // Only a step back is noted, not a jump forward. A skipped part shows in bytesRead
        // instead, which would then stay below the size.
        if (pos() < lastEnd_) backwards = true;
        const qint64 count = std::min(maxSize, size_ - pos());
        // Bit rate index 15 and sample rate index 3 make such a header invalid, so each position
        // looks like a sync and must be checked and rejected.
        std::memset(data, 0xFF, count);  // sync bytes everywhere, never a valid header
        bytesRead += count;
        largestRead = std::max(largestRead, count);
        lastEnd_ = pos() + count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 size_;
    qint64 lastEnd_ = 0;
};

TEST(MpegInfo, AFileWithoutFramesIsReadOnceInOrderInSmallBlocks) {
    // The three extra bytes make the last block a partial one, too short for a header.
    CountingDevice device(8 * 1024 * 1024 + 3);
    TMpegInfo info;
    EXPECT_EQ(info.ReadFromStream(device), ResultNoFrame);
    // Together with the check for backward reads, this total shows that no byte was read twice or
    // left out.
    EXPECT_EQ(device.bytesRead, device.size());
    EXPECT_LE(device.largestRead, 512);
    EXPECT_FALSE(device.backwards);
}

}  // namespace
