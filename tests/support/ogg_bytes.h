#pragma once

#include "support/tag_bytes.h"

#include <QStringList>

// Ogg Vorbis streams for the tests. The reader checks no CRC, so pages carry none.

// One page holding `body` (at most 255 segments).
inline QByteArray OggPage(const QByteArray& body, uint64_t granule = 0, int headerType = 0, uint32_t serial = 0x1234) {
    Bytes segments;
    qsizetype left = body.size();
    do {
        segments.U8(static_cast<int>(std::min<qsizetype>(left, 255)));
        left -= 255;
    } while (left >= 0);
    return Bytes("OggS").U8(0).U8(headerType).Le64(granule).Le32(serial).Le32(0).Le32(0)
        .U8(static_cast<int>(segments.size())).Add(segments).Add(body);
}

inline QByteArray VorbisIdentification(int channels = 2, uint32_t sampleRate = 44100, uint32_t nominal = 128000) {
    return Bytes("\x01vorbis").Le32(0).U8(channels).Le32(sampleRate).Le32(0).Le32(nominal).Le32(0).U8(0xB8).U8(1);
}

// A Vorbis comment block: vendor, count, the comments as given (raw bytes).
inline QByteArray VorbisCommentBlock(const QList<QByteArray>& comments, const QByteArray& vendor = "test vendor",
                                     uint32_t count = UINT32_MAX) {
    Bytes block = Bytes().Le32(vendor.size()).Add(vendor)
                      .Le32(count == UINT32_MAX ? static_cast<uint32_t>(comments.size()) : count);
    for (const QByteArray& comment : comments) block.Le32(comment.size()).Add(comment);
    return block;
}

// The comment packet: "\x03vorbis", the comment block, framing bit.
inline QByteArray VorbisCommentPacket(const QList<QByteArray>& comments, const QByteArray& vendor = "test vendor",
                                      uint32_t count = UINT32_MAX) {
    return Bytes("\x03vorbis").Add(VorbisCommentBlock(comments, vendor, count)).U8(1);
}

// Identification page, comment page, `audioBytes` of audio on a last page
// whose granule position is `samples`.
inline QByteArray OggFile(const QList<QByteArray>& comments, uint64_t samples = 441000, int audioBytes = 1000,
                          const QByteArray& identification = VorbisIdentification()) {
    return Bytes(OggPage(identification, 0, 2)).Add(OggPage(VorbisCommentPacket(comments)))
        .Add(OggPage(QByteArray(audioBytes, 'a'), samples, 4));
}

// A packet spread over pages of `pageBody` bytes (a multiple of 255), the
// later ones marked as continuing it; the last page carries `granule`.
inline QByteArray OggPacketPages(const QByteArray& packet, qsizetype pageBody, uint64_t granule = 0) {
    Bytes pages;
    for (qsizetype at = 0; at < packet.size(); at += pageBody) {
        const QByteArray body = packet.mid(at, pageBody);
        const bool last = at + pageBody >= packet.size();
        Bytes segments;
        for (qsizetype left = body.size(); left > 0; left -= 255) segments.U8(static_cast<int>(std::min<qsizetype>(left, 255)));
        if (last && body.size() % 255 == 0) segments.U8(0);
        pages.Add("OggS").U8(0).U8(at == 0 ? 0 : 1).Le64(last ? granule : UINT64_MAX).Le32(0x1234).Le32(0).Le32(0)
            .U8(static_cast<int>(segments.size())).Add(segments).Add(body);
    }
    return pages;
}

inline QByteArray OpusHead(uint16_t preSkip = 312, int channels = 2) {
    return Bytes("OpusHead").U8(1).U8(channels).Le16(preSkip).Le32(44100).Le16(0).U8(0);
}

inline QByteArray OpusTagsPacket(const QList<QByteArray>& comments, const QByteArray& vendor = "test vendor",
                                 uint32_t count = UINT32_MAX) {
    return Bytes("OpusTags").Add(VorbisCommentBlock(comments, vendor, count));
}

// Head page, tags page, a last page whose granule position is `granule`.
inline QByteArray OpusFile(const QList<QByteArray>& comments, uint64_t granule = 48000 * 3 + 312, uint16_t preSkip = 312) {
    return Bytes(OggPage(OpusHead(preSkip), 0, 2)).Add(OggPage(OpusTagsPacket(comments)))
        .Add(OggPage(QByteArray(100, 'a'), granule, 4));
}
