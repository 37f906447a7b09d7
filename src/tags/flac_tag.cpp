#include "tags/flac_tag.h"

#include "tags/byte_order.h"
#include "tags/leading_id3v2.h"
#include "tags/picture_block.h"
#include "tags/tag_source.h"
#include "tags/vorbis_comments.h"

#include <functional>
#include <optional>

namespace {

enum BlockType { StreamInfoBlock = 0, VorbisCommentBlock = 4, PictureBlockType = 6 };
constexpr qint64 BlockHeaderLength = 4;
// flac and the tag writers put a handful of blocks before the audio, a few
// dozen with many pictures; past 1,024 the headers are damaged, and walking
// tiny blocks through a large file costs a read each.
constexpr int MaxBlocks = 1024;

struct Block {
    int type;
    qint64 start;   // of the block's data
    qint64 length;  // as the header says; the file may end before
};

// Calls `visit` for each block until the last one, the file's end, or a
// false from `visit`; false when the file does not begin with "fLaC".
bool ForEachBlock(const TagSource& source, const std::function<bool(const Block&)>& visit) {
    qint64 position = LeadingID3v2Size(source);
    if (source.ReadAt(position, 4) != "fLaC") return false;
    position += 4;
    for (int blocks = 0; blocks < MaxBlocks; ++blocks) {
        const QByteArray header = source.ReadAt(position, BlockHeaderLength);
        if (header.size() < BlockHeaderLength) break;
        const Block block{header[0] & 0x7F, position + BlockHeaderLength, ByteOrder::Big24(header.constData() + 1)};
        if (!visit(block) || (header[0] & 0x80)) break;
        position = block.start + block.length;
    }
    return true;
}

}  // namespace

namespace FlacTag {

double StreamInfo::Seconds() const {
    return sampleRate > 0 ? static_cast<double>(totalSamples) / sampleRate : 0.0;
}

StreamInfo ParseStreamInfo(const QByteArray& block) {
    if (block.size() < StreamInfoLength) return {};
    const char* bytes = block.constData();
    // 20 bits of sample rate, 3 of channels, 5 of sample size, 36 of samples.
    const uint32_t sampleRate = ByteOrder::Big24(bytes + 10) >> 4;
    const uint64_t totalSamples = uint64_t{ByteOrder::Byte(bytes, 13) & 0x0F} << 32 | ByteOrder::Big32(bytes + 14);
    return {sampleRate, totalSamples};
}

bool ReadValues(QIODevice& device, ReaderValues& values) {
    const TagSource source(device);
    StreamInfo streamInfo;
    std::optional<VorbisCommentValues> comments;
    const bool flac = ForEachBlock(source, [&](const Block& block) {
        if (block.type == StreamInfoBlock && block.length >= StreamInfoLength) {
            streamInfo = ParseStreamInfo(source.ReadAt(block.start, StreamInfoLength));
        } else if (block.type == VorbisCommentBlock && !comments) {
            FileRangeBytes bytes(source, block.start, block.start + block.length);
            comments = VorbisComments::Read(bytes);
        }
        return !comments;  // STREAMINFO comes first: nothing after the comments is needed
    });
    if (!flac) return false;
    comments.value_or(VorbisCommentValues()).ToReaderValues(streamInfo.Seconds(), values);
    return true;
}

}  // namespace FlacTag

bool ReadFlacFrontPicture(QIODevice& device, CoverPicture& picture) {
    const TagSource source(device);
    std::optional<Block> first, front;
    ForEachBlock(source, [&](const Block& block) {
        if (block.type != PictureBlockType) return true;
        const bool isFront = PictureBlock::TypeOf(source.ReadAt(block.start, 4)) == PictureBlock::FrontCover;
        if (!first) first = block;
        if (isFront) front = block;
        return !isFront;
    });
    for (const std::optional<Block>& chosen : {front, first}) {
        if (!chosen) continue;
        // The 24-bit length keeps a block below 16 MB.
        const QByteArray data = source.ReadAt(chosen->start, chosen->length);
        if (data.size() == chosen->length && PictureBlock::Parse(data, picture)) return true;
    }
    return false;
}
