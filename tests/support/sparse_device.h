#pragma once

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <cstring>

// A large file held as its first and last bytes, zeros between, that counts
// the bytes read from it: a reader that steps over gigabytes of samples
// reads a few kilobytes.
class SparseDevice : public QIODevice {
public:
    SparseDevice(QByteArray head, qint64 size, QByteArray tail = {})
        : head_(std::move(head)), tail_(std::move(tail)), size_(size) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    qint64 size() const override { return size_; }
    bool isSequential() const override { return false; }
    qint64 BytesRead() const { return bytesRead_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 count = std::min(maxSize, size_ - pos());
        const qint64 tailStart = size_ - tail_.size();
        for (qint64 i = 0; i < count; ++i) {
            const qint64 at = pos() + i;
            data[i] = at < head_.size() ? head_[at] : at >= tailStart ? tail_[at - tailStart] : '\0';
        }
        bytesRead_ += std::max<qint64>(count, 0);
        return std::max<qint64>(count, 0);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray head_;
    QByteArray tail_;
    qint64 size_;
    qint64 bytesRead_ = 0;
};
