#pragma once

#include "library/playlist_lines.h"
#include "song_printer.h"
#include "text/text_codecs.h"
#include "text/text_encoding.h"

#include <QByteArrayView>

// The rows of a playlist file by the definition: the whole text decoded at
// once, then cut into lines, then each line of eight fields taken. The
// reader, which cuts the bytes into parts for several threads, must agree.
inline TWideSongArray PlaylistRowsOfWholeText(QByteArrayView file, PlaylistLineBreaks breaks) {
    const int encoding = DetectEncodingOfBytes(file, file.size());
    QString text;
    const QByteArrayView body = file.sliced(qMin<qsizetype>(MarkerLength(encoding), file.size()));
    TWideSongArray rows;
    if (TextCodecs::AppendDecoded(text, body, encoding) != TextCodecs::DecodeResult::Ok) return rows;
    ForEachPlaylistLine(text, breaks, [&rows](QStringView line) {
        TWideSong song;
        if (SongFromPlaylistLine(line, song)) rows.push_back(song);
    });
    return rows;
}
