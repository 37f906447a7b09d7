/*
 * Serves reads from an array that stays unchanged, so threads need no lock.
 */
#include "text/offset_reader.h"

#include <algorithm>
#include <cstring>

qint64 ByteArrayReader::ReadAt(char* data, qint64 count, qint64 offset) {
    if (offset < 0 || count < 0) return -1;
    // An offset past the end gives a negative difference, which becomes 0 bytes, not an error.
    const qint64 available = std::clamp<qint64>(bytes_.size() - offset, 0, count);
    if (available > 0) std::memcpy(data, bytes_.constData() + offset, size_t(available));
    return available;
}
