#pragma once

#include "support/tag_bytes.h"

// ID3v1 and ID3v2 tags for the tests.

// The 128 bytes of an ID3v1 tag; `comment` fills bytes 97-126 as given.
inline QByteArray Id3v1(const QByteArray& title, const QByteArray& artist = {}, const QByteArray& album = {},
                        const QByteArray& year = {}, const QByteArray& comment = {}, int genre = 255) {
    return Bytes("TAG").Field(title, 30).Field(artist, 30).Field(album, 30).Field(year, 4).Field(comment, 30).U8(genre);
}

// An ID3v1.1 comment: 28 bytes of text, a zero byte, the track byte.
inline QByteArray Id3v11Comment(const QByteArray& text, int track) {
    return Bytes().Field(text, 28).U8(0).U8(track);
}

// A frame with its size written as the version writes it.
inline QByteArray Id3v2Frame(int version, const QByteArray& id, const QByteArray& data) {
    Bytes frame(id);
    if (version == 2) return frame.Be24(data.size()).Add(data);
    if (version == 4) frame.SyncSafe(data.size());
    else frame.Be32(data.size());
    return frame.Be16(0).Add(data);
}

// A text frame: the encoding byte, then the text bytes as given.
inline QByteArray Id3v2Text(int version, const QByteArray& id, const QByteArray& text, int encoding = 0) {
    return Id3v2Frame(version, id, Bytes().U8(encoding).Add(text));
}

// Header, body and, with `footer`, the ten footer bytes; the header's size
// counts the body.
inline QByteArray Id3v2(int version, const QByteArray& body, int flags = 0) {
    Bytes tag = Bytes("ID3").U8(version).U8(0).U8(flags).SyncSafe(body.size()).Add(body);
    if (flags & 0x10) tag.Add("3DI").U8(version).U8(0).U8(flags).SyncSafe(body.size());
    return tag;
}
