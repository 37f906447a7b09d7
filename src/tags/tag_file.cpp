/*
 * Read-only QIODevice over a file descriptor that accepts regular files only. Open fixes the size,
 * and readData serves small reads from one cached window, which Pread fills by absolute position.
 * Failures leave a message with path and reason in errorString.
 */
#include "tags/tag_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TagFile::~TagFile() { close(); }

bool TagFile::Open() {
    // Not blocking, so that a named pipe cannot hold the reader; it is
    // refused below with every other file that is not a regular one.
    fd_ = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) {
        SetError(errno);
        return false;
    }
    struct stat status {};
    const bool statted = ::fstat(fd_, &status) == 0;
    if (!statted || !S_ISREG(status.st_mode)) {
        SetError(!statted ? errno : S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
        // QIODevice is not open yet, so this releases the descriptor only.
        close();
        return false;
    }
    size_ = status.st_size;
    // Unbuffered, so that pos() in readData is the place of the bytes asked for and not that of a
    // read-ahead.
    return QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void TagFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (isOpen()) QIODevice::close();
}

namespace {

constexpr qint64 WindowSize = 4096;

}  // namespace

qint64 TagFile::readData(char* data, qint64 maxSize) {
    const qint64 position = pos();
    const qint64 count = std::min(maxSize, size_ - position);
    if (count <= 0) return 0;
    const qint64 windowEnd = windowStart_ + window_.size();
    if (position < windowStart_ || position + count > windowEnd) {
        // Larger reads bypass the window and leave it as it is.
        if (count > WindowSize) return Pread(data, count, position);
        window_.resize(WindowSize);
        const qint64 got = Pread(window_.data(), std::min(WindowSize, size_ - position), position);
        // A failed read empties the window, so that no later read takes stale bytes from it.
        window_.resize(std::max<qint64>(got, 0));
        windowStart_ = position;
        if (got < 0) return -1;
    }
    const qint64 available = std::min(count, windowStart_ + window_.size() - position);
    std::memcpy(data, window_.constData() + (position - windowStart_), available);
    return available;
}

qint64 TagFile::Pread(char* data, qint64 count, qint64 position) {
    for (;;) {
        const ssize_t got = ::pread(fd_, data, static_cast<size_t>(count), position);
        if (got >= 0) return got;
        // A signal may interrupt the call before any data arrives; it is then simply repeated.
        if (errno != EINTR) {
            SetError(errno);
            return -1;
        }
    }
}

void TagFile::SetError(int error) {
    setErrorString(QStringLiteral("%1: %2").arg(path_, QString::fromLocal8Bit(std::strerror(error))));
}
