/*
 * Builds ASF headers byte by byte from nested objects, each made of a GUID, a 64-bit size and a
 * body. The functions for single objects return finished bytes, which AsfFile counts, joins and
 * wraps in the header object. Sizes are computed from the bodies, so a test can combine objects
 * freely.
 */
#pragma once

#include "support/tag_bytes.h"

#include <QStringList>

// ASF (WMA) headers for the tests.

// A GUID in its stored form, from the usual text form: the first three
// groups little-endian, the rest as written.
inline QByteArray Guid(const char* text) {
    const QByteArray hex = QByteArray(text).replace('-', "");
    const QByteArray plain = QByteArray::fromHex(hex);
    Bytes guid;
    // For 75B22630-668E-11CF the stored bytes are 30 26 B2 75, 8E 66, CF 11. The text must give 16
    // bytes.
    for (const int i : {3, 2, 1, 0, 5, 4, 7, 6}) guid.U8(static_cast<unsigned char>(plain[i]));
    return guid.Add(plain.mid(8));
}

inline const char* const HeaderGuid = "75B22630-668E-11CF-A6D9-00AA0062CE6C";
inline const char* const FilePropertiesGuid = "8CABDCA1-A947-11CF-8EE4-00C00C205365";
inline const char* const StreamPropertiesGuid = "B7DC0791-A9B7-11CF-8EE6-00C00C205365";
inline const char* const ContentDescriptionGuid = "75B22633-668E-11CF-A6D9-00AA0062CE6C";
inline const char* const ExtendedContentGuid = "D2D0A440-E307-11D2-97F0-00A0C95EA850";

inline QByteArray AsfObject(const char* guid, const QByteArray& body) {
    // The size includes its own 8 bytes and the 16 of the GUID, hence 24 more than the body.
    return Bytes(Guid(guid)).Le64(24 + body.size()).Add(body);
}

inline QByteArray FileProperties(uint32_t maxBitrate) {
    return AsfObject(FilePropertiesGuid, Bytes().Fill(76).Le32(maxBitrate));
}

inline QByteArray StreamProperties(int channels, uint32_t sampleRate, uint32_t averageBytesPerSecond) {
    // The format starts 54 bytes into the body, which puts the channels at 56, the sample rate at
    // 58 and the byte rate at 62.
    return AsfObject(StreamPropertiesGuid, Bytes().Fill(54).Le16(0x161).Le16(channels).Le32(sampleRate)
                                                .Le32(averageBytesPerSecond).Le16(2).Le16(16).Le16(0));
}

// A UTF-16LE string with its NUL.
inline QByteArray WideZ(const QString& text) { return Bytes().Utf16Le(text).Le16(0); }

// All five lengths come before the first string, so they are gathered separately. No count is
// stored, so the list must hold exactly five texts. An empty one has length 0 and no NUL, while
// "ab" takes 6 bytes.
inline QByteArray ContentDescription(const QStringList& fiveTexts) {
    Bytes lengths;
    Bytes strings;
    for (const QString& text : fiveTexts) {
        const QByteArray bytes = text.isEmpty() ? QByteArray() : WideZ(text);
        lengths.Le16(bytes.size());
        strings.Add(bytes);
    }
    return AsfObject(ContentDescriptionGuid, Bytes(lengths).Add(strings));
}

// Both lengths are in bytes, and that of the name includes its NUL. In a text descriptor the value
// has a NUL too, so an empty text takes 2 bytes.
inline QByteArray Descriptor(const QString& name, int type, const QByteArray& value) {
    const QByteArray wideName = WideZ(name);
    return Bytes().Le16(wideName.size()).Add(wideName).Le16(type).Le16(value.size()).Add(value);
}
inline QByteArray TextDescriptor(const QString& name, const QString& value) { return Descriptor(name, 0, WideZ(value)); }

inline QByteArray ExtendedContent(const QList<QByteArray>& descriptors) {
    Bytes body = Bytes().Le16(descriptors.size());
    for (const QByteArray& descriptor : descriptors) body.Add(descriptor);
    return AsfObject(ExtendedContentGuid, body);
}

// The header object around `objects`, followed by `trailing` bytes of data.
inline QByteArray AsfFile(const QList<QByteArray>& objects, int trailing = 0) {
    Bytes body;
    for (const QByteArray& object : objects) body.Add(object);
    // The 30 bytes are GUID 16, size 8, count 4 and two single bytes. Trailing data is not part of
    // the size: with the two objects of ValidStream, 104 and 96 bytes long, it is 230.
    return Bytes(Guid(HeaderGuid)).Le64(30 + body.size()).Le32(objects.size()).U8(1).U8(2).Add(body).Fill(trailing);
}

// A stream that passes the validity test: stereo 44.1 kHz, 128 kbit/s.
inline QList<QByteArray> ValidStream() {
    // The two rates agree: 16000 bytes per second are 128000 bits.
    return {FileProperties(128000), StreamProperties(2, 44100, 16000)};
}
