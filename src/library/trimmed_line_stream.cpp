#include "library/trimmed_line_stream.h"

void TrimmedLineStream::Feed(QByteArrayView piece) {
    qsizetype start = 0;
    for (qsizetype end = 0; end < piece.size(); ++end) {
        if (piece[end] != '\n' && piece[end] != '\r') continue;
        if (cut_.isEmpty()) {
            line_(piece.sliced(start, end - start).trimmed());
        } else {
            cut_ += piece.sliced(start, end - start);
            line_(QByteArrayView(cut_).trimmed());
            cut_.clear();
        }
        start = end + 1;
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
