/*
 * Builds the metadata map; the value types matter as much as the keys, because QtDBus derives each
 * entry's D-Bus type from its QVariant.
 */
#include "system/mpris_metadata.h"

#include "text/file_uri.h"

#include <QDBusObjectPath>

// The track id is wrapped as an object path, not a string, and MprisService::SetPositionOf reads
// it back as one. Start 7 gives `/org/tunebarrow/track/7`; a negative number would make an invalid
// path.
QVariantMap MprisMetadata(const MprisSong& song) {
    // Paths below /org/mpris are reserved for the media player interface itself.
    QVariantMap metadata{{QStringLiteral("mpris:trackid"),
                          QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/tunebarrow/track/%1").arg(song.start)))},
                         {QStringLiteral("xesam:url"), QString::fromLatin1(FileUri::Of(song.path))}};
    if (!song.title.isEmpty()) metadata.insert(QStringLiteral("xesam:title"), song.title);
    if (!song.artist.isEmpty()) metadata.insert(QStringLiteral("xesam:artist"), QStringList{song.artist});
    if (!song.album.isEmpty()) metadata.insert(QStringLiteral("xesam:album"), song.album);
    if (!song.artFile.isEmpty()) metadata.insert(QStringLiteral("mpris:artUrl"), QString::fromLatin1(FileUri::Of(song.artFile)));
    // The cast fixes the type: int64_t may be `long`, which QVariant treats as different from
    // qlonglong.
    if (song.lengthMicroseconds > 0) metadata.insert(QStringLiteral("mpris:length"), qlonglong(song.lengthMicroseconds));
    return metadata;
}
