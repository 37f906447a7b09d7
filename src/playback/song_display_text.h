#pragma once

#include "tags/more_formats.h"

#include <QString>

// The display modes of the menu "Songanzeige". None stands for a stored
// value that names no mode: the display text is then empty.
enum class SongDisplayMode {
    None,
    ArtistTitle,            // "Interpret - Titel"
    ArtistTitleAlbum,       // "Interpret - Titel (Album)"
    ArtistTitleAlbumTrack,  // "Interpret - Titel (Album, Track)"
    ArtistTitleGenre,       // "Interpret - Titel (Genre)"
    PathAndFileName,        // "Pfad und Dateiname": the full path
};

// The display text of the song file `path` in `mode`. The tags are read
// anew with `formats`, with the file-name fallback, and "??" stands for what
// stays empty.
QString SongDisplayText(const QString& path, SongDisplayMode mode, TagFormats formats);
