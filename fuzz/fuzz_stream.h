/*
 * Gives code that reads from a Qt device an already opened QBuffer over memory, which the caller
 * must keep alive as long as the object.
 */
#pragma once

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

// The fuzzer's bytes as a read-only stream, without a copy.
class FuzzStream {
public:
    FuzzStream(const uint8_t* data, size_t size)
        : bytes_(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))),
          buffer_(&bytes_) {
        buffer_.open(QIODevice::ReadOnly);
    }
    QBuffer& Device() { return buffer_; }
    qsizetype Size() const { return bytes_.size(); }

private:
    // Declared before buffer_, which points to it, so it is built first and destroyed last.
    QByteArray bytes_;
    QBuffer buffer_;
};
