#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

// The lines of a playlist text that comes in pieces, each trimmed: CR LF,
// LF and CR end a line (CR LF as a line and an empty one), and a rest
// without an end is the last line. Between pieces only the start of the
// line a piece cut is kept, so a file is read without holding it whole.
class TrimmedLineStream {
public:
    using Line = std::function<void(QByteArrayView line)>;

    explicit TrimmedLineStream(Line line) : line_(std::move(line)) {}

    void Feed(QByteArrayView piece);
    // The text has ended.
    void End();

private:
    Line line_;
    QByteArray cut_;  // the start of the line the last piece ended in
};

// Feeds the whole of `text` and ends it.
void ForEachTrimmedLine(QByteArrayView text, const TrimmedLineStream::Line& line);
