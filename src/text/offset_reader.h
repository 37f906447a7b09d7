#pragma once

#include <QByteArray>
#include <QtGlobal>

// Bytes read by their offset, from several threads at once: each decoding
// thread of a large file reads its own part.
class OffsetReader {
public:
    virtual ~OffsetReader() = default;
    // The size when opened; reads never go past it.
    virtual qint64 Size() const = 0;
    // Up to `count` bytes from `offset`, fewer only at the end; -1 on an error.
    virtual qint64 ReadAt(char* data, qint64 count, qint64 offset) = 0;
};

// Bytes held in memory.
class ByteArrayReader final : public OffsetReader {
public:
    explicit ByteArrayReader(QByteArray bytes) : bytes_(std::move(bytes)) {}
    qint64 Size() const override { return bytes_.size(); }
    qint64 ReadAt(char* data, qint64 count, qint64 offset) override;

private:
    const QByteArray bytes_;
};
