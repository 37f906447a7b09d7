#include "library/foreign_playlist.h"

#include "library/m3u_reader.h"
#include "library/pls_reader.h"
#include "library/song_store.h"
#include "library/store_job.h"
#include "library/xspf_reader.h"
#include "tags/audio_info.h"
#include "text/file_status.h"
#include "text/language.h"
#include "text/regular_file.h"

#include <QFileInfo>

#include <utility>

namespace {

// The file's bytes, then the entries' texts in UTF-16 with their paths.
constexpr double HeldPerFileByte = 5;

QString Suffix(const QString& fileName) { return QFileInfo(fileName).suffix().toLower(); }

}  // namespace

bool IsForeignPlaylist(const QString& fileName) {
    const QString suffix = Suffix(fileName);
    return suffix == u"m3u" || suffix == u"m3u8" || suffix == u"pls" || suffix == u"xspf";
}

std::optional<ForeignPlaylistEntries> ReadForeignPlaylist(const QString& fileName, QString* error, int* remoteSkipped) {
    const std::optional<QByteArray> bytes = ReadRegularFile(fileName, HeldPerFileByte, error);
    if (!bytes) return std::nullopt;
    const QString folder = QFileInfo(fileName).absolutePath();
    const QString suffix = Suffix(fileName);
    if (suffix == u"xspf") return ParseXspf(*bytes, folder, fileName, error, remoteSkipped);
    if (suffix == u"pls") return ParsePls(*bytes, folder, remoteSkipped);
    return ParseM3u(*bytes, folder, suffix == u"m3u8", remoteSkipped);
}

QString RemoteEntriesSkippedText(const QString& fileName, int count) {
    return Language::IsGerman() ? QStringLiteral("%1: %2 Einträge übersprungen, die Webadressen statt Dateien sind").arg(fileName).arg(count)
                                : QStringLiteral("%1: %2 entries skipped that are web addresses, not files").arg(fileName).arg(count);
}

void AddForeignPlaylistEntries(SongStore& store, ForeignPlaylistEntries entries, JobProgress* progress) {
    if (progress) progress->SetTotal(static_cast<int64_t>(entries.size()));
    // Room for all at once: growing by doubling would hold the old rows and twice their room.
    store.SongList.reserve(store.SongList.size() + entries.size());
    for (ForeignPlaylistEntry& each : entries) {
        const ForeignPlaylistEntry entry = std::exchange(each, {});
        if (progress && progress->CancelRequested()) return;
        if (progress) progress->Advance(1);
        const bool hasOwnValues = !entry.title.isEmpty() || !entry.artist.isEmpty() || entry.seconds >= 0;
        if (FileStatus::IsFile(entry.path) || !hasOwnValues) {
            store.AddFile(entry.path, false);
            continue;
        }
        TAudioInfo info;
        info.Artist = entry.artist;
        info.Title = entry.title;
        info.Album = entry.album;
        info.Track = entry.track;
        info.Seconds = std::max(entry.seconds, 0);
        store.AddFileFromInfo(info, entry.path, false);
    }
}
