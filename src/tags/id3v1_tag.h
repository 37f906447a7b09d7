#pragma once

#include "tags/tag_result.h"

#include <QIODevice>
#include <QString>

#include <cstdint>

// The 128-byte ID3v1 tag at the end of a file, ID3v1.1 track number included.
// Texts are kept as stored; the getters trim them.
class TID3v1Tag {
public:
    QString Title;
    QString Artist;
    QString Album;
    QString Comment;  // kept, offered to no caller
    uint8_t Track = 0;
    QString Year;
    uint8_t GenreIndex = 0;
    bool Exists = false;
    bool IsV11 = false;

    TID3v1Tag() { Reset(); }

    void Reset();
    // Moves the stream's position; the caller repositions it.
    TagResult ReadFromStream(QIODevice& stream);

    QString GetTitle() const;
    QString GetArtist() const;
    QString GetAlbum() const;
    QString GetYear() const;
    QString GetGenre() const;
    // "0" when the tag has no track number.
    QString GetTrack() const;
};
