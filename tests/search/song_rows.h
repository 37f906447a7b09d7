#pragma once

#include "library/song.h"
#include "support/qt_printers.h"

#include <QString>

// A song row written with the names of its fields; fields left out are empty.
struct RowTexts {
    QString artist{}, title{}, length{}, album{}, track{}, year{}, genre{}, path{};
};

inline TWideSong Row(const RowTexts& texts) {
    return {texts.artist, texts.title, texts.length, texts.album,
            texts.track, texts.year, texts.genre, texts.path};
}
