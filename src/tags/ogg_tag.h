#pragma once

#include "tags/reader_values.h"

#include <QIODevice>
#include <QString>

#include <cstdint>

// An Ogg Vorbis file: stream values from the identification header, the user
// comments from the comment header, the length from the granule position of
// the last page. Reads fixed places at the start and near the end only.
class TOGGtag {
public:
    int64_t FileSize = 0;
    uint8_t Channels = 0;
    int32_t SampleRate = 0;
    uint16_t NominalKbps = 0;
    int32_t Samples = 0;  // lower 32 bits of the last granule position
    int32_t ID3v2Size = 0;
    QString Title;
    QString Artist;  // ARTIST, or PERFORMER when ARTIST is empty
    QString Album;
    uint16_t Track = 0;
    QString Date;
    QString Genre;
    QString Comment;  // COMMENT, or DESCRIPTION when COMMENT is empty
    QString Vendor;

    void Reset() { *this = TOGGtag(); }
    // True when the file is Ogg Vorbis. Throws TagReadFailure when the file
    // cannot be opened or read.
    bool ReadFromFile(const QString& path);
    bool ReadFromDevice(QIODevice& device);
    // Seconds, from the sample count or else from the nominal bit rate.
    double GetDuration() const;
    // The values the facade takes: the date as the year, the duration.
    ReaderValues Values() const { return {Title, Artist, Album, Date, Genre, GetDuration(), Track}; }
};
