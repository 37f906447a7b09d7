#pragma once

#include "support/tag_bytes.h"

// FLAC metadata blocks for the tests.

// A block header and data; `length` other than the data's size makes a damaged one.
inline QByteArray FlacBlock(int type, const QByteArray& data, bool last = false, int64_t length = -1) {
    return Bytes().U8(type | (last ? 0x80 : 0)).Be24(static_cast<uint32_t>(length < 0 ? data.size() : length)).Add(data);
}

// 34 bytes: block sizes, frame sizes, 20 bits of rate, channels, sample size, 36 bits of samples, MD5.
inline QByteArray FlacStreamInfo(uint32_t sampleRate, uint64_t totalSamples) {
    return Bytes().Be16(4096).Be16(4096).Be24(0).Be24(0)
        .Be24(sampleRate << 4 | 1 << 1).U8(static_cast<int>(0xF0 | (totalSamples >> 32 & 0x0F)))
        .Be32(static_cast<uint32_t>(totalSamples)).Fill(16);
}

inline QByteArray FlacPicture(uint32_t type, const QByteArray& data, const QByteArray& mimeType = "image/png") {
    return Bytes().Be32(type).Be32(mimeType.size()).Add(mimeType).Be32(4).Add("desc")
        .Be32(1).Be32(1).Be32(24).Be32(0).Be32(data.size()).Add(data);
}

inline QByteArray FlacFile(const QList<QByteArray>& blocks) {
    Bytes file("fLaC");
    for (const QByteArray& block : blocks) file.Add(block);
    return file;
}
