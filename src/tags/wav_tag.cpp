#include "tags/wav_tag.h"

#include "tags/byte_order.h"
#include "tags/id3_chunk.h"
#include "tags/riff_chunks.h"
#include "tags/tag_source.h"

#include <algorithm>
#include <optional>

namespace {

constexpr qint64 FormatLength = 16;  // the PCM part every format chunk begins with
constexpr qint64 Ds64Length = 16;    // the RIFF size, then the data size
constexpr qint64 SizeInDs64 = 0xFFFFFFFF;

bool IsWave(const TagSource& source) {
    const ChunkForm form = ReadChunkForm(source);
    return (form.id == "RIFF" || form.id == "RF64") && form.type == "WAVE";
}

// The items of a LIST/INFO chunk that give values; the track has two names.
void ReadInfoList(const TagSource& source, const RiffChunk& list, ReaderValues& values) {
    ChunkWalk items(source, list.dataStart + 4, list.dataStart + list.available, ChunkByteOrder::Little);
    RiffChunk item;
    while (items.Next(item)) {
        if (item.id == "INAM") values.title = ReadChunkText(source, item);
        else if (item.id == "IART") values.artist = ReadChunkText(source, item);
        else if (item.id == "IPRD") values.album = ReadChunkText(source, item);
        else if (item.id == "ICRD") values.year = ReadChunkText(source, item);
        else if (item.id == "IGNR") values.genre = ReadChunkText(source, item);
        else if (item.id == "ITRK" || item.id == "IPRT") values.track = TrackNumber(ReadChunkText(source, item));
    }
}

}  // namespace

bool ReadWavValues(QIODevice& device, ReaderValues& values) {
    const TagSource source(device);
    if (!IsWave(source)) return false;
    ReaderValues info;
    std::optional<RiffChunk> id3;
    std::optional<qint64> ds64DataSize;
    uint32_t byteRate = 0;
    qint64 dataBytes = 0;
    ChunkWalk chunks(source, ChunkFormHeaderLength, source.Size(), ChunkByteOrder::Little);
    RiffChunk chunk;
    while (chunks.Next(chunk)) {
        if (chunk.id == "fmt " && chunk.available >= FormatLength) {
            byteRate = ByteOrder::Little32(source.ReadAt(chunk.dataStart + 8, 4).constData());
        } else if (chunk.id == "ds64" && chunk.available >= Ds64Length) {
            const QByteArray size = source.ReadAt(chunk.dataStart + 8, 8);
            const uint64_t declared = ByteOrder::Little32(size.constData()) |
                                      uint64_t{ByteOrder::Little32(size.constData() + 4)} << 32;
            // No data chunk is larger than the file that holds it.
            ds64DataSize = static_cast<qint64>(std::min<uint64_t>(declared, source.Size()));
        } else if (chunk.id == "data") {
            if (chunk.size == SizeInDs64 && ds64DataSize) chunks.Resize(chunk, *ds64DataSize);
            // A cut file, or one whose writer could not go back to set the
            // size, plays the samples it holds.
            dataBytes = chunk.available;
        } else if (chunk.id == "LIST" && source.ReadAt(chunk.dataStart, 4) == "INFO") {
            ReadInfoList(source, chunk, info);
        } else if (IsId3Chunk(chunk) && !id3) {
            id3 = chunk;
        }
    }
    if (id3) ReadId3Chunk(device, *id3, values);
    TakeMissingValues(values, info);
    values.seconds = byteRate == 0 ? 0.0 : static_cast<double>(dataBytes) / byteRate;
    return true;
}

bool ReadWavFrontPicture(QIODevice& device, CoverPicture& picture) {
    return IsWave(TagSource(device)) && ReadId3ChunkPicture(device, ChunkByteOrder::Little, picture);
}
