/*
 * Collects playlist entries from PLS lines. Line must get the lines in file order, since the
 * section it is in carries over from one line to the next; it gathers what belongs to the same N
 * under that number, whichever key comes first. Entries then hands the collected entries over, and
 * ParsePls runs both steps on a whole text.
 */
#include "library/pls_reader.h"

#include "library/foreign_entry_path.h"
#include "library/trimmed_line_stream.h"

namespace {

// "File12" -> 12 with `prefix` "file"; -1 when the key is not of that form.
long long NumberAfter(QByteArrayView key, QByteArrayView prefix) {
    // A bare "File" is refused here, as no digits follow the prefix; "File-3" parses but is
    // negative, so it gives -1 too.
    if (key.size() <= prefix.size() || key.first(prefix.size()).compare(prefix, Qt::CaseInsensitive) != 0) return -1;
    bool ok = false;
    const long long number = key.sliced(prefix.size()).toLongLong(&ok);
    return ok && number >= 0 ? number : -1;
}

}  // namespace

void PlsReader::Line(QByteArrayView line) {
    // Done before the section test: a mark in front of "[playlist]" would hide its bracket.
    if (std::exchange(first_, false)) line = SkipByteOrderMark(line, codePage_);
    if (line.startsWith('[')) {
        inPlaylist_ = line.compare("[playlist]", Qt::CaseInsensitive) == 0;
        return;
    }
    const qsizetype equals = line.indexOf('=');
    if (!inPlaylist_ || equals <= 0) return;
    const QByteArrayView key = line.first(equals).trimmed();
    const QByteArrayView value = line.sliced(equals + 1).trimmed();
    if (const long long n = NumberAfter(key, "file"); n >= 0) {
        byNumber_[n].path = ForeignEntryPath(value, playlistFolder_, codePage_);
        if (IsRemoteEntry(value)) remote_.insert(n);
    } else if (const long long n = NumberAfter(key, "title"); n >= 0) {
        byNumber_[n].title = ForeignDisplayText(value, codePage_);
    } else if (const long long n = NumberAfter(key, "length"); n >= 0) {
        bool ok = false;
        const int seconds = value.toInt(&ok);
        // "-5" and "abc" both become -1, unknown.
        byNumber_[n].seconds = ok && seconds >= 0 ? seconds : -1;
    }
}

ForeignPlaylistEntries PlsReader::Entries(int* remoteSkipped) {
    ForeignPlaylistEntries entries;
    // The map yields File2 before File10; a number with only a title or length has no path and is
    // dropped.
    for (auto& [number, entry] : byNumber_) {
        if (!entry.path.isEmpty()) entries.push_back(std::move(entry));
        else if (remoteSkipped && remote_.contains(number)) ++*remoteSkipped;
    }
    byNumber_.clear();
    return entries;
}

ForeignPlaylistEntries ParsePls(QByteArrayView bytes, const QString& playlistFolder, int* remoteSkipped) {
    PlsReader reader(playlistFolder);
    ForEachTrimmedLine(bytes, [&reader](QByteArrayView line) { reader.Line(line); });
    return reader.Entries(remoteSkipped);
}
