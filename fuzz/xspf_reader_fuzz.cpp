// The XSPF reader over any bytes: it either gives entries that each name a
// path, or refuses with a message naming the file.
#include "library/xspf_reader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const auto entries = ParseXspf(bytes, QStringLiteral("/pl"), QStringLiteral("f.xspf"), &error);
    if (!entries) {
        if (!error.startsWith(QStringLiteral("f.xspf: "))) __builtin_trap();
        return 0;
    }
    for (const ForeignPlaylistEntry& entry : *entries) {
        if (entry.path.isEmpty() || entry.seconds < -1) __builtin_trap();
    }
    return 0;
}
