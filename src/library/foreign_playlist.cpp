#include "library/foreign_playlist.h"

#include "library/foreign_entry_path.h"
#include "library/m3u_reader.h"
#include "library/pls_reader.h"
#include "library/song_store.h"
#include "library/store_job.h"
#include "library/trimmed_line_stream.h"
#include "library/xspf_reader.h"
#include "tags/audio_info.h"
#include "text/file_errors.h"
#include "text/file_status.h"
#include "text/language.h"
#include "text/regular_file.h"

#include <QFileInfo>

#include <functional>
#include <utility>

namespace {

// The entries' texts in UTF-16 with their paths, and an XSPF's bytes.
constexpr double HeldPerFileByte = 5;
// What an M3U or PLS is read in: a million lines are some 40 MB.
constexpr qint64 PieceBytes = 1 << 20;

QString Suffix(const QString& fileName) { return QFileInfo(fileName).suffix().toLower(); }

bool IsM3u(const QString& suffix) { return suffix == u"m3u" || suffix == u"m3u8"; }

// Feeds the file's bytes piece by piece to `lines` and ends them, unless
// `stop` says so after a piece. False with `error` when a read fails.
bool FeedLines(RegularFile& file, TrimmedLineStream& lines, QString* error, const std::function<bool()>& stop = {}) {
    QByteArray piece(PieceBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(piece.data(), PieceBytes);
        if (got < 0) {
            if (error) *error = FileErrors::CannotRead(file.FileName(), file.Reason());
            return false;
        }
        if (got == 0) break;
        lines.Feed(QByteArrayView(piece).first(got));
        if (stop && stop()) return true;
    }
    lines.End();
    return true;
}

// The M3U's lines that name an entry, counted before they are read: room
// for the rows at once, as growing by doubling would hold the old rows
// beside twice their room.
std::optional<qsizetype> EntryLines(const QString& fileName, QString* error) {
    RegularFile file(fileName);
    if (!file.OpenToHold(HeldPerFileByte, error)) return std::nullopt;
    qsizetype count = 0;
    bool first = true;
    bool codePage = false;
    TrimmedLineStream lines([&](QByteArrayView line) {
        if (std::exchange(first, false)) line = SkipByteOrderMark(line, codePage);
        count += M3uReader::IsEntryLine(line) ? 1 : 0;
    });
    if (!FeedLines(file, lines, error)) return std::nullopt;
    return count;
}

// Hands each entry of an M3U or PLS to `entry` in order, the file read in
// pieces; `stop` ends the reading after a piece.
bool ReadEntriesInPieces(const QString& fileName, const QString& suffix, const M3uReader::Entry& entry, QString* error, int* remoteSkipped,
                 const std::function<bool()>& stop = {}) {
    RegularFile file(fileName);
    if (!file.OpenToHold(HeldPerFileByte, error)) return false;
    const QString folder = QFileInfo(fileName).absolutePath();
    if (IsM3u(suffix)) {
        M3uReader reader(folder, suffix == u"m3u8", entry, remoteSkipped);
        TrimmedLineStream lines([&reader](QByteArrayView line) { reader.Line(line); });
        return FeedLines(file, lines, error, stop);
    }
    PlsReader reader(folder);
    TrimmedLineStream lines([&reader](QByteArrayView line) { reader.Line(line); });
    if (!FeedLines(file, lines, error)) return false;
    for (ForeignPlaylistEntry& each : reader.Entries(remoteSkipped)) entry(std::move(each));
    return true;
}

}  // namespace

bool IsForeignPlaylist(const QString& fileName) {
    const QString suffix = Suffix(fileName);
    return IsM3u(suffix) || suffix == u"pls" || suffix == u"xspf";
}

std::optional<ForeignPlaylistEntries> ReadForeignPlaylist(const QString& fileName, QString* error, int* remoteSkipped) {
    const QString suffix = Suffix(fileName);
    if (suffix == u"xspf") {
        const std::optional<QByteArray> bytes = ReadRegularFile(fileName, HeldPerFileByte, error);
        if (!bytes) return std::nullopt;
        return ParseXspf(*bytes, QFileInfo(fileName).absolutePath(), fileName, error, remoteSkipped);
    }
    ForeignPlaylistEntries entries;
    const auto collect = [&entries](ForeignPlaylistEntry&& entry) { entries.push_back(std::move(entry)); };
    if (!ReadEntriesInPieces(fileName, suffix, collect, error, remoteSkipped)) return std::nullopt;
    return entries;
}

QString RemoteEntriesSkippedText(const QString& fileName, int count) {
    return Language::IsGerman() ? QStringLiteral("%1: %2 Einträge übersprungen, die Webadressen statt Dateien sind").arg(fileName).arg(count)
                                : QStringLiteral("%1: %2 entries skipped that are web addresses, not files").arg(fileName).arg(count);
}

void AddForeignPlaylistEntry(SongStore& store, const ForeignPlaylistEntry& entry) {
    const bool hasOwnValues = !entry.title.isEmpty() || !entry.artist.isEmpty() || entry.seconds >= 0;
    if (FileStatus::IsFile(entry.path) || !hasOwnValues) {
        store.AddFile(entry.path, false);
        return;
    }
    TAudioInfo info;
    info.Artist = entry.artist;
    info.Title = entry.title;
    info.Album = entry.album;
    info.Track = entry.track;
    info.Seconds = std::max(entry.seconds, 0);
    store.AddFileFromInfo(info, entry.path, false);
}

void AddForeignPlaylistEntries(SongStore& store, ForeignPlaylistEntries entries, JobProgress* progress) {
    if (progress) progress->SetTotal(static_cast<int64_t>(entries.size()));
    // Room for all at once: growing by doubling would hold the old rows and twice their room.
    store.SongList.reserve(store.SongList.size() + entries.size());
    for (ForeignPlaylistEntry& each : entries) {
        const ForeignPlaylistEntry entry = std::exchange(each, {});
        if (progress && progress->CancelRequested()) return;
        if (progress) progress->Advance(1);
        AddForeignPlaylistEntry(store, entry);
    }
}

bool AddForeignPlaylist(SongStore& store, const QString& fileName, QString* error, int* remoteSkipped, JobProgress* progress) {
    const QString suffix = Suffix(fileName);
    if (!IsM3u(suffix)) {
        std::optional<ForeignPlaylistEntries> entries = ReadForeignPlaylist(fileName, error, remoteSkipped);
        if (entries) AddForeignPlaylistEntries(store, std::move(*entries), progress);
        return entries.has_value();
    }
    const std::optional<qsizetype> count = EntryLines(fileName, error);
    if (!count) return false;
    if (progress) progress->SetTotal(*count);
    const size_t rowsBefore = store.SongList.size();
    store.SongList.reserve(rowsBefore + size_t(*count));
    bool cancelled = false;
    const auto add = [&](ForeignPlaylistEntry&& entry) {
        if (cancelled || (progress && progress->CancelRequested())) {
            cancelled = true;
            return;
        }
        if (progress) progress->Advance(1);
        AddForeignPlaylistEntry(store, entry);
    };
    if (ReadEntriesInPieces(fileName, suffix, add, error, remoteSkipped, [&cancelled] { return cancelled; })) return true;
    // Nothing of a file that could not be read to its end.
    store.TruncateSongList(rowsBefore);
    return false;
}
