#pragma once

#include <QByteArray>
#include <QIODevice>

// Bounded reads for the tag readers: each read names its absolute position
// and never reaches past the end of the device, so no size field taken from
// a file can make a reader allocate or read more than the file holds.
class TagSource {
public:
    explicit TagSource(QIODevice& device) : device_(device), size_(device.size()) {}

    qint64 Size() const { return size_; }
    // Up to `count` bytes from `position`: fewer at the end of the device,
    // none outside it. Throws TagReadFailure when the device reports an error.
    QByteArray ReadAt(qint64 position, qint64 count) const;
    // The same into a buffer of the caller; returns the number of bytes read.
    qint64 ReadAt(qint64 position, char* into, qint64 count) const;

private:
    [[noreturn]] void Fail() const;

    QIODevice& device_;
    qint64 size_;
};
