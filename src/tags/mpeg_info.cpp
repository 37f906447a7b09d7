/*
 * Finds the first MPEG audio frame from the stream's position on and derives bit rate, frame count
 * and play length from it. ReadFromStream moves forward byte by byte, decodes a candidate with
 * DecodeHeader and follows the announced lengths to two further headers. An accepted candidate
 * goes through TakeHeader, which copies its fields, CheckXing, which looks for a total frame
 * count, and Measure, which needs FileSize and SampleRate set by then. If Measure refuses, the
 * search goes on at the next byte, so the other fields mean something only while Valid is true.
 */
#include "tags/mpeg_info.h"

#include "tags/byte_order.h"
#include "tags/tag_source.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr qint64 BlockLength = 512;

using BitrateRow = std::array<uint16_t, 16>;  // index 0 free format, 15 invalid
constexpr BitrateRow Mpeg1Layer1 = {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0};
constexpr BitrateRow Mpeg1Layer2 = {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0};
constexpr BitrateRow Mpeg1Layer3 = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
constexpr BitrateRow Mpeg2Layer1 = {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0};
constexpr BitrateRow Mpeg2Layer23 = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};

// Versions 2 and 3 share their rows, and for them Layers II and III do too. DecodeHeader refuses
// index 15 before it looks up a rate, so the closing 0 only fills the row.
const BitrateRow& BitratesOf(int version, int layer) {
    if (version == 1) return layer == 1 ? Mpeg1Layer1 : layer == 2 ? Mpeg1Layer2 : Mpeg1Layer3;
    return layer == 1 ? Mpeg2Layer1 : Mpeg2Layer23;
}

// The row is Version - 1 and the column the two-bit rate index. There is no fourth column, so
// index 3 has to be refused before the lookup.
constexpr std::array<std::array<int32_t, 3>, 3> SampleRates = {{
    {44100, 48000, 32000},  // MPEG-1
    {22050, 24000, 16000},  // MPEG-2
    {11025, 12000, 8000},   // MPEG-2.5
}};

bool IsLayer2Exclusion(const MpegHeader& header) {
    const bool single = header.ChannelMode == 3;
    const uint16_t rate = header.Bitrate;
    return single ? (rate == 224 || rate == 256 || rate == 320 || rate == 384)
                  : (rate == 32 || rate == 48 || rate == 56 || rate == 80);
}

// Samples per frame divided by 8.
int SamplesPerFrameOver8(const MpegHeader& header) {
    if (header.Layer == 1) return 48;
    if (header.Layer == 3 && header.Version != 1) return 72;
    return 144;
}

bool HasSync(QByteArrayView bytes, qsizetype offset) {
    return offset + 1 < bytes.size() && static_cast<unsigned char>(bytes[offset]) == 0xFF &&
           static_cast<unsigned char>(bytes[offset + 1]) >= 0xE0;
}

}  // namespace

// For example FF FB 90 00 has version bits 3 (MPEG-1), layer bits 1 (Layer III), bit rate index 9
// (128 kbit/s) and sample rate index 0 (44100 Hz), which gives a frame of 417 bytes.
MpegHeader TMpegInfo::DecodeHeader(QByteArrayView bytes, qsizetype offset) {
    MpegHeader header;
    if (offset < 0 || offset + 4 > bytes.size() || !HasSync(bytes, offset)) return header;
    const char* b = bytes.data() + offset;
    const uint32_t b1 = ByteOrder::Byte(b, 1), b2 = ByteOrder::Byte(b, 2), b3 = ByteOrder::Byte(b, 3);
    const uint32_t versionBits = (b1 >> 3) & 3;
    const uint32_t layerBits = (b1 >> 1) & 3;
    const uint32_t bitrateIndex = b2 >> 4;
    const uint32_t sampleRateIndex = (b2 >> 2) & 3;
    if (versionBits == 1 || layerBits == 0 || bitrateIndex == 15 || sampleRateIndex == 3) return header;
    header.Version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 3;
    header.Layer = 4 - static_cast<int32_t>(layerBits);
    // The bit is inverted in the stream: 0 announces a checksum.
    header.Protection = (b1 & 1) == 0;
    header.Bitrate = BitratesOf(header.Version, header.Layer)[bitrateIndex];
    header.SampleRate = SampleRates[header.Version - 1][sampleRateIndex];
    header.Padding = (b2 >> 1) & 1;
    header.ChannelMode = static_cast<uint8_t>(b3 >> 6);
    header.ModeExtension = static_cast<uint8_t>((b3 >> 4) & 3);
    header.IsCopyrighted = (b3 >> 3) & 1;
    header.IsOriginal = (b3 >> 2) & 1;
    header.Emphasis = static_cast<uint8_t>(b3 & 3);
    // Returns with the fields filled but HeaderValid still false, so callers must test the flag
    // and not the fields.
    if (header.Layer == 2 && IsLayer2Exclusion(header)) return header;
    header.FrameLength = FrameLength(header);
    header.HeaderValid = header.FrameLength != 0;
    return header;
}

uint16_t TMpegInfo::FrameLength(const MpegHeader& header) {
    if (header.SampleRate <= 0) return 0;
    const int32_t padding = header.Padding ? 1 : 0;
    if (header.Layer == 1) return static_cast<uint16_t>((12000 * header.Bitrate / header.SampleRate + padding) * 4);
    const int32_t factor = header.Layer == 3 && header.Version != 1 ? 72000 : 144000;
    return static_cast<uint16_t>(factor * header.Bitrate / header.SampleRate + padding);
}

XingHeader TMpegInfo::CheckXing(QByteArrayView bytes, qsizetype offset, const MpegHeader& header) {
    const bool single = header.ChannelMode == 3;
    // The tag follows the 4-byte frame header and the side information, whose size depends on
    // version and channels: 4 + 32 = 36 for MPEG-1 with two channels, 4 + 17 = 21 for MPEG-1
    // single channel.
    const qsizetype distance = header.Version == 1 ? (single ? 21 : 36) : (single ? 13 : 21);
    const qsizetype tag = offset + distance;
    XingHeader xing;
    if (tag + 12 > bytes.size() || bytes.sliced(tag, 4) != "Xing") return xing;
    xing.Found = true;
    // Bit 0 of the big-endian flags says whether a frame count follows them. Without it FrameCount
    // stays 0 and Measure refuses the position.
    if (ByteOrder::Byte(bytes.data(), static_cast<int>(tag + 7)) & 1) xing.FrameCount = ByteOrder::Big32(bytes.data() + tag + 8);
    return xing;
}

void TMpegInfo::TakeHeader(const MpegHeader& header) {
    Version = header.Version;
    Layer = header.Layer;
    Protection = header.Protection;
    Bitrate = header.Bitrate;
    SampleRate = header.SampleRate;
    ChannelMode = header.ChannelMode;
    ModeExtension = header.ModeExtension;
    IsCopyrighted = header.IsCopyrighted;
    IsOriginal = header.IsOriginal;
    Emphasis = header.Emphasis;
}

bool TMpegInfo::Measure(int64_t position, const MpegHeader& header, const XingHeader& xing) {
    // Rounded to the nearest, halves to even (the default rounding mode).
    int64_t bitrate = 0;
    int64_t audioBytes = 0;
    if (xing.Found) {
        if (xing.FrameCount == 0) return false;
        audioBytes = FileSize - position - header.FrameLength;
        // Bytes times sample rate over samples gives the average rate. With 418000 bytes at 44100
        // Hz and 1000 MPEG-1 Layer III frames this is 418000 * 44.1 / 144000 = 128.01, so 128
        // kbit/s and 26 seconds.
        const double average = static_cast<double>(audioBytes) * SampleRate / 1000.0 /
                               (static_cast<double>(xing.FrameCount) * SamplesPerFrameOver8(header));
        bitrate = static_cast<int64_t>(std::nearbyint(std::min(average, 1e15)));
        FrameCount = static_cast<int32_t>(std::min<uint32_t>(xing.FrameCount, std::numeric_limits<int32_t>::max()));
        IsVBR = true;
    } else {
        audioBytes = FileSize - position;
        bitrate = header.Bitrate;
        const double frames = std::nearbyint(static_cast<double>(audioBytes) / header.FrameLength);
        FrameCount = static_cast<int32_t>(std::min<double>(frames, std::numeric_limits<int32_t>::max()));
        IsVBR = false;
    }
    // A free-format header without a Xing tag ends here, which also keeps the division below from
    // dividing by zero.
    if (bitrate <= 0) return false;
    Bitrate = static_cast<uint16_t>(std::min<int64_t>(bitrate, std::numeric_limits<uint16_t>::max()));
    Duration = static_cast<int32_t>(std::min<int64_t>(audioBytes * 8 / (bitrate * 1000), std::numeric_limits<int32_t>::max()));
    return true;
}

TagResult TMpegInfo::ReadFromStream(QIODevice& stream) {
    Valid = false;
    FirstFramePos = -1;
    const TagSource source(stream);
    FileSize = source.Size();
    // The block holds the file from blockStart to blockEnd; a header cut by
    // its end is carried into the next block, so the file is read once, in order.
    std::array<char, BlockLength> block;
    qint64 blockStart = stream.pos();
    qint64 blockEnd = blockStart;
    for (qint64 position = blockStart; position + 4 <= FileSize; ++position) {
        // At most three bytes are carried over. With a start at 0, position 509 needs bytes up to
        // 512, so bytes 509 to 511 move to the front and reading resumes at 512.
        if (position + 4 > blockEnd) {
            const qint64 carried = blockEnd - position;
            std::memmove(block.data(), block.data() + (position - blockStart), carried);
            blockStart = position;
            blockEnd += source.ReadAt(blockEnd, block.data() + carried, BlockLength - carried);
            if (blockEnd - position < 4) break;
        }
        const QByteArrayView inBlock(block.data() + (position - blockStart), blockEnd - position);
        if (static_cast<unsigned char>(inBlock[0]) != 0xFF) continue;
        const MpegHeader first = DecodeHeader(inBlock, 0);
        if (!first.HeaderValid) continue;
        const qint64 second = position + first.FrameLength;
        // Not a break: a later candidate may announce a shorter frame that still fits.
        if (second + 4 > FileSize) continue;
        // The frame and the next header, from the block when they lie in it.
        QByteArray frameRead;
        QByteArrayView frame = inBlock;
        if (second + 4 > blockEnd) {
            frameRead = source.ReadAt(position, first.FrameLength + 4);
            frame = frameRead;
        }
        const MpegHeader next = DecodeHeader(frame, first.FrameLength);
        if (!next.HeaderValid) continue;
        const qint64 third = second + next.FrameLength;
        if (third + 3 > FileSize) continue;
        const bool thirdInFrame = third + 2 <= position + frame.size();
        const QByteArray thirdRead = thirdInFrame ? QByteArray() : source.ReadAt(third, 4);
        // The third header is tested for its sync bits only; the second had to decode completely.
        if (thirdInFrame ? !HasSync(frame, third - position) : !HasSync(thirdRead, 0)) continue;
        TakeHeader(first);
        // Cut to the first frame, since the block may reach into the next one and a tag there must
        // not count.
        const XingHeader xing = CheckXing(frame.first(std::min<qsizetype>(frame.size(), first.FrameLength)), 0, first);
        if (!Measure(position, first, xing)) continue;
        Valid = true;
        FirstFramePos = position;
        return ResultOk;
    }
    return ResultNoFrame;
}
