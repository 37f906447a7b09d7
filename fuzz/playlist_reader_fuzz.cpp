// The playlist reader over any file, under both line rules, read in small
// parts on helper threads: it must give the rows of the whole text.
#include "../tests/support/playlist_reference.h"
#include "base/parallel_parts.h"
#include "library/playlist_reader.h"
#include "library/song_store.h"

#include <QCoreApplication>

#include <cstdint>

// The store asks the application for the program's folder.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // The first byte chooses the part size; the rest is the file.
    const qsizetype partBytes = 1 + data[0] % 64;
    const QByteArray file(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const int encoding = DetectEncodingOfBytes(file, file.size());
    QString text;
    const bool invalid = TextCodecs::AppendDecoded(text, QByteArrayView(file).sliced(qMin<qsizetype>(MarkerLength(encoding), file.size())),
                                                   encoding) == TextCodecs::DecodeResult::InvalidUtf7;
    const ForcedParallelParts twoParts(2);
    for (const PlaylistLineBreaks breaks : {PlaylistLineBreaks::MenuRule, PlaylistLineBreaks::DroppedRule}) {
        ByteArrayReader bytes(file);
        SongStore store;
        const PlaylistReadResult result = AppendPlaylistRows(store, bytes, breaks, nullptr, partBytes);
        const TWideSongArray expected = PlaylistRowsOfWholeText(file, breaks);
        if (result != (invalid ? PlaylistReadResult::InvalidUtf7 : PlaylistReadResult::Ok)) __builtin_trap();
        if (store.SongList != expected) __builtin_trap();
    }
    return 0;
}
