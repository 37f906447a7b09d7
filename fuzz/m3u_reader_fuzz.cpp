// The M3U reader over any bytes, as .m3u and as .m3u8: every entry names a
// path, the two readings find the same entries, and so does a reading of
// the bytes in pieces (of a size the last byte picks), as a file is read.
#include "library/m3u_reader.h"
#include "library/trimmed_line_stream.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ForeignPlaylistEntries asUtf8 = ParseM3u(bytes, QStringLiteral("/pl"), true);
    const ForeignPlaylistEntries asCodePage = ParseM3u(bytes, QStringLiteral("/pl"), false);
    if (asUtf8.size() != asCodePage.size()) __builtin_trap();
    for (const ForeignPlaylistEntry& entry : asUtf8) {
        if (entry.path.isEmpty() || entry.seconds < -1) __builtin_trap();
    }

    const qsizetype pieceBytes = size > 0 ? data[size - 1] % 16 + 1 : 1;
    ForeignPlaylistEntries inPieces;
    M3uReader reader(QStringLiteral("/pl"), false, [&inPieces](ForeignPlaylistEntry&& entry) { inPieces.push_back(std::move(entry)); });
    TrimmedLineStream lines([&reader](QByteArrayView line) { reader.Line(line); });
    for (qsizetype at = 0; at < bytes.size(); at += pieceBytes) lines.Feed(bytes.sliced(at, std::min(pieceBytes, bytes.size() - at)));
    lines.End();
    if (inPieces.size() != asCodePage.size()) __builtin_trap();
    for (size_t k = 0; k < inPieces.size(); ++k) {
        const ForeignPlaylistEntry& a = inPieces[k];
        const ForeignPlaylistEntry& b = asCodePage[k];
        if (a.path != b.path || a.title != b.title || a.seconds != b.seconds) __builtin_trap();
    }
    return 0;
}
