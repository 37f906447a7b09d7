#include "library/playlist_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

void ForEachPlaylistLine(QStringView text, PlaylistLineBreaks breaks, const std::function<void(QStringView)>& line) {
    const qsizetype size = text.size();
    qsizetype start = 0;
    if (breaks == PlaylistLineBreaks::MenuRule) {
        // With "a\rbc\r" the lines are "a" and "c": the "b" after the CR is skipped.
        while (start < size) {
            const qsizetype cr = text.indexOf(u'\r', start);
            if (cr < 0) break;
            line(text.sliced(start, cr - start));
            start = cr + 2;
        }
    } else {
        const char16_t* units = reinterpret_cast<const char16_t*>(text.data());
        qsizetype i = 0;
        while (i < size) {
            const char16_t unit = units[i];
            if (unit != u'\r' && unit != u'\n') {
                ++i;
                continue;
            }
            line(text.sliced(start, i - start));
            // CR LF counts as one break; taken apart it would give an extra empty line.
            i += (unit == u'\r' && i + 1 < size && units[i + 1] == u'\n') ? 2 : 1;
            start = i;
        }
    }
    // A CR at the very end under MenuRule puts `start` at size + 1, so this test also guards the
    // slice.
    if (start < size) line(text.sliced(start));
}

bool PlaylistLineFields(QStringView line, PlaylistFields& fields) {
    qsizetype from = 0;
    for (int field = 0; field < SongFieldCount - 1; ++field) {
        const qsizetype separator = line.indexOf(u'|', from);
        if (separator < 0) return false;
        fields[field] = line.sliced(from, separator - from);
        from = separator + 1;
    }
    if (line.indexOf(u'|', from) >= 0) return false;
    fields[SongFieldCount - 1] = line.sliced(from);
    return true;
}

namespace {

// Eight UTF-16 units, compared lane by lane (GCC and Clang vector extension).
using Units8 = uint16_t __attribute__((vector_size(16)));
constexpr qsizetype BlockUnits = 8;

constexpr Units8 EveryLane(char16_t unit) { return Units8{unit, unit, unit, unit, unit, unit, unit, unit}; }

}  // namespace

void ForEachPlaylistRow(QStringView text, PlaylistLineBreaks breaks,
                        const std::function<void(QStringView line, const PlaylistFields& fields)>& row) {
    // The lines and their fields in one pass, eight units at a time, as
    // ForEachPlaylistLine and PlaylistLineFields cut them: a search call per
    // line and per field would cost more than the scan itself.
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    const bool dropped = breaks == PlaylistLineBreaks::DroppedRule;
    PlaylistFields fields;
    qsizetype lineStart = 0;
    qsizetype fieldStart = 0;
    int separators = 0;
    const auto endLine = [&](qsizetype end) {
        if (separators == SongFieldCount - 1) {
            fields[SongFieldCount - 1] = text.sliced(fieldStart, end - fieldStart);
            row(text.sliced(lineStart, end - lineStart), fields);
        }
        separators = 0;
    };
    // A "|", a CR, or by the dropped rule an LF.
    const auto mark = [&](qsizetype at) {
        // The unit after a CR that the menu's rule skips belongs to no line.
        if (at < lineStart) return;
        const char16_t unit = units[at];
        if (unit == u'|') {
            if (separators < SongFieldCount - 1) fields[separators] = text.sliced(fieldStart, at - fieldStart);
            separators = std::min(separators + 1, SongFieldCount);
            fieldStart = at + 1;
            return;
        }
        endLine(at);
        const bool crLf = unit == u'\r' && at + 1 < size && units[at + 1] == u'\n';
        lineStart = at + (dropped ? (crLf ? 2 : 1) : 2);
        fieldStart = lineStart;
    };
    const Units8 bars = EveryLane(u'|');
    const Units8 crs = EveryLane(u'\r');
    // An LF marks nothing by the menu's rule.
    const Units8 lfs = EveryLane(dropped ? u'\n' : u'\r');
    qsizetype at = 0;
    for (; at + BlockUnits <= size; at += BlockUnits) {
        Units8 block;
        std::memcpy(&block, units + at, sizeof block);
        const Units8 hits = (block == bars) | (block == crs) | (block == lfs);
        uint64_t lanes[2];
        std::memcpy(lanes, &hits, sizeof lanes);
        // Each hit is a lane of sixteen set bits, taken from the lowest.
        for (int half = 0; half < 2; ++half) {
            for (uint64_t left = lanes[half]; left != 0;) {
                const int lane = __builtin_ctzll(left) / 16;
                mark(at + 4 * half + lane);
                left &= ~(uint64_t(0xFFFF) << (16 * lane));
            }
        }
    }
    for (; at < size; ++at) {
        const char16_t unit = units[at];
        if (unit == u'|' || unit == u'\r' || (dropped && unit == u'\n')) mark(at);
    }
    if (lineStart < size) endLine(size);
}

bool SongFromPlaylistLine(QStringView line, TWideSong& song) {
    PlaylistFields fields;
    if (!PlaylistLineFields(line, fields)) return false;
    std::array<QString, SongFieldCount> texts;
    for (int field = 0; field < SongFieldCount; ++field) texts[field] = fields[field].toString();
    song = TWideSong(texts);
    return true;
}
