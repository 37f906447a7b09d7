#include "library/playlist_parts.h"

#include "text/text_codecs.h"
#include "text/text_encoding.h"

#include <cstring>

namespace {

// A CR that follows a unit other than CR always ends a line: only the unit
// right after a line-ending CR is skipped.

qsizetype Utf8PartStart(QByteArrayView body, qsizetype from, PlaylistLineBreaks breaks) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(body.data());
    const qsizetype size = body.size();
    const unsigned char target = breaks == PlaylistLineBreaks::DroppedRule ? '\n' : '\r';
    for (qsizetype at = from; at < size;) {
        const auto* found = static_cast<const unsigned char*>(std::memchr(bytes + at, target, size - at));
        if (!found) return -1;
        const qsizetype position = found - bytes;
        // LF is always a line break, whatever comes before it.
        if (breaks == PlaylistLineBreaks::DroppedRule) return position + 1;
        // A byte below 0x80 is a unit of its own; other units may hide a CR.
        const unsigned char previous = bytes[position - 1];
        if (previous < 0x80 && previous != '\r') {
            const qsizetype next = position + 1;
            if (next >= size) return -1;
            const qsizetype length = TextCodecs::Utf8SequenceLength(bytes[next]);
            return next + length <= size ? next + length : -1;
        }
        at = position + 1;
    }
    return -1;
}

struct FixedWidth {
    int width;
    int encoding;

    quint32 ValueAt(const unsigned char* unit) const {
        switch (encoding) {
        case TextEncoding::Utf16LE: return quint32(unit[1]) << 8 | unit[0];
        case TextEncoding::Utf16BE: return quint32(unit[0]) << 8 | unit[1];
        case TextEncoding::Utf32LE: return quint32(unit[3]) << 24 | quint32(unit[2]) << 16 | quint32(unit[1]) << 8 | unit[0];
        case TextEncoding::Utf32BE: return quint32(unit[0]) << 24 | quint32(unit[1]) << 16 | quint32(unit[2]) << 8 | unit[3];
        default: return unit[0];  // the code page maps CR and LF to themselves only
        }
    }
    // A UTF-32 value above U+FFFF becomes two UTF-16 units.
    bool IsSingleUnit(quint32 value) const { return width != 4 || value <= 0xFFFF || value > 0x10FFFF; }
};

qsizetype FixedWidthPartStart(QByteArrayView body, qsizetype from, const FixedWidth& code, PlaylistLineBreaks breaks) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(body.data());
    const qsizetype width = code.width;
    const qsizetype size = body.size() - body.size() % width;
    for (qsizetype at = (from + width - 1) / width * width; at < size; at += width) {
        const quint32 value = code.ValueAt(bytes + at);
        if (breaks == PlaylistLineBreaks::DroppedRule) {
            if (value == '\n') return at + width;
            continue;
        }
        if (value != '\r' || at < width || code.ValueAt(bytes + at - width) == '\r') continue;
        const qsizetype next = at + width;
        if (next >= size) return -1;
        if (code.IsSingleUnit(code.ValueAt(bytes + next))) return next + width;
    }
    return -1;
}

}  // namespace

qsizetype NextPartStart(QByteArrayView body, qsizetype from, int encoding, PlaylistLineBreaks breaks) {
    switch (encoding) {
    case TextEncoding::Utf8: return Utf8PartStart(body, from, breaks);
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: return FixedWidthPartStart(body, from, {2, encoding}, breaks);
    case TextEncoding::Utf32LE:
    case TextEncoding::Utf32BE: return FixedWidthPartStart(body, from, {4, encoding}, breaks);
    case TextEncoding::Ansi: return FixedWidthPartStart(body, from, {1, encoding}, breaks);
    default: return -1;  // UTF-7 runs may hide a CR
    }
}
