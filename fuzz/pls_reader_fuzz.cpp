// The PLS reader over any bytes: every entry names a path and has a length
// of -1 or more.
#include "library/pls_reader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const ForeignPlaylistEntry& entry : ParsePls(bytes, QStringLiteral("/pl"))) {
        if (entry.path.isEmpty() || entry.seconds < -1) __builtin_trap();
    }
    return 0;
}
