#pragma once

#include <QString>

// What a container reader delivers, taken by the facade as it is; only a
// missing title becomes the file name.
struct ReaderValues {
    QString title, artist, album, year, genre;
    double seconds = 0.0;
    int track = 0;
};
