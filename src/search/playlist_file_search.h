#pragma once

#include "library/playlist_lines.h"
#include "library/playlist_reader.h"
#include "search/search_criteria.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// What a search of a playlist file found, none of the file's rows kept.
struct FoundPlaylistLines {
    // The found rows as PlaylistText writes them (each line followed by
    // CR LF), in pieces, in file order; or, asked for as UTF-8, that text's
    // UTF-8 bytes, encoded piece by piece as the file is read.
    std::vector<QString> text;
    std::vector<QByteArray> utf8;
    size_t count = 0;     // the rows found
    int64_t seconds = 0;  // their play time
};

// The rows SongSearch::SuchenClick finds with `criteria` and `word` once the
// playlist file is loaded with `breaks` (an empty word: every row), found
// part by part as the file is read; nullopt when the read fails, with
// `error` as ReadPlaylist gives it.
// FromBytes looks for the lines of a plain search on the bytes where the
// encoding and the term allow (PlaylistByteLines), FromText always on the
// decoded text.
enum class FoundForm { Text, Utf8 };
enum class SearchReading { FromBytes, FromText };
std::optional<FoundPlaylistLines> SearchPlaylistFile(const QString& fileName, PlaylistLineBreaks breaks,
                                                     const TSearchCriteria& criteria, const QString& word, FoundForm form,
                                                     QString* error, qsizetype partBytes = PlaylistPartBytes,
                                                     SearchReading reading = SearchReading::FromBytes);
