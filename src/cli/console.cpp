/*
 * Writes the tool's output to stdout and stderr and keeps the first stdout failure in outError,
 * after which OutBytes drops what follows. FlushOut finds failures that buffering held back, and
 * ReportOutError tells of them once. Finish closes stdout, so no output may follow it.
 */
#include "cli/console.h"

#include "text/text_codecs.h"
#include "text/text_encoding.h"

#include <QDateTime>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace Console {

namespace {

int outError = 0;  // errno of the first failed write to stdout
bool outReported = false;
bool outWrittenTo = false;
bool outClosed = false;

void KeepOutError() {
    // A failed write may leave errno at the 0 set before it; EIO then stands in, because 0 in
    // outError means no failure.
    if (outError == 0) outError = errno != 0 ? errno : EIO;
}

bool ReportOutError() {
    if (outError == 0) return true;
    if (!outReported) {
        outReported = true;
        Err(QStringLiteral("tunebarrow-cli: standard output: ") + QString::fromLocal8Bit(std::strerror(outError)));
    }
    return false;
}

bool FlushOut() {
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) KeepOutError();
    return outError == 0;
}

}  // namespace

void OutBytes(const QByteArray& bytes) {
    if (outError != 0 || bytes.isEmpty()) return;
    outWrittenTo = true;
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, bytes.size(), stdout) != size_t(bytes.size())) KeepOutError();
}

void Out(QStringView text) {
    QByteArray bytes;
    TextCodecs::AppendEncoded(bytes, text, TextEncoding::Utf8);
    OutBytes(bytes);
}

void Err(const QString& line) {
    const QByteArray bytes = (line + u'\n').toUtf8();
    // Finish reports through here after closing stdout, and a closed stream must not be flushed.
    if (!outClosed) FlushOut();  // what came before goes first
    std::fwrite(bytes.constData(), 1, bytes.size(), stderr);
}

bool OutWritten() {
    FlushOut();
    return ReportOutError();
}

int Finish(int exitCode) {
    FlushOut();
    errno = 0;
    const bool closed = std::fclose(stdout) == 0;
    outClosed = true;
    // A stdout the caller closed is no failure when nothing was written to it.
    if (!closed && (outWrittenTo || errno != EBADF)) KeepOutError();
    // A failing command keeps its own code: with stdout failed, 0 becomes 1 but 2 stays 2.
    return ReportOutError() ? exitCode : (exitCode == 0 ? 1 : exitCode);
}

Progress::Progress(QString what) : what_(std::move(what)), shown_(isatty(STDERR_FILENO) == 1) {}

Progress::~Progress() {
    // Wipes the progress line, but only if Step has drawn one.
    if (shown_ && lastShownMs_ >= 0) std::fputs("\r\033[K", stderr);
}

void Progress::Step(qsizetype done, qsizetype total) {
    if (!shown_) return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Redraws at most every 100 ms, yet the final count is shown even when it comes 20 ms after
    // the last one.
    if (lastShownMs_ >= 0 && now - lastShownMs_ < 100 && done != total) return;
    lastShownMs_ = now;
    std::fprintf(stderr, "\r%s %lld/%lld", qPrintable(what_), static_cast<long long>(done),
                 static_cast<long long>(total));
    std::fflush(stderr);
}

}  // namespace Console
