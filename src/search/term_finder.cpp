/*
 * Finds a term by scanning the text for one of its units, the anchor, eight positions at a time,
 * and compares the whole term only where the anchor occurs. The constructor picks the anchor by
 * Commonness; a term without a usable one, such as an empty term, goes to SimpleUpperCase::IndexOf
 * instead.
 */
#include "search/term_finder.h"

#include "text/simple_upper_case.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Eight UTF-16 units, compared lane by lane (GCC and Clang vector extension).
using Units8 = uint16_t __attribute__((vector_size(16)));
constexpr qsizetype BlockUnits = 8;

Units8 EveryLane(char16_t unit) { return Units8{unit, unit, unit, unit, unit, unit, unit, unit}; }

// How often a unit stands in playlist text, roughly: letters by their rank
// in English and German text, blanks and digits often, other units seldom.
int Commonness(char16_t unit) {
    constexpr QLatin1StringView LettersByFrequency("ETAOINSRHLDCUMFPGWYBVKXJQZ");
    if (unit >= u'a' && unit <= u'z') unit = char16_t(unit - u'a' + u'A');
    const qsizetype rank = unit < 0x80 ? LettersByFrequency.indexOf(QChar(unit)) : -1;
    // E gives 100 and Z 75, so every letter ranks above other ASCII units at 50.
    if (rank >= 0) return 100 - int(rank);
    if (unit == u' ' || (unit >= u'0' && unit <= u'9')) return 101;
    return unit < 0x80 ? 50 : 0;
}

}  // namespace

TermFinder::TermFinder(const QString& term, bool caseSensitive) : term_(term), caseSensitive_(caseSensitive) {
    int commonness = 0;
    for (qsizetype at = 0; at < term_.size(); ++at) {
        const char16_t unit = term_[at].unicode();
        // Of equally common units the first stays: case-sensitive "jazz" rates 77, 98, 75, 75, so
        // anchor_ becomes 2.
        if (scanByBlocks_ && Commonness(unit) >= commonness) continue;
        const std::vector<char16_t> units = caseSensitive_ ? std::vector<char16_t>{unit} : SimpleUpperCase::UnitsWithUpperCase(unit);
        if (units.empty() || units.size() > anchorUnits_.size() || QChar::isSurrogate(unit)) continue;
        // Spare slots repeat the last unit, two units a and b becoming a, b, b, b, so In can
        // compare all slots without a count.
        for (size_t i = 0; i < anchorUnits_.size(); ++i) anchorUnits_[i] = units[std::min(i, units.size() - 1)];
        anchor_ = at;
        commonness = Commonness(unit);
        scanByBlocks_ = true;
    }
}

qsizetype TermFinder::In(QStringView text, qsizetype from) const {
    if (!scanByBlocks_) return SimpleUpperCase::IndexOf(text, term_, from, caseSensitive_);
    const char16_t* units = text.utf16();
    // Negative when the term is longer than the text; the loop then never runs.
    const qsizetype lastStart = text.size() - term_.size();
    const auto isAnchor = [this](char16_t unit) {
        return unit == anchorUnits_[0] || unit == anchorUnits_[1] || unit == anchorUnits_[2] || unit == anchorUnits_[3];
    };
    const Units8 anchor0 = EveryLane(anchorUnits_[0]);
    const Units8 anchor1 = EveryLane(anchorUnits_[1]);
    const Units8 anchor2 = EveryLane(anchorUnits_[2]);
    const Units8 anchor3 = EveryLane(anchorUnits_[3]);
    // An occurrence at `start` has an anchor unit at start + anchor_.
    for (qsizetype start = std::max<qsizetype>(from, 0); start <= lastStart; ++start) {
        const qsizetype at = start + anchor_;
        // A block is loaded only where eight units remain; nearer the end, units are tested
        // singly.
        if (at + BlockUnits <= text.size()) {
            Units8 block;
            std::memcpy(&block, units + at, sizeof block);
            const Units8 hits = (block == anchor0) | (block == anchor1) | (block == anchor2) | (block == anchor3);
            uint64_t lanes[2];
            std::memcpy(lanes, &hits, sizeof lanes);
            if ((lanes[0] | lanes[1]) == 0) {
                // No anchor in eight units rules out eight starts; the loop's own increment adds
                // the last.
                start += BlockUnits - 1;
                continue;
            }
            // Each lane is 16 bits, the lowest first: a first hit in lane 6 leaves 32 trailing
            // zeros in lanes[1], giving 4 + 2.
            start += lanes[0] != 0 ? __builtin_ctzll(lanes[0]) / 16 : 4 + __builtin_ctzll(lanes[1]) / 16;
            // The jump can pass lastStart, where the term would run beyond the text's end.
            if (start > lastStart) break;
        } else if (!isAnchor(units[at])) {
            continue;
        }
        if (SimpleUpperCase::OccursAt(units, start, term_, caseSensitive_)) return start;
    }
    return -1;
}
