/*
 * Owns the flock through a file descriptor: moving leaves -1 behind, so one object closes it, and
 * closing lets the lock go.
 */
#include "system/one_instance_lock.h"

#include "text/file_name_bytes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

OneInstanceLock::OneInstanceLock(OneInstanceLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), heldElsewhere_(other.heldElsewhere_) {}

OneInstanceLock& OneInstanceLock::operator=(OneInstanceLock&& other) noexcept {
    if (this != &other) {
        // Drops the lock held so far, which is how assigning an empty OneInstanceLock gives a name
        // up.
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        heldElsewhere_ = other.heldElsewhere_;
    }
    return *this;
}

OneInstanceLock::~OneInstanceLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

OneInstanceLock OneInstanceLock::TryTake(const QString& serverName) {
    OneInstanceLock lock;
    // Not inherited: a program this one starts must not keep the lock after it ends.
    const int descriptor = ::open(FileNameBytes::Encode(FileName(serverName)).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) return lock;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        lock.descriptor_ = descriptor;
        return lock;
    }
    // Reads errno before close can change it; EWOULDBLOCK alone means another holder, other
    // failures leave both answers false.
    lock.heldElsewhere_ = errno == EWOULDBLOCK;
    ::close(descriptor);
    return lock;
}
