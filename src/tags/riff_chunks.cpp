#include "tags/riff_chunks.h"

#include "tags/byte_order.h"
#include "tags/tag_text.h"
#include "text/code_page.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

constexpr qint64 ChunkHeaderLength = 8;
// Real WAV and AIFF files hold a handful of chunks (format, data, a list, a
// tag, cue points); the cap bounds a crafted run of empty chunks, each of
// which would cost a read.
constexpr int MaxChunks = 1024;
// Longer than any title or name; a text chunk with a bogus size is not loaded whole.
constexpr qint64 MaxTextBytes = 1 << 16;

uint32_t Size32(const char* bytes, ChunkByteOrder order) {
    return order == ChunkByteOrder::Little ? ByteOrder::Little32(bytes) : ByteOrder::Big32(bytes);
}

bool IsIdText(const QByteArray& id) {
    return std::all_of(id.begin(), id.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

}  // namespace

ChunkWalk::ChunkWalk(const TagSource& source, qint64 start, qint64 end, ChunkByteOrder order)
    : source_(source), position_(start), end_(std::min(end, source.Size())), order_(order) {}

bool ChunkWalk::Next(RiffChunk& chunk) {
    if (walked_ >= MaxChunks || end_ - position_ < ChunkHeaderLength) return false;
    const QByteArray header = source_.ReadAt(position_, ChunkHeaderLength);
    if (header.size() < ChunkHeaderLength || !IsIdText(header.left(4))) return false;
    ++walked_;
    chunk.id = header.left(4);
    chunk.dataStart = position_ + ChunkHeaderLength;
    Resize(chunk, Size32(header.constData() + 4, order_));
    return true;
}

void ChunkWalk::Resize(RiffChunk& chunk, qint64 size) {
    chunk.size = size;
    chunk.available = std::clamp<qint64>(end_ - chunk.dataStart, 0, size);
    // A size past the end ends the walk at the next call.
    position_ = chunk.dataStart + std::min(size + (size & 1), end_ - chunk.dataStart + 1);
}

ChunkForm ReadChunkForm(const TagSource& source) {
    const QByteArray header = source.ReadAt(0, ChunkFormHeaderLength);
    if (header.size() < ChunkFormHeaderLength) return {};
    return {header.left(4), header.mid(8, 4)};
}

QString ReadChunkText(const TagSource& source, const RiffChunk& chunk) {
    if (!chunk.Whole()) return {};  // a text cut by the end of the file is not the text
    QByteArray bytes = source.ReadAt(chunk.dataStart, std::min(chunk.available, MaxTextBytes));
    const qsizetype terminator = bytes.indexOf('\0');
    if (terminator >= 0) bytes.truncate(terminator);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError()) text = CodePage::ToUnicode(bytes);
    return TagText::TrimLow(text);
}
