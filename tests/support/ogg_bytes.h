#pragma once

#include "support/tag_bytes.h"

#include <QStringList>

// Ogg Vorbis streams for the tests. The reader checks no CRC, so pages carry none.

// One page holding `body` (at most 255 segments).
inline QByteArray OggPage(const QByteArray& body, uint64_t granule = 0, int headerType = 0) {
    Bytes segments;
    qsizetype left = body.size();
    do {
        segments.U8(static_cast<int>(std::min<qsizetype>(left, 255)));
        left -= 255;
    } while (left >= 0);
    return Bytes("OggS").U8(0).U8(headerType).Le64(granule).Le32(0x1234).Le32(0).Le32(0)
        .U8(static_cast<int>(segments.size())).Add(segments).Add(body);
}

inline QByteArray VorbisIdentification(int channels = 2, uint32_t sampleRate = 44100, uint32_t nominal = 128000) {
    return Bytes("\x01vorbis").Le32(0).U8(channels).Le32(sampleRate).Le32(0).Le32(nominal).Le32(0).U8(0xB8).U8(1);
}

// The comment packet: vendor, count, the comments as given (raw bytes), framing bit.
inline QByteArray VorbisCommentPacket(const QList<QByteArray>& comments, const QByteArray& vendor = "test vendor",
                                      uint32_t count = UINT32_MAX) {
    Bytes packet = Bytes("\x03vorbis").Le32(vendor.size()).Add(vendor)
                       .Le32(count == UINT32_MAX ? static_cast<uint32_t>(comments.size()) : count);
    for (const QByteArray& comment : comments) packet.Le32(comment.size()).Add(comment);
    return packet.U8(1);
}

// Identification page, comment page, `audioBytes` of audio on a last page
// whose granule position is `samples`.
inline QByteArray OggFile(const QList<QByteArray>& comments, uint64_t samples = 441000, int audioBytes = 1000,
                          const QByteArray& identification = VorbisIdentification()) {
    return Bytes(OggPage(identification, 0, 2)).Add(OggPage(VorbisCommentPacket(comments)))
        .Add(OggPage(QByteArray(audioBytes, 'a'), samples, 4));
}
