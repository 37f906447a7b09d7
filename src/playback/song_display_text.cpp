#include "playback/song_display_text.h"

#include "library/name_fallback.h"
#include "tags/audio_info.h"

QString ArtistTitleText(const QString& path) {
    TAudioInfo info;
    info.ReadInfo(path);
    QString artist = info.Artist;
    QString title = info.Title;
    ApplyNameFallback(artist, title);
    const QString unknown = QStringLiteral("??");
    return (artist.isEmpty() ? unknown : artist) + QStringLiteral(" - ") + (title.isEmpty() ? unknown : title);
}
