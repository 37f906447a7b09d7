#pragma once

#include "library/song.h"
#include "library/song_rows.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// M3u: extended M3U in Latin-1, as players read a .m3u.
enum class ForeignPlaylistFormat { M3u8, M3u, Pls, Xspf };

// The format a file name asks for by its extension (any letter case):
// .m3u8, .m3u, .pls, .xspf; nullopt for any other.
std::optional<ForeignPlaylistFormat> ForeignPlaylistFormatOf(const QString& fileName);

// The rows as another player's playlist, UTF-8 (but M3u): extended M3U,
// PLS or XSPF, each path made absolute against `programFolder` where it is
// relative. An M3u entry whose name or title has characters outside
// Latin-1 keeps them in UTF-8, and its path goes to `outsideLatin1`.
QByteArray ForeignPlaylistBytes(SongRows rows, const QString& programFolder, ForeignPlaylistFormat format,
                                QStringList* outsideLatin1 = nullptr);

// Writes them through the atomic save, so a failed write leaves an existing
// file as it was; false with `error` naming the file and the reason. `note`,
// in the current language, tells of entries written outside Latin-1.
bool WriteForeignPlaylist(const QString& fileName, SongRows rows, const QString& programFolder,
                          ForeignPlaylistFormat format, QString* error, QString* note = nullptr);
