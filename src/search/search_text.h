#pragma once

#include "library/song.h"
#include "search/search_criteria.h"

#include <QString>

#include <string>

// The text a search looks in: CR LF, then each chosen column's value followed
// by CR LF, in column order. Every column stands on a line of its own, so a
// single-line term never spans two columns, and CR LF + term + CR LF matches
// exactly one whole column value.
QString SearchText(const TWideSong& song, TSearchColumns columns);

// The same text into a buffer that a search reuses for every row.
void AssignSearchText(std::u16string& buffer, const TWideSong& song, TSearchColumns columns);
