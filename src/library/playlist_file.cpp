#include "library/playlist_file.h"

#include "library/playlist_reader.h"
#include "library/song_store.h"
#include "output/text_file_writer.h"
#include "text/file_errors.h"
#include "text/path_names.h"
#include "text/regular_file.h"
#include "text/text_encoding.h"

#include <algorithm>

namespace {

bool LoadPlaylist(SongStore& store, const QString& fileName, PlaylistLineBreaks breaks, QString* error) {
    RegularFile file(fileName);
    // The rows hold the text at two bytes a character: at least half the
    // file's bytes, even of a file with four bytes a character.
    if (!file.OpenToHold(0.5, error)) return false;
    switch (AppendPlaylistRows(store, file, breaks)) {
    case PlaylistReadResult::Ok:
        store.FileSources << fileName.left(fileName.lastIndexOf(PathNames::Delimiter) + 1);
        return true;
    case PlaylistReadResult::ReadFailed:
        if (error) *error = FileErrors::CannotRead(fileName, file.Reason());
        return false;
    case PlaylistReadResult::TooLarge:
        if (error) *error = FileErrors::TooLarge(fileName);
        return false;
    case PlaylistReadResult::InvalidUtf7: break;
    }
    if (error) *error = FileErrors::CannotRead(fileName, QStringLiteral("Invalid UTF7"));
    return false;
}

}  // namespace

QString PlaylistText(std::span<const TWideSong> rows) {
    qsizetype size = 0;
    for (const TWideSong& song : rows) {
        for (const QString& field : song) size += field.size() + 1;
        ++size;
    }
    QString text;
    text.reserve(size);
    for (const TWideSong& song : rows) {
        for (int field = 0; field < SongFieldCount; ++field) {
            if (field > 0) text += u'|';
            const qsizetype start = text.size();
            text += song[field];
            // No escaping: a "|" inside a field becomes the letter "l".
            std::replace(text.begin() + start, text.end(), QChar(u'|'), QChar(u'l'));
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

QString PlaylistFileName(const QString& chosenName) {
    return chosenName.contains(QStringLiteral(".qbl"), Qt::CaseSensitive) ? chosenName : chosenName + QStringLiteral(".qbl");
}

bool WritePlaylist(const TWideSongArray& rows, const QString& fileName, const OutputSettings& settings, QString* error) {
    return WriteTextFile(PlaylistFileName(fileName), PlaylistText(rows), settings, error);
}

bool ReadPlaylist(SongStore& store, const QString& fileName, QString* error) {
    return LoadPlaylist(store, fileName, PlaylistLineBreaks::MenuRule, error);
}

bool ReadDroppedPlaylist(SongStore& store, const QString& fileName, QString* error) {
    return LoadPlaylist(store, fileName, PlaylistLineBreaks::DroppedRule, error);
}
