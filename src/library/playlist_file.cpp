#include "library/playlist_file.h"

#include "library/playlist_reader.h"
#include "library/song_store.h"
#include "library/store_job.h"
#include "output/picture_output.h"
#include "output/text_file_writer.h"
#include "text/file_errors.h"
#include "text/file_status.h"
#include "text/path_names.h"
#include "text/regular_file.h"
#include "text/text_encoding.h"

#include <algorithm>
#include <vector>

namespace {

// Whether the read succeeded; if not, `error` names the file and the reason.
bool ReadSucceeded(PlaylistReadResult result, const RegularFile& file, QString* error) {
    switch (result) {
    case PlaylistReadResult::Ok: return true;
    case PlaylistReadResult::ReadFailed:
        if (error) *error = FileErrors::CannotRead(file.FileName(), file.Reason());
        return false;
    case PlaylistReadResult::TooLarge:
        if (error) *error = FileErrors::TooLarge(file.FileName());
        return false;
    case PlaylistReadResult::InvalidUtf7: break;
    }
    if (error) *error = FileErrors::CannotRead(file.FileName(), QStringLiteral("Invalid UTF7"));
    return false;
}

bool LoadPlaylist(SongStore& store, const QString& fileName, PlaylistLineBreaks breaks, QString* error, JobProgress* progress) {
    RegularFile file(fileName);
    // The rows hold the text at two bytes a character, with their own
    // records: a playlist of short lines takes about 2.1 times its size
    // (1,000,000 rows of 100 MB: 209 MB). A part as long as its one line
    // is looked at again before it is read (see the reader).
    if (!file.OpenToHold(2.2, error)) return false;
    if (!ReadSucceeded(AppendPlaylistRows(store, file, breaks, progress), file, error)) return false;
    store.FileSources << fileName.left(fileName.lastIndexOf(PathNames::Delimiter) + 1);
    return true;
}

// The units of the row's line, its line break not counted but one more.
qsizetype LineUnits(const TWideSong& song) {
    // Eight fields with one unit each: seven separators and the CR. PlaylistText adds the LF to
    // reserve the exact size.
    qsizetype units = 0;
    for (int field = 0; field < SongFieldCount; ++field) units += song.View(field).size() + 1;
    return units;
}

}  // namespace

QString PlaylistText(SongRows rows) {
    qsizetype size = 0;
    for (const TWideSong& song : rows) size += LineUnits(song) + 1;
    QString text;
    text.reserve(size);
    for (const TWideSong& song : rows) {
        for (int field = 0; field < SongFieldCount; ++field) {
            if (field > 0) text += u'|';
            const qsizetype start = text.size();
            text += song.View(field);
            // No escaping: a "|" inside a field becomes the letter "l".
            std::replace(text.begin() + start, text.end(), QChar(u'|'), QChar(u'l'));
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

QString PlaylistFileName(const QString& chosenName) {
    const bool kept = chosenName.contains(QStringLiteral(".qbl"), Qt::CaseSensitive) || FileStatus::IsStream(chosenName);
    return kept ? chosenName : chosenName + QStringLiteral(".qbl");
}

bool WritePlaylist(SongRows rows, const QString& fileName, const OutputSettings& settings, QString* error,
                   JobProgress* progress) {
    // About a megabyte of text to a piece.
    constexpr qsizetype PieceUnits = qsizetype(1) << 19;
    std::vector<size_t> pieceStarts;
    for (size_t end = 0; end < rows.size();) {
        pieceStarts.push_back(end);
        for (qsizetype units = 0; end < rows.size() && units < PieceUnits; ++end) units += LineUnits(rows[end]);
    }
    pieceStarts.push_back(rows.size());
    const auto rowsOf = [&](size_t piece) { return rows.Part(pieceStarts[piece], pieceStarts[piece + 1] - pieceStarts[piece]); };
    // A picture is drawn of the whole text at once, without progress.
    if (progress && !IsPictureFileName(PlaylistFileName(fileName))) progress->SetTotal(static_cast<int64_t>(rows.size()));
    return WritePlaylistText(
        pieceStarts.size() - 1, [&](size_t piece) { return PlaylistText(rowsOf(piece)); }, fileName, settings, error,
        [&](size_t piece) {
            if (progress) progress->Advance(static_cast<int64_t>(rowsOf(piece).size()));
        });
}

bool WritePlaylistText(size_t pieces, const std::function<QString(size_t piece)>& piece, const QString& fileName,
                       const OutputSettings& settings, QString* error, const std::function<void(size_t piece)>& written) {
    const QString name = PlaylistFileName(fileName);
    if (IsPictureFileName(name)) {
        QString text;
        for (size_t i = 0; i < pieces; ++i) text += piece(i);
        return WriteTextFile(name, text, settings, error);
    }
    TextFileStream file(name, settings);
    if (!file.Open(error)) return false;
    for (size_t i = 0; i < pieces; ++i) {
        if (!file.Write(piece(i), error)) return false;
        if (written) written(i);
    }
    return file.Commit(error);
}

bool ReadPlaylist(SongStore& store, const QString& fileName, QString* error, JobProgress* progress) {
    return LoadPlaylist(store, fileName, PlaylistLineBreaks::MenuRule, error, progress);
}

bool ReadDroppedPlaylist(SongStore& store, const QString& fileName, QString* error, JobProgress* progress) {
    return LoadPlaylist(store, fileName, PlaylistLineBreaks::DroppedRule, error, progress);
}

bool PassPlaylist(const QString& fileName, PlaylistLineBreaks breaks, double heldPerFileByte, const PartPass& pass,
                  QString* error, qsizetype partBytes, const PartBytesPass& bytesPass) {
    RegularFile file(fileName);
    return file.OpenToHold(heldPerFileByte, error) &&
           ReadSucceeded(PassPlaylistParts(file, breaks, pass, partBytes, bytesPass), file, error);
}
