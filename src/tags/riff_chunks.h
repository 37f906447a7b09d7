#pragma once

#include "tags/tag_source.h"

#include <QByteArray>
#include <QString>

// The chunks of a RIFF file (WAV, little-endian sizes) or an IFF file (AIFF,
// big-endian sizes): a 4-character id, a 32-bit size, the data, and a pad
// byte after data of odd size.
enum class ChunkByteOrder { Little, Big };

struct RiffChunk {
    QByteArray id;
    qint64 dataStart = 0;
    qint64 size = 0;       // as declared
    qint64 available = 0;  // the part of the data inside the walked range
    bool Whole() const { return available == size; }
};

// Walks the chunks from `start` to `end`, one header read per chunk; the data
// is left to the caller. Stops at a header that does not fit, at an id that
// is no text, and after MaxChunks chunks.
class ChunkWalk {
public:
    ChunkWalk(const TagSource& source, qint64 start, qint64 end, ChunkByteOrder order);
    bool Next(RiffChunk& chunk);
    // Gives the chunk last returned the size another chunk states for it
    // (RF64 keeps the sizes of a large data chunk in its ds64 chunk).
    void Resize(RiffChunk& chunk, qint64 size);

private:
    const TagSource& source_;
    qint64 position_;
    qint64 end_;
    ChunkByteOrder order_;
    int walked_ = 0;
};

// The file's form: "RIFF"/"RF64" or "FORM", and its form type.
struct ChunkForm {
    QByteArray id;
    QByteArray type;
};
ChunkForm ReadChunkForm(const TagSource& source);
// The chunks after the 12-byte form header run to the end of the file: a
// writer that appends a tag chunk without growing the form size still has it read.
inline constexpr qint64 ChunkFormHeaderLength = 12;

// A text chunk's value (INFO items, AIFF NAME and AUTH): NUL-terminated or
// not, UTF-8 when it decodes as such, else in the code page of the ID3v1
// texts; trimmed like every tag text. Empty when the chunk is cut.
QString ReadChunkText(const TagSource& source, const RiffChunk& chunk);
