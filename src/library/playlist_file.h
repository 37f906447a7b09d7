#pragma once

#include "library/playlist_reader.h"
#include "library/song.h"
#include "library/song_rows.h"

#include <QString>

#include <functional>

class JobProgress;
class OutputSettings;
class SongStore;

// The text of a playlist file: one line per row, the eight fields joined by
// "|" (a "|" inside a field is written as "l"), every line ended by CR LF.
QString PlaylistText(SongRows rows);

// The name a playlist is saved under: ".qbl" is appended unless the chosen
// name holds ".qbl" somewhere (exact case) or names a stream (a named pipe,
// a device, /dev/stdout), which is written to as it is.
QString PlaylistFileName(const QString& chosenName);

// Writes the rows under PlaylistFileName(fileName) through the text writer,
// in pieces of about a megabyte (rows, text, encoded bytes, the temporary
// file), so the whole text is never held; a picture name gets a picture of
// the whole text. `progress` counts the rows written.
bool WritePlaylist(SongRows rows, const QString& fileName, const OutputSettings& settings, QString* error,
                   JobProgress* progress = nullptr);

// The same for playlist text in pieces (`piece(i)` for i below `pieces`),
// each written, then handed to `written`, before the next is asked for.
bool WritePlaylistText(size_t pieces, const std::function<QString(size_t piece)>& piece, const QString& fileName,
                       const OutputSettings& settings, QString* error, const std::function<void(size_t piece)>& written = {});

// Appends the songs of a playlist file to SongList, and the file's folder
// to FileSources (also when no line had eight fields). Lines end at every
// CR, and the character after a CR is skipped. Does not refresh the view.
// On failure nothing is added and `error` names the file.
// `progress` counts the bytes read; a cancel asked there stops the read,
// which then fails and adds nothing.
bool ReadPlaylist(SongStore& store, const QString& fileName, QString* error, JobProgress* progress = nullptr);

// The same for a playlist dropped on the list: lines end at CR LF, CR or LF.
bool ReadDroppedPlaylist(SongStore& store, const QString& fileName, QString* error, JobProgress* progress = nullptr);

// Runs `pass` over the parts of a playlist file read with `breaks`, keeping
// no rows, with ReadPlaylist's failures and messages; `heldPerFileByte` is
// what the pass keeps in memory for each byte of the file, refused as
// ReadPlaylist refuses a file too large to load. With `bytesPass`, each
// part goes to it first (see PassPlaylistParts).
bool PassPlaylist(const QString& fileName, PlaylistLineBreaks breaks, double heldPerFileByte, const PartPass& pass,
                  QString* error, qsizetype partBytes = PlaylistPartBytes, const PartBytesPass& bytesPass = {});
