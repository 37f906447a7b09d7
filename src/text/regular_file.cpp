/*
 * Reads regular files by offset and refuses every other kind right after opening. Open fixes the
 * size, and both read paths clip to it and end in Pread: readData works at the device's own
 * position through a small window, ReadAt at a given offset without touching either. A failed open
 * or read leaves its reason through SetError, from which the callers build messages that name the
 * file.
 */
#include "text/regular_file.h"

#include "base/memory_room.h"
#include "text/file_errors.h"
#include "text/file_name_bytes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace

RegularFile::~RegularFile() { close(); }

bool RegularFile::Open() {
    // Not blocking, so that a named pipe cannot hold the reader; it is
    // refused below with every other file that is not a regular one.
    fd_ = ::open(FileNameBytes::Encode(path_).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) {
        SetError(SystemReason(errno));
        return false;
    }
    struct stat status {};
    const bool statted = ::fstat(fd_, &status) == 0;
    if (!statted || !S_ISREG(status.st_mode)) {
        // A folder opens read-only without an error, so its reason is supplied here. The errno is
        // still that of fstat, since close comes afterwards.
        SetError(!statted                   ? SystemReason(errno)
                 : S_ISDIR(status.st_mode) ? SystemReason(EISDIR)
                                           : QStringLiteral("not a regular file"));
        close();
        return false;
    }
    size_ = status.st_size;
    return QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool RegularFile::OpenToHold(double heldPerFileByte, QString* error) {
    if (!Open()) {
        if (error) *error = FileErrors::CannotOpen(path_, reason_);
        return false;
    }
    // Checked before the contents are read: 100 MB at a factor of 3 asks for 300 MB.
    if (!MemoryCanHold(int64_t(double(size_) * heldPerFileByte))) {
        if (error) *error = FileErrors::TooLarge(path_);
        close();
        return false;
    }
    return true;
}

// May run again after a refused Open, as from the destructor: fd_ at -1 keeps a descriptor from
// being closed twice.
void RegularFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (isOpen()) QIODevice::close();
}

namespace {

constexpr qint64 WindowSize = 4096;

}  // namespace

qint64 RegularFile::readData(char* data, qint64 maxSize) {
    const qint64 position = pos();
    const qint64 count = std::min(maxSize, size_ - position);
    if (count <= 0) return 0;
    const qint64 windowEnd = windowStart_ + window_.size();
    // A request not wholly inside the window moves the window to the position: in a 10000-byte
    // file, 100 bytes at 4090 miss a window of 0 to 4095 and load 4090 to 8185. A request larger
    // than the window goes straight to the file.
    if (position < windowStart_ || position + count > windowEnd) {
        if (count > WindowSize) return Pread(data, count, position);
        window_.resize(WindowSize);
        const qint64 got = Pread(window_.data(), std::min(WindowSize, size_ - position), position);
        // Left empty after a failed read, so the next request asks the file again.
        window_.resize(std::max<qint64>(got, 0));
        windowStart_ = position;
        if (got < 0) return -1;
    }
    const qint64 available = std::min(count, windowStart_ + window_.size() - position);
    std::memcpy(data, window_.constData() + (position - windowStart_), available);
    return available;
}

qint64 RegularFile::ReadAt(char* data, qint64 count, qint64 offset) {
    if (offset < 0 || count < 0) return -1;
    // In a file of 1000 bytes, 50 at offset 990 become 10, and an offset past the end becomes a
    // read of 0.
    return Pread(data, std::clamp<qint64>(size_ - offset, 0, count), offset);
}

// All `count` bytes, fewer only at the end of the file: one pread gives at
// most 2 GiB.
qint64 RegularFile::Pread(char* data, qint64 count, qint64 position) {
    qint64 done = 0;
    while (done < count) {
        const ssize_t got = ::pread(fd_, data + done, static_cast<size_t>(count - done), position + done);
        if (got == 0) break;
        if (got > 0) {
            done += got;
        } else if (errno != EINTR) {
            SetError(SystemReason(errno));
            return -1;
        }
    }
    return done;
}

void RegularFile::SetError(const QString& reason) {
    const std::lock_guard lock(errorMutex_);
    reason_ = reason;
    setErrorString(QStringLiteral("%1: %2").arg(path_, reason));
}

std::optional<QByteArray> ReadRegularFile(const QString& fileName, double heldPerFileByte, QString* error) {
    RegularFile file(fileName);
    if (!file.OpenToHold(heldPerFileByte, error)) return std::nullopt;
    try {
        QByteArray bytes(file.size(), Qt::Uninitialized);
        const qint64 got = file.read(bytes.data(), bytes.size());
        if (got < 0) {
            if (error) *error = FileErrors::CannotRead(fileName, file.Reason());
            return std::nullopt;
        }
        // Fewer bytes arrive when the file was shortened after its size was taken.
        bytes.truncate(got);
        return bytes;
    } catch (const std::bad_alloc&) {
        if (error) *error = FileErrors::TooLarge(fileName);
        return std::nullopt;
    }
}
