#include "cli/console.h"

#include <QDateTime>

#include <cstdio>
#include <unistd.h>

namespace Console {

void OutBytes(const QByteArray& bytes) { std::fwrite(bytes.constData(), 1, bytes.size(), stdout); }

void Out(const QString& text) { OutBytes(text.toUtf8()); }

void Err(const QString& line) {
    const QByteArray bytes = (line + u'\n').toUtf8();
    std::fflush(stdout);
    std::fwrite(bytes.constData(), 1, bytes.size(), stderr);
}

Progress::Progress(QString what) : what_(std::move(what)), shown_(isatty(STDERR_FILENO) == 1) {}

Progress::~Progress() {
    if (shown_ && lastShownMs_ >= 0) std::fputs("\r\033[K", stderr);
}

void Progress::Step(qsizetype done, qsizetype total) {
    if (!shown_) return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (lastShownMs_ >= 0 && now - lastShownMs_ < 100 && done != total) return;
    lastShownMs_ = now;
    std::fprintf(stderr, "\r%s %lld/%lld", qPrintable(what_), static_cast<long long>(done),
                 static_cast<long long>(total));
    std::fflush(stderr);
}

}  // namespace Console
