#pragma once

#include "library/song.h"

#include <ostream>

// A row's eight texts in GoogleTest failure messages.
inline void PrintTo(const TWideSong& song, std::ostream* out) {
    for (int field = 0; field < SongFieldCount; ++field) *out << (field ? "|" : "\"") << song[field].toStdString();
    *out << '"';
}
