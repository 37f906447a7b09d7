/*
 * Builds the one-line text for a song, reading the file only in modes that show tags. Artist and
 * title start every such text, and the mode picks what follows in brackets.
 */
#include "playback/song_display_text.h"

#include "library/name_fallback.h"
#include "tags/audio_info.h"

namespace {

QString OrUnknown(const QString& text) { return text.isEmpty() ? QStringLiteral("??") : text; }

}  // namespace

QString SongDisplayText(const QString& path, SongDisplayMode mode, TagFormats formats) {
    // The path needs no tags; paths have their long form here already.
    if (mode == SongDisplayMode::None) return {};
    if (mode == SongDisplayMode::PathAndFileName) return path;

    TAudioInfo info;
    info.ReadInfo(path, formats);
    QString artist = info.Artist;
    QString title = info.Title;
    ApplyNameFallback(artist, title);
    const QString song = OrUnknown(artist) + QStringLiteral(" - ") + OrUnknown(title);
    switch (mode) {
    case SongDisplayMode::ArtistTitleAlbum: return song + QStringLiteral(" (") + OrUnknown(info.Album) + u')';
    case SongDisplayMode::ArtistTitleAlbumTrack:
        return song + QStringLiteral(" (") + OrUnknown(info.Album) + QStringLiteral(", ") + OrUnknown(info.Track) + u')';
    case SongDisplayMode::ArtistTitleGenre: return song + QStringLiteral(" (") + OrUnknown(info.Genre) + u')';
    default: return song;
    }
}
