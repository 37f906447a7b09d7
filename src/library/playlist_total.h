#pragma once

#include "library/playlist_lines.h"
#include "library/playlist_reader.h"

#include <QString>

#include <cstdint>
#include <optional>

// What a playlist adds up to: its rows and their play time.
struct PlaylistTotal {
    size_t rows = 0;
    int64_t seconds = 0;
};

// How the parts of a playlist are counted.
enum class TotalCounting {
    // From the bytes where the encoding allows (TotalOfPlaylistBytes), the
    // decoded text elsewhere.
    FromBytes,
    // Every part from its decoded text, as loading cuts it.
    FromText,
};

// The total of the rows a playlist file loads with `breaks`, as ReadPlaylist
// would append them, counted without keeping them; nullopt when the read
// fails, with `error` as ReadPlaylist gives it.
std::optional<PlaylistTotal> TotalOfPlaylist(const QString& fileName, PlaylistLineBreaks breaks, QString* error,
                                             qsizetype partBytes = PlaylistPartBytes,
                                             TotalCounting counting = TotalCounting::FromBytes);
