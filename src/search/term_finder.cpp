/*
 * Finds a term by scanning for the units that can begin it and comparing the rest only where one
 * stands. The constructor collects up to four such units; where it cannot, In leaves the whole
 * search to SimpleUpperCase::IndexOf.
 */
#include "search/term_finder.h"

#include "text/simple_upper_case.h"

#include <cstdint>
#include <cstring>

namespace {

// Eight UTF-16 units, compared lane by lane (GCC and Clang vector extension).
using Units8 = uint16_t __attribute__((vector_size(16)));
constexpr qsizetype BlockUnits = 8;

Units8 EveryLane(char16_t unit) { return Units8{unit, unit, unit, unit, unit, unit, unit, unit}; }

}  // namespace

TermFinder::TermFinder(const QString& term, bool caseSensitive) : term_(term), caseSensitive_(caseSensitive) {
    // Leaves the block scan off: front() here and sliced(1) in In both need at least one unit.
    if (term_.isEmpty()) return;
    const char16_t first = term_.front().unicode();
    const std::vector<char16_t> units =
        caseSensitive_ ? std::vector<char16_t>{first} : SimpleUpperCase::UnitsWithUpperCase(first);
    if (units.empty() || units.size() > firstUnits_.size()) return;
    // Two units a, b fill the array as a, b, b, b. A slot left at zero would make NUL units count
    // as hits.
    for (size_t i = 0; i < firstUnits_.size(); ++i) firstUnits_[i] = units[std::min(i, units.size() - 1)];
    scanByBlocks_ = true;
}

qsizetype TermFinder::In(QStringView text, qsizetype from) const {
    if (!scanByBlocks_) return SimpleUpperCase::IndexOf(text, term_, from, caseSensitive_);
    const char16_t* units = text.utf16();
    const qsizetype lastStart = text.size() - term_.size();
    const auto isFirst = [this](char16_t unit) {
        return unit == firstUnits_[0] || unit == firstUnits_[1] || unit == firstUnits_[2] || unit == firstUnits_[3];
    };
    const Units8 first0 = EveryLane(firstUnits_[0]);
    const Units8 first1 = EveryLane(firstUnits_[1]);
    const Units8 first2 = EveryLane(firstUnits_[2]);
    const Units8 first3 = EveryLane(firstUnits_[3]);
    for (qsizetype start = std::max<qsizetype>(from, 0); start <= lastStart; ++start) {
        // A block is loaded only when all eight units lie within the text; nearer the end, units
        // are tested singly.
        if (start + BlockUnits <= text.size()) {
            Units8 block;
            std::memcpy(&block, units + start, sizeof block);
            const Units8 hits = (block == first0) | (block == first1) | (block == first2) | (block == first3);
            uint64_t lanes[2];
            std::memcpy(lanes, &hits, sizeof lanes);
            if ((lanes[0] | lanes[1]) == 0) {
                // Seven here and one from the loop's own step skip the whole block.
                start += BlockUnits - 1;
                continue;
            }
            // A hit sets all 16 bits of its lane, so on a little-endian machine trailing zeros /
            // 16 is the lane within its half. A first hit in lane 5 gives 4 + 16 / 16 = 5. The
            // half is tested first because __builtin_ctzll is undefined for zero.
            start += lanes[0] != 0 ? __builtin_ctzll(lanes[0]) / 16 : 4 + __builtin_ctzll(lanes[1]) / 16;
            // The block may reach past the last place where the whole term still fits.
            if (start > lastStart) break;
        } else if (!isFirst(units[start])) {
            continue;
        }
        if (SimpleUpperCase::OccursAt(units, start + 1, QStringView(term_).sliced(1), caseSensitive_)) return start;
    }
    return -1;
}
