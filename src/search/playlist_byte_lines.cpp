#include "search/playlist_byte_lines.h"

#include "library/playlist_byte_total.h"
#include "text/code_page.h"
#include "text/simple_upper_case.h"
#include "text/text_codecs.h"
#include "text/text_encoding.h"

#include <algorithm>
#include <functional>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// The characters of the plane beyond ASCII, not surrogates, whose upper case
// is ASCII (such as U+0131 and U+017F), with that upper case.
struct Lookalike {
    char16_t unit;
    char16_t upper;
};

const std::vector<Lookalike>& UnitsUpperCasedToAscii() {
    static const std::vector<Lookalike> units = [] {
        std::vector<Lookalike> found;
        for (char32_t unit = 0x80; unit < 0x10000; ++unit) {
            if (QChar::isSurrogate(unit)) continue;
            const char16_t upper = SimpleUpperCase::UnitTable[unit];
            if (upper < 0x80) found.push_back({char16_t(unit), upper});
        }
        return found;
    }();
    return units;
}

// Sixteen bytes compared lane by lane (GCC and Clang vector extension).
using Bytes16 = unsigned char __attribute__((vector_size(16)));
constexpr qsizetype BlockBytes = 16;

Bytes16 EveryLane(unsigned char byte) {
    Bytes16 lanes;
    std::memset(&lanes, byte, sizeof lanes);
    return lanes;
}

// Whether valid UTF-8 bytes are what the program's encoder writes for the
// text they decode to: no lead of F0 and above, no three bytes for a unit
// below U+0800 (the sequences for ASCII are refused before).
bool IsOwnUtf8(QByteArrayView bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        if (data[at] >= 0xF0 || (data[at] == 0xE0 && at + 1 < bytes.size() && data[at + 1] < 0xA0)) return false;
    }
    return true;
}

bool IsBreak(char byte, bool dropped) { return byte == '\r' || (dropped && byte == '\n'); }

// Where the line holding `at` ends and starts; by the menu's rule only a CR
// breaks, looked for by the C library.
const char* LineEnd(const char* at, const char* last, bool dropped) {
    if (dropped) return std::find_if(at, last, [](char byte) { return IsBreak(byte, true); });
    const void* cr = std::memchr(at, '\r', size_t(last - at));
    return cr ? static_cast<const char*>(cr) : last;
}

const char* LineStart(const char* first, const char* at, bool dropped) {
    if (dropped) {
        const auto isBreak = [](char byte) { return IsBreak(byte, true); };
        return std::find_if(std::make_reverse_iterator(at), std::make_reverse_iterator(first), isBreak).base();
    }
    const void* cr = memrchr(first, '\r', size_t(at - first));
    return cr ? static_cast<const char*>(cr) + 1 : first;
}

}  // namespace

bool PlaylistByteLines::Takes(QStringView term) {
    return !term.isEmpty() && std::all_of(term.begin(), term.end(), [](QChar unit) { return unit.unicode() < 0x80; });
}

PlaylistByteLines::PlaylistByteLines(QStringView term, bool caseSensitive)
    : term_(term.toLatin1()), caseSensitive_(caseSensitive) {
    // A letter without case counts is compared without the bit that makes it small.
    for (const char byte : term_) masks_.push_back(!caseSensitive_ && byte >= 'A' && byte <= 'Z' ? char(0xDF) : char(0xFF));
    const auto inTerm = [&](char16_t unit) { return unit < 0x80 && term_.contains(char(unit)); };
    if (!caseSensitive_) {
        for (const Lookalike& lookalike : UnitsUpperCasedToAscii()) {
            if (!inTerm(lookalike.upper)) continue;
            QByteArray bytes;
            TextCodecs::AppendEncoded(bytes, QStringView(&lookalike.unit, 1), TextEncoding::Utf8);
            utf8Lookalikes_.push_back(bytes);
        }
    }
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const char16_t unit = CodePage::UnicodeOf(static_cast<unsigned char>(byte));
        if (inTerm(caseSensitive_ ? unit : SimpleUpperCase::UnitTable[unit])) codePageLookalikes_.push_back(QByteArray(1, char(byte)));
    }
}

qsizetype PlaylistByteLines::Find(QByteArrayView bytes, qsizetype from) const {
    const qsizetype size = term_.size();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype lastStart = bytes.size() - size;
    const auto occursAt = [&](qsizetype start) {
        for (qsizetype at = 0; at < size; ++at) {
            if ((data[start + at] & static_cast<unsigned char>(masks_[at])) != static_cast<unsigned char>(term_[at])) return false;
        }
        return true;
    };
    // Sixteen places at once where the term's first and last byte stand.
    const Bytes16 firstMask = EveryLane(static_cast<unsigned char>(masks_.front())), firstByte = EveryLane(static_cast<unsigned char>(term_.front()));
    const Bytes16 lastMask = EveryLane(static_cast<unsigned char>(masks_.back())), lastByte = EveryLane(static_cast<unsigned char>(term_.back()));
    qsizetype start = from;
    for (; start + BlockBytes - 1 <= lastStart; start += BlockBytes) {
        Bytes16 firsts, lasts;
        std::memcpy(&firsts, data + start, sizeof firsts);
        std::memcpy(&lasts, data + start + size - 1, sizeof lasts);
        const auto hits = ((firsts & firstMask) == firstByte) & ((lasts & lastMask) == lastByte);
        uint64_t halves[2];
        std::memcpy(halves, &hits, sizeof halves);
        // Each hit is a lane of eight set bits, taken from the lowest.
        for (int half = 0; half < 2; ++half) {
            for (uint64_t left = halves[half]; left != 0;) {
                const int lane = std::countr_zero(left) / 8;
                if (occursAt(start + 8 * half + lane)) return start + 8 * half + lane;
                left &= ~(uint64_t(0xFF) << (8 * lane));
            }
        }
    }
    for (; start <= lastStart; ++start) {
        if (occursAt(start)) return start;
    }
    return -1;
}

bool PlaylistByteLines::ForEach(QByteArrayView bytes, int encoding, PlaylistLineBreaks breaks,
                                const std::function<void(QStringView line, QByteArrayView utf8)>& line) const {
    if (!CountsPlaylistBytes(encoding) || !TotalOfPlaylistBytes(bytes, encoding, breaks)) return false;
    const std::vector<QByteArray>& lookalikes = encoding == TextEncoding::Utf8 ? utf8Lookalikes_ : codePageLookalikes_;
    for (const QByteArray& lookalike : lookalikes) {
        if (bytes.contains(lookalike)) return false;
    }
    const bool dropped = breaks == PlaylistLineBreaks::DroppedRule;
    const char* const data = bytes.data();
    const char* const last = data + bytes.size();
    QString decoded;
    for (qsizetype from = 0;;) {
        const qsizetype hit = Find(bytes, from);
        if (hit < 0) break;
        const char* const end = LineEnd(data + hit, last, dropped);
        const char* const start = LineStart(data, data + hit, dropped);
        // By the menu's rule the unit after a CR belongs to no line: the
        // bytes are decoded from it, and it is dropped.
        const bool skipsUnit = !dropped && start != data;
        decoded.resize(0);
        TextCodecs::AppendDecoded(decoded, QByteArrayView(start, end), encoding);
        // Each unit of the program's UTF-8 is a sequence of its own.
        const QByteArrayView lineBytes(skipsUnit ? start + TextCodecs::Utf8SequenceLength(*start) : start, end);
        const bool ownUtf8 = encoding == TextEncoding::Utf8 && IsOwnUtf8(lineBytes);
        line(QStringView(decoded).sliced(skipsUnit ? 1 : 0), ownUtf8 ? lineBytes : QByteArrayView());
        if (end == last) break;
        from = end + 1 - data;
    }
    return true;
}
