/*
 * Gives a reader a huge file that takes little memory, so a test can see how much of it was read.
 */
#pragma once

#include <QByteArray>
#include <QIODevice>

#include <algorithm>

// Zeros after `head` up to `size` bytes, counting the bytes handed out.
class ZerosAfter : public QIODevice {
public:
    ZerosAfter(QByteArray head, qint64 size) : head_(std::move(head)), size_(size) {
        // Unbuffered, so the count holds what the reader asked for without Qt's read-ahead.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    qint64 size() const override { return size_; }
    qint64 BytesRead() const { return bytesRead_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 count = std::min(maxSize, size_ - pos());
        // With a head of 10 bytes, a read of 4 at position 8 gives bytes 8 and 9, then two zeros.
        for (qint64 i = 0; i < count; ++i) data[i] = pos() + i < head_.size() ? head_[pos() + i] : '\0';
        bytesRead_ += std::max<qint64>(count, 0);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray head_;
    qint64 size_;
    qint64 bytesRead_ = 0;
};
