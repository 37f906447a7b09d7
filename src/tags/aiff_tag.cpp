#include "tags/aiff_tag.h"

#include "tags/byte_order.h"
#include "tags/id3_chunk.h"
#include "tags/riff_chunks.h"
#include "tags/tag_source.h"

#include <cmath>
#include <optional>

namespace {

// Channels, sample frames, sample size and the 80-bit sample rate.
constexpr qint64 CommonLength = 18;

bool IsAiff(const TagSource& source) {
    const ChunkForm form = ReadChunkForm(source);
    return form.id == "FORM" && (form.type == "AIFF" || form.type == "AIFC");
}

// An IEEE 754 extended number: sign and 15-bit exponent, then a 64-bit
// mantissa with its integer bit. Negative, infinite and undefined rates give 0.
double ExtendedNumber(const char* bytes) {
    const uint16_t signAndExponent = ByteOrder::Big16(bytes);
    if (signAndExponent & 0x8000 || signAndExponent == 0x7FFF) return 0.0;
    const uint64_t mantissa = uint64_t{ByteOrder::Big32(bytes + 2)} << 32 | ByteOrder::Big32(bytes + 6);
    return std::ldexp(static_cast<double>(mantissa), int{signAndExponent} - 16383 - 63);
}

double CommonSeconds(const TagSource& source, const RiffChunk& common) {
    const QByteArray bytes = source.ReadAt(common.dataStart, CommonLength);
    if (bytes.size() < CommonLength) return 0.0;
    const double rate = ExtendedNumber(bytes.constData() + 8);
    // Below one frame a second the number is no sample rate.
    return rate < 1.0 ? 0.0 : ByteOrder::Big32(bytes.constData() + 2) / rate;
}

}  // namespace

bool ReadAiffValues(QIODevice& device, ReaderValues& values) {
    const TagSource source(device);
    if (!IsAiff(source)) return false;
    ReaderValues names;
    std::optional<RiffChunk> id3;
    double seconds = 0.0;
    ChunkWalk chunks(source, ChunkFormHeaderLength, source.Size(), ChunkByteOrder::Big);
    RiffChunk chunk;
    while (chunks.Next(chunk)) {
        if (chunk.id == "COMM") seconds = CommonSeconds(source, chunk);
        else if (chunk.id == "NAME") names.title = ReadChunkText(source, chunk);
        else if (chunk.id == "AUTH") names.artist = ReadChunkText(source, chunk);
        else if (IsId3Chunk(chunk) && !id3) id3 = chunk;
    }
    if (id3) ReadId3Chunk(device, *id3, values);
    TakeMissingValues(values, names);
    values.seconds = seconds;
    return true;
}

bool ReadAiffFrontPicture(QIODevice& device, CoverPicture& picture) {
    return IsAiff(TagSource(device)) && ReadId3ChunkPicture(device, ChunkByteOrder::Big, picture);
}
