#include "library/playlist_total.h"

#include "library/length_text.h"
#include "library/playlist_byte_total.h"
#include "library/playlist_file.h"

namespace {

std::function<void()> AddedTo(PlaylistTotal& total, PlaylistTotal part) {
    return [&total, part] {
        total.rows += part.rows;
        total.seconds += part.seconds;
    };
}

}  // namespace

std::optional<PlaylistTotal> TotalOfPlaylist(const QString& fileName, PlaylistLineBreaks breaks, QString* error,
                                             qsizetype partBytes, TotalCounting counting) {
    PlaylistTotal total;
    const auto fromText = [&](QStringView text) {
        PlaylistTotal part;
        ForEachPlaylistRow(text, breaks, [&](QStringView, const PlaylistFields& fields) {
            ++part.rows;
            part.seconds += SecondsOfLengthText(fields[length]).value_or(0);
        });
        return AddedTo(total, part);
    };
    // Widening the bytes to UTF-16 and cutting the text cost most of the
    // time: where "|", the line breaks and the length are plain bytes, they
    // are counted as they are.
    PartBytesPass fromBytes;
    if (counting == TotalCounting::FromBytes) {
        fromBytes.reads = CountsPlaylistBytes;
        fromBytes.pass = [&](QByteArrayView bytes, int encoding) -> std::optional<std::function<void()>> {
            const std::optional<PlaylistTotal> part = TotalOfPlaylistBytes(bytes, encoding, breaks);
            if (!part) return std::nullopt;
            return AddedTo(total, *part);
        };
    }
    if (!PassPlaylist(fileName, breaks, 0, fromText, error, partBytes, fromBytes)) return std::nullopt;
    return total;
}
