#pragma once

#include "tags/tag_result.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <cstdint>
#include <vector>

// One frame of an ID3v2 tag as stored.
struct TID3v2Frame {
    QByteArray ID;      // 3 characters in 2.2, 4 in 2.3 and 2.4
    int32_t Size = 0;   // the data size from the frame header
    QByteArray Header;  // the raw frame header
    QByteArray Data;    // the data of the frames the getters read; empty for the others
    qint64 DataStart = 0;  // where the data begins in the stream, for readers of other frames
};

// The six values the getters offer.
enum class TID3v2Value { artist, title, album, year, genre, track };

// An ID3v2 tag of version 2.2, 2.3 or 2.4 at the start of a file: header,
// extended header, frames up to the padding. Nothing is written back; the
// data is used as stored (no unsynchronisation, compression or encryption).
class TID3v2Tag {
public:
    bool Exists = false;
    uint8_t Version = 3;
    uint8_t Revision = 0;
    bool Unsynchronised = false;
    bool HasExtendedHeader = false;
    bool Experimental = false;
    bool HasFooter = false;
    int32_t PaddingSize = 0;  // from the first non-frame position to the tag's end
    int32_t TagSize = 0;      // header, body and footer
    bool EndedAtPadding = true;
    std::vector<TID3v2Frame> Frames;

    TID3v2Tag() { Reset(); }

    void Reset();
    // Leaves the stream somewhere inside the tag; the caller repositions it.
    TagResult ReadFromStream(QIODevice& stream);
    TagResult ReadHeader(QIODevice& stream);
    TagResult ReadFrames(QIODevice& stream, qint64 start);

    // The last frame for the value wins; -1 when there is none.
    int FindFrame(TID3v2Value value) const;
    QString GetFrameText(TID3v2Value value) const;

    QString GetArtist() const { return GetFrameText(TID3v2Value::artist); }
    QString GetTitle() const { return GetFrameText(TID3v2Value::title); }
    QString GetAlbum() const { return GetFrameText(TID3v2Value::album); }
    QString GetYear() const { return GetFrameText(TID3v2Value::year); }
    QString GetTrack() const { return GetFrameText(TID3v2Value::track); }
    QString GetGenre() const { return ResolveGenre(GetFrameText(TID3v2Value::genre)); }

    // '(17)' and '(17)Rock' become "Rock"; anything else stays as it is.
    static QString ResolveGenre(const QString& text);
};
