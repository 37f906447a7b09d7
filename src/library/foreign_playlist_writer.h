#pragma once

#include "library/song.h"
#include "library/song_rows.h"

#include <QByteArray>
#include <QString>

#include <optional>

enum class ForeignPlaylistFormat { M3u8, Pls, Xspf };

// The format a file name asks for by its extension (any letter case):
// .m3u8 or .m3u, .pls, .xspf; nullopt for any other.
std::optional<ForeignPlaylistFormat> ForeignPlaylistFormatOf(const QString& fileName);

// The rows as another player's playlist, UTF-8: extended M3U, PLS or XSPF,
// each path made absolute against `programFolder` where it is relative.
QByteArray ForeignPlaylistBytes(SongRows rows, const QString& programFolder, ForeignPlaylistFormat format);

// Writes them through the atomic save, so a failed write leaves an existing
// file as it was; false with `error` naming the file and the reason.
bool WriteForeignPlaylist(const QString& fileName, SongRows rows, const QString& programFolder,
                          ForeignPlaylistFormat format, QString* error);
