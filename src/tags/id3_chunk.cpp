/*
 * Lets the ID3v2 reader work on a tag embedded in a chunk, by giving it a window that covers just
 * the chunk's data. Texts go through TakeMissingValues, so what the caller has already filled in
 * is kept.
 */
#include "tags/id3_chunk.h"

#include "tags/device_window.h"
#include "tags/id3v2_picture.h"
#include "tags/id3v2_tag.h"
#include "tags/tag_text.h"

namespace {

void TakeIfEmpty(QString& value, const QString& more) {
    if (value.isEmpty()) value = more;
}

}  // namespace

bool IsId3Chunk(const RiffChunk& chunk) { return chunk.id == "id3 " || chunk.id == "ID3 "; }

void ReadId3Chunk(QIODevice& device, const RiffChunk& chunk, ReaderValues& values) {
    DeviceWindow tagBytes(device, chunk.dataStart, chunk.available);
    TID3v2Tag tag;
    tag.ReadFromStream(tagBytes);
    // The 0.0 is only a placeholder: TakeMissingValues does not copy that member.
    TakeMissingValues(values, {tag.GetTitle(), tag.GetArtist(), tag.GetAlbum(), tag.GetYear(), tag.GetGenre(), 0.0,
                               TrackNumber(tag.GetTrack())});
}

bool ReadId3ChunkPicture(QIODevice& device, ChunkByteOrder order, CoverPicture& picture) {
    const TagSource source(device);
    ChunkWalk chunks(source, ChunkFormHeaderLength, source.Size(), order);
    RiffChunk chunk;
    while (chunks.Next(chunk)) {
        if (!IsId3Chunk(chunk)) continue;
        DeviceWindow tagBytes(device, chunk.dataStart, chunk.available);
        // The first ID3 chunk decides, even when it holds no picture; later ones are not tried.
        return ReadId3v2FrontPicture(tagBytes, picture);
    }
    return false;
}

void TakeMissingValues(ReaderValues& values, const ReaderValues& more) {
    TakeIfEmpty(values.title, more.title);
    TakeIfEmpty(values.artist, more.artist);
    TakeIfEmpty(values.album, more.album);
    TakeIfEmpty(values.year, more.year);
    TakeIfEmpty(values.genre, more.genre);
    if (values.track == 0) values.track = more.track;
}

int TrackNumber(const QString& text) {
    int32_t track = 0;
    // For "5/12" the slash is at 1 and left(1) is "5". Without a slash indexOf gives -1, and
    // left(-1) keeps the whole text.
    if (!TagText::ParseDecimal(QStringView(text).left(text.indexOf(u'/')), &track)) return 0;
    return track > 0 ? track : 0;
}
