#pragma once

#include "library/playlist_lines.h"
#include "library/song.h"
#include "library/song_rows.h"

#include <QByteArray>
#include <QString>

#include <vector>

class CliParser;
class SongStore;

// Reads the playlist argument `path` (made absolute) into the store with the
// menu's rules, or with a dropped playlist's rules under --dropped. On failure
// prints one line naming the file and the reason and returns false (exit 1).
bool ReadPlaylistArgument(const CliParser& cli, SongStore& store, const QString& path);
// How playlist arguments are cut into lines: the menu's rules, or a dropped
// playlist's under --dropped.
PlaylistLineBreaks PlaylistArgumentBreaks(const CliParser& cli);

// The rows as a playlist: without -o the playlist lines on stdout (UTF-8
// without marker, CR LF after each line); with -o OUT through the playlist
// writer, its naming rule and --encoding. Returns the exit code.
int WritePlaylistOutput(const CliParser& cli, SongRows rows);
// The same for playlist text in pieces (see PlaylistText): without -o its
// UTF-8 bytes, `utf8`, on stdout; with -o OUT, `text`.
int WritePlaylistTextOutput(const CliParser& cli, const std::vector<QString>& text, const std::vector<QByteArray>& utf8);
