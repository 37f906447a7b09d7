#include "library/playlist_total.h"

#include "library/length_text.h"
#include "library/playlist_file.h"

std::optional<PlaylistTotal> TotalOfPlaylist(const QString& fileName, PlaylistLineBreaks breaks, QString* error,
                                             qsizetype partBytes) {
    PlaylistTotal total;
    const bool read = PassPlaylist(fileName, breaks, 0, [&](QStringView text) -> std::function<void()> {
        PlaylistTotal part;
        ForEachPlaylistRow(text, breaks, [&](QStringView, const PlaylistFields& fields) {
            ++part.rows;
            part.seconds += SecondsOfLengthText(fields[length]).value_or(0);
        });
        return [&total, part] {
            total.rows += part.rows;
            total.seconds += part.seconds;
        };
    }, error, partBytes);
    if (!read) return std::nullopt;
    return total;
}
