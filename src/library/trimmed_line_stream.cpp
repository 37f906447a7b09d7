#include "library/trimmed_line_stream.h"

#include <cstring>

namespace {

// Where `byte` comes first in data[from, size), or size.
qsizetype Next(const char* data, qsizetype from, qsizetype size, char byte) {
    const void* found = std::memchr(data + from, byte, size_t(size - from));
    return found ? static_cast<const char*>(found) - data : size;
}

}  // namespace

void TrimmedLineStream::Feed(QByteArrayView piece) {
    const char* data = piece.data();
    const qsizetype size = piece.size();
    // Each line end is looked for with memchr, which reads the piece many
    // bytes at a time; most files have no CR or no LF at all.
    qsizetype nextCr = Next(data, 0, size, '\r');
    qsizetype nextLf = Next(data, 0, size, '\n');
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = std::min(nextCr, nextLf);
        if (end == size) break;
        if (cut_.isEmpty()) {
            line_(piece.sliced(start, end - start).trimmed());
        } else {
            cut_ += piece.sliced(start, end - start);
            line_(QByteArrayView(cut_).trimmed());
            cut_.clear();
        }
        start = end + 1;
        if (end == nextCr) nextCr = Next(data, start, size, '\r');
        else nextLf = Next(data, start, size, '\n');
    }
    cut_ += piece.sliced(start);
}

void TrimmedLineStream::End() {
    if (!cut_.isEmpty()) line_(QByteArrayView(cut_).trimmed());
    cut_.clear();
}

void ForEachTrimmedLine(QByteArrayView text, const TrimmedLineStream::Line& line) {
    TrimmedLineStream lines(line);
    lines.Feed(text);
    lines.End();
}
