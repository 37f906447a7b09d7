#pragma once

#include <QIODevice>
#include <QString>

#include <cstdint>

// The header of a WMA (ASF) file: stream values from the file and stream
// property objects, texts from the two content description objects. Walks
// the header objects only.
class TWMATag {
public:
    bool Valid = false;  // the header passed the validity test
    uint32_t FileSize = 0;  // lower 32 bits
    uint8_t Channels = 0;
    int32_t SampleRate = 0;
    double Duration = 0.0;  // seconds
    int32_t BitrateKbps = 0;
    QString Title;
    QString Artist;
    QString Album;
    int32_t Track = 0;
    QString Year;
    QString Genre;
    QString Comment;

    void Reset() { *this = TWMATag(); }
    // False only when the file cannot be opened or ends inside the header; a
    // file that is not ASF or fails the validity test gives true and empty fields.
    bool ReadFromFile(const QString& path);
    bool ReadFromDevice(QIODevice& device);
};
