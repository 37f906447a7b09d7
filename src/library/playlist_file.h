#pragma once

#include "library/song.h"

#include <QString>

#include <span>

class OutputSettings;
class SongStore;

// The text of a playlist file: one line per row, the eight fields joined by
// "|" (a "|" inside a field is written as "l"), every line ended by CR LF.
QString PlaylistText(std::span<const TWideSong> rows);

// The name a playlist is saved under: ".qbl" is appended unless the chosen
// name holds ".qbl" somewhere (exact case).
QString PlaylistFileName(const QString& chosenName);

// Writes the rows under PlaylistFileName(fileName) through the text writer.
bool WritePlaylist(const TWideSongArray& rows, const QString& fileName, const OutputSettings& settings, QString* error);

// Appends the songs of a playlist file to SongList, through AppendSong, and
// the file's folder to FileSources (also when no line had eight fields). Lines
// end at every CR, and the character after a CR is skipped. Does not refresh
// the view. On failure nothing is added and `error` names the file.
bool ReadPlaylist(SongStore& store, const QString& fileName, QString* error);

// The same for a playlist dropped on the list: lines end at CR LF, CR or LF.
bool ReadDroppedPlaylist(SongStore& store, const QString& fileName, QString* error);
