#pragma once

#include "support/tag_bytes.h"
#include "tags/reader_values.h"

#include <QIODevice>

// MP4 atoms and RIFF/IFF chunks for the tests of the container readers.

inline QByteArray Atom(const QByteArray& type, const QByteArray& body) {
    return Bytes().Be32(static_cast<uint32_t>(body.size() + 8)).Add(type).Add(body);
}
// A 64-bit size: 1 in the 32-bit field, the size after the type.
inline QByteArray LargeAtom(const QByteArray& type, const QByteArray& body, uint64_t size = 0) {
    const uint64_t declared = size ? size : body.size() + 16;
    return Bytes().Be32(1).Add(type).Be32(static_cast<uint32_t>(declared >> 32)).Be32(static_cast<uint32_t>(declared)).Add(body);
}
// Version and flags, then the body.
inline QByteArray FullAtom(const QByteArray& type, const QByteArray& body, int version = 0) {
    return Atom(type, Bytes().U8(version).Be24(0).Add(body));
}
// A movie or media header of version 0 or 1.
inline QByteArray MediaHeader(const QByteArray& type, uint32_t timeScale, uint64_t duration, int version = 0) {
    Bytes body;
    if (version == 1) body.Fill(16).Be32(timeScale).Be32(static_cast<uint32_t>(duration >> 32)).Be32(static_cast<uint32_t>(duration));
    else body.Fill(8).Be32(timeScale).Be32(static_cast<uint32_t>(duration));
    return FullAtom(type, body.Fill(type == "mvhd" ? 80 : 4), version);
}
// An item of the tag list with one data atom per value.
inline QByteArray Item(const QByteArray& type, int dataType, const QList<QByteArray>& values) {
    Bytes body;
    for (const QByteArray& value : values) body.Add(Atom("data", Bytes().Be32(dataType).Be32(0).Add(value)));
    return Atom(type, body);
}
inline QByteArray TextItem(const QByteArray& type, const QByteArray& utf8) { return Item(type, 1, {utf8}); }
// moov/udta/meta(full box with a handler)/ilst around the items.
inline QByteArray ItemMovie(const QByteArray& items, const QByteArray& movieHeader = MediaHeader("mvhd", 1000, 2000)) {
    const QByteArray handler = FullAtom("hdlr", Bytes().Be32(0).Add("mdirappl").Fill(9));
    return Atom("moov", Bytes(movieHeader).Add(Atom("udta", FullAtom("meta", Bytes(handler).Add(Atom("ilst", items))))));
}
inline QByteArray Mp4File(const QByteArray& movie, qsizetype mediaBytes = 100) {
    return Bytes(Atom("ftyp", "M4A \0\0\0\0M4A mp42")).Add(Atom("mdat", QByteArray(mediaBytes, '\x55'))).Add(movie);
}

// A chunk with its size in the form's byte order and the pad byte after odd data.
inline QByteArray Chunk(bool bigEndian, const QByteArray& id, const QByteArray& data) {
    Bytes chunk(id);
    if (bigEndian) chunk.Be32(static_cast<uint32_t>(data.size()));
    else chunk.Le32(static_cast<uint32_t>(data.size()));
    chunk.Add(data);
    if (data.size() % 2) chunk.U8(0);
    return chunk;
}
inline QByteArray WavChunk(const QByteArray& id, const QByteArray& data) { return Chunk(false, id, data); }
inline QByteArray AiffChunk(const QByteArray& id, const QByteArray& data) { return Chunk(true, id, data); }
inline QByteArray WavFile(const QByteArray& chunks, const QByteArray& id = "RIFF") {
    return Bytes(id).Le32(static_cast<uint32_t>(chunks.size() + 4)).Add("WAVE").Add(chunks);
}
inline QByteArray AiffFile(const QByteArray& chunks, const QByteArray& type = "AIFF") {
    return Bytes("FORM").Be32(static_cast<uint32_t>(chunks.size() + 4)).Add(type).Add(chunks);
}
// PCM format: channels, sample rate, bits per sample.
inline QByteArray WavFormat(int channels, uint32_t rate, int bits) {
    const int block = channels * bits / 8;
    return WavChunk("fmt ", Bytes().Le16(1).Le16(channels).Le32(rate).Le32(rate * block).Le16(block).Le16(bits));
}
inline QByteArray InfoList(const QList<std::pair<QByteArray, QByteArray>>& items) {
    Bytes body("INFO");
    for (const auto& [id, text] : items) body.Add(WavChunk(id, text + '\0'));
    return WavChunk("LIST", body);
}
// The 80-bit extended number of a whole sample rate.
inline QByteArray Extended(uint32_t value) {
    int exponent = 31;
    while (exponent > 0 && !(value & (1u << exponent))) --exponent;
    const uint64_t mantissa = uint64_t{value} << (63 - exponent);
    return Bytes().Be16(value ? 16383 + exponent : 0).Be32(static_cast<uint32_t>(mantissa >> 32)).Be32(static_cast<uint32_t>(mantissa));
}
inline QByteArray AiffCommon(int channels, uint32_t frames, uint32_t rate) {
    return AiffChunk("COMM", Bytes().Be16(channels).Be32(frames).Be16(16).Add(Extended(rate)));
}

// What a reader made of the bytes.
struct ReadResult {
    bool read = false;
    ReaderValues values;
};
inline ReadResult ReadValuesWith(bool (*reader)(QIODevice&, ReaderValues&), const QByteArray& file) {
    ByteStream stream(file);
    ReadResult result;
    result.read = reader(stream, result.values);
    return result;
}
