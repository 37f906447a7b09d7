#pragma once

// Builders for the test files of the tag readers: every fixture is put
// together byte by byte, so each test shows the one rule it is about.

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <algorithm>

#include <cstdint>

class Bytes {
public:
    Bytes() = default;
    Bytes(const char* text) : data_(text) {}
    Bytes(const QByteArray& bytes) : data_(bytes) {}

    Bytes& Add(const QByteArray& bytes) { data_ += bytes; return *this; }
    Bytes& U8(int value) { data_ += static_cast<char>(value); return *this; }
    Bytes& Fill(qsizetype count, int value = 0) { data_ += QByteArray(count, static_cast<char>(value)); return *this; }
    Bytes& Be16(uint32_t v) { return U8(v >> 8).U8(v); }
    Bytes& Be24(uint32_t v) { return U8(v >> 16).U8(v >> 8).U8(v); }
    Bytes& Be32(uint32_t v) { return U8(v >> 24).U8(v >> 16).U8(v >> 8).U8(v); }
    Bytes& Le16(uint32_t v) { return U8(v).U8(v >> 8); }
    Bytes& Le32(uint32_t v) { return U8(v).U8(v >> 8).U8(v >> 16).U8(v >> 24); }
    Bytes& Le64(uint64_t v) { return Le32(static_cast<uint32_t>(v)).Le32(static_cast<uint32_t>(v >> 32)); }
    Bytes& SyncSafe(uint32_t v) { return U8((v >> 21) & 0x7F).U8((v >> 14) & 0x7F).U8((v >> 7) & 0x7F).U8(v & 0x7F); }
    Bytes& Utf16Le(const QString& text) {
        for (const QChar c : text) Le16(c.unicode());
        return *this;
    }
    Bytes& Utf16Be(const QString& text) {
        for (const QChar c : text) Be16(c.unicode());
        return *this;
    }
    // A field of exactly `length` bytes: the text, then NULs.
    Bytes& Field(const QByteArray& text, qsizetype length) {
        data_ += text.left(length);
        return Fill(length - std::min(length, text.size()));
    }

    qsizetype size() const { return data_.size(); }
    operator QByteArray() const { return data_; }
    const QByteArray& data() const { return data_; }

private:
    QByteArray data_;
};

// A read-only in-memory stream over the bytes.
class ByteStream {
public:
    explicit ByteStream(const QByteArray& bytes) : bytes_(bytes), buffer_(&bytes_) {
        buffer_.open(QIODevice::ReadOnly);
    }
    QBuffer& Device() { return buffer_; }
    operator QIODevice&() { return buffer_; }

private:
    QByteArray bytes_;
    QBuffer buffer_;
};
