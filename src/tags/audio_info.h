#pragma once

#include "tags/more_formats.h"

#include <QString>

#include <cstdint>

// The seven values of one audio file. ReadInfo never fails: whatever goes
// wrong, the values come from the file name.
class TAudioInfo {
public:
    QString Artist;
    QString Title;
    QString Album;
    QString Year;
    QString Genre;
    int32_t Seconds = 0;
    QString Track;

    void ReadInfo(const QString& path, TagFormats formats = TagFormats::Classic);

    void InfoFromFileName(const QString& path);
    static QString LongFileName(const QString& path);

private:
    // Each branch returns false when it does not recognise the file or cannot
    // read it; ReadInfo then takes the file-name values.
    bool ReadMpegInfo(const QString& path);
    bool ReadOggInfo(const QString& path);
    bool ReadWmaInfo(const QString& path);
    bool ReadMoreFormatInfo(const QString& path, const QString& extension);
};
