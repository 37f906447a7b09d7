#pragma once

#include "library/song.h"

#include <QStringView>

#include <array>
#include <functional>

// How a playlist's text is cut into lines.
enum class PlaylistLineBreaks {
    // A line ends at each CR; the next starts two characters after it, so
    // the character after a CR is skipped whatever it is.
    MenuRule,
    // CR LF, CR or LF each end a line.
    DroppedRule,
};

// Calls `line` for every line of the text, in order; an empty rest after the
// last break is no line.
void ForEachPlaylistLine(QStringView text, PlaylistLineBreaks breaks, const std::function<void(QStringView)>& line);

using PlaylistFields = std::array<QStringView, SongFieldCount>;

// The eight fields of a playlist line separated by "|"; false for a line
// with any other number of fields.
bool PlaylistLineFields(QStringView line, PlaylistFields& fields);

// Calls `row` for every line of the text that has exactly eight fields, in
// order: the lines that become rows when the text is loaded.
void ForEachPlaylistRow(QStringView text, PlaylistLineBreaks breaks,
                        const std::function<void(QStringView line, const PlaylistFields& fields)>& row);

// The row of a playlist line with exactly eight fields; false for any other.
bool SongFromPlaylistLine(QStringView line, TWideSong& song);
