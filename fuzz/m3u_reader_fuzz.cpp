// The M3U reader over any bytes, as .m3u and as .m3u8: every entry names a
// path, and the two readings find the same entries.
#include "library/m3u_reader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ForeignPlaylistEntries asUtf8 = ParseM3u(bytes, QStringLiteral("/pl"), true);
    const ForeignPlaylistEntries asCodePage = ParseM3u(bytes, QStringLiteral("/pl"), false);
    if (asUtf8.size() != asCodePage.size()) __builtin_trap();
    for (const ForeignPlaylistEntry& entry : asUtf8) {
        if (entry.path.isEmpty() || entry.seconds < -1) __builtin_trap();
    }
    return 0;
}
