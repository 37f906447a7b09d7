#pragma once

#include "library/song.h"
#include "search/search_criteria.h"
#include "support/qt_printers.h"

#include <QString>

#include <vector>

// A song row written with the names of its fields; fields left out are empty.
struct RowTexts {
    QString artist{}, title{}, length{}, album{}, track{}, year{}, genre{}, path{};
};

inline TWideSong Row(const RowTexts& texts) {
    return {texts.artist, texts.title, texts.length, texts.album,
            texts.track, texts.year, texts.genre, texts.path};
}

// A case of a search table: criteria and search text, and the rows found.
struct SearchCase {
    const char* name;
    TSearchCriteria criteria;
    QString text;
    std::vector<int> expected;
};
