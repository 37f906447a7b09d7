#pragma once

#include "library/song.h"

#include <QString>

class SongSearch;
class TAudioInfo;

// The quick searches of the popup menus: one search for one value of one
// song, in one column. Their column numbers are the song fields in row
// order, except that 7 stands for the folder of the song's file.
inline constexpr int QuickSearchColumnCount = 8;

// Everything of a stored path up to and including its last delimiter: "/",
// or "\" or ":" in a path written on Windows. Empty without a delimiter.
QString FolderOfPath(const QString& storedPath);

// The value a quick search in `column` looks for, taken from a playlist row.
QString QuickSearchValue(const TWideSong& row, int column);
// The same taken from a song's file as a tag reader read it; the length is
// written as the list shows lengths.
QString QuickSearchValue(const TAudioInfo& info, const QString& path, int column);

// Searches `value` in the one column: as the whole column value (the folder
// anywhere in the path, so sub-folders count), letter case ignored, not
// inverse; a regular expression when the user switched that on. Afterwards
// the user's criteria are back, while the search word stays `value`.
void RunQuickSearch(SongSearch& search, int column, const QString& value);
