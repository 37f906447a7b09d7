/*
 * Turns M3U lines into playlist entries, one line at a time. An #EXTINF line only fills the
 * pending entry; the next path line takes it, resolves the path and hands the entry on. Lines must
 * therefore come in file order.
 */
#include "library/m3u_reader.h"

#include "library/foreign_entry_path.h"
#include "library/trimmed_line_stream.h"

namespace {

// "#EXTINF:123 tvg-id=x,Artist - Title": the length and the display text;
// the artist is split off by the row's name rule later.
void ReadExtInf(QByteArrayView info, bool codePage, ForeignPlaylistEntry& entry) {
    const qsizetype comma = info.indexOf(',');
    const QByteArrayView lengthPart = (comma < 0 ? info : info.first(comma)).trimmed();
    // Stops at the first non-digit, so "123 tvg-id=x" gives 123. A negative, missing or
    // overflowing number ends as -1.
    qsizetype digits = lengthPart.startsWith('-') ? 1 : 0;
    while (digits < lengthPart.size() && lengthPart[digits] >= '0' && lengthPart[digits] <= '9') ++digits;
    bool ok = false;
    const int seconds = lengthPart.first(digits).toInt(&ok);
    entry.seconds = ok && seconds >= 0 ? seconds : -1;
    if (comma >= 0) entry.title = ForeignDisplayText(info.sliced(comma + 1), codePage);
}

}  // namespace

M3uReader::M3uReader(QString playlistFolder, bool utf8, Entry entry, int* remoteSkipped)
    : playlistFolder_(std::move(playlistFolder)), codePage_(!utf8), entry_(std::move(entry)), remoteSkipped_(remoteSkipped) {}

void M3uReader::Line(QByteArrayView line) {
    // Comes before the tests below, as a mark would hide a leading '#'.
    if (std::exchange(first_, false)) line = SkipByteOrderMark(line, codePage_);
    if (line.isEmpty()) return;
    if (line.startsWith('#')) {
        if (line.startsWith("#EXTINF:")) ReadExtInf(line.sliced(8), codePage_, pending_);
        return;
    }
    // Empties the pending entry even when this line is then left out, so a stream's title and
    // length never pass to the next song.
    ForeignPlaylistEntry entry = std::exchange(pending_, {});
    entry.path = ForeignEntryPath(line, playlistFolder_, codePage_);
    if (!entry.path.isEmpty()) entry_(std::move(entry));
    else if (remoteSkipped_ && IsRemoteEntry(line)) ++*remoteSkipped_;
}

ForeignPlaylistEntries ParseM3u(QByteArrayView bytes, const QString& playlistFolder, bool utf8, int* remoteSkipped) {
    ForeignPlaylistEntries entries;
    M3uReader reader(playlistFolder, utf8, [&entries](ForeignPlaylistEntry&& entry) { entries.push_back(std::move(entry)); }, remoteSkipped);
    ForEachTrimmedLine(bytes, [&reader](QByteArrayView line) { reader.Line(line); });
    return entries;
}
