/*
 * Computes the offset at which the real stream begins behind a leading ID3v2 tag, from nothing
 * more than the tag's ten-byte header.
 */
#include "tags/leading_id3v2.h"

#include "tags/byte_order.h"

int32_t LeadingID3v2Size(const TagSource& source) {
    const QByteArray header = source.ReadAt(0, 10);
    if (header.size() < 10 || !header.startsWith("ID3")) return 0;
    const bool footer = static_cast<unsigned char>(header[5]) & 0x10;
    const int64_t size = int64_t{ByteOrder::SyncSafe32(header.constData() + 6)} + (footer ? 20 : 10);
    return size > source.Size() ? 0 : static_cast<int32_t>(size);
}
