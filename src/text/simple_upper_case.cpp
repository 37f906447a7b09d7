/*
 * Answers upper-casing, searching and reverse lookup from one table with an entry for each of the
 * 65536 UTF-16 units. The table is filled during static initialization, so static initializers
 * elsewhere must not rely on it. Low surrogates are the exception to plain lookup:
 * LowSurrogateOfUpper maps them together with the unit before them.
 */
#include "text/simple_upper_case.h"

#include <QChar>

#include <algorithm>
#include <utility>

namespace SimpleUpperCase {

namespace {

bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xE000; }

std::array<char16_t, 0x10000> BuildUnitTable() {
    std::array<char16_t, 0x10000> table{};
    for (char32_t unit = 0; unit < 0x10000; ++unit) {
        table[unit] = static_cast<char16_t>(IsSurrogate(unit) ? unit : QChar::toUpper(unit));
    }
    return table;
}

// (upper case, unit) for every unit that the mapping changes, by upper case.
const std::vector<std::pair<char16_t, char16_t>>& ChangedUnits() {
    // Built at the first call, because it reads UnitTable, which is defined further down and
    // filled later.
    static const std::vector<std::pair<char16_t, char16_t>> changed = [] {
        std::vector<std::pair<char16_t, char16_t>> pairs;
        for (char32_t unit = 0; unit < 0x10000; ++unit) {
            if (UnitTable[unit] != unit) pairs.emplace_back(UnitTable[unit], static_cast<char16_t>(unit));
        }
        std::sort(pairs.begin(), pairs.end());
        return pairs;
    }();
    return changed;
}

}  // namespace

const std::array<char16_t, 0x10000> UnitTable = BuildUnitTable();

char16_t LowSurrogateOfUpper(char16_t high, char16_t low) {
    if (!QChar::isHighSurrogate(high)) return low;
    // U+10428 is D801 DC28 and its upper case U+10400 is D801 DC00, so DC28 becomes DC00.
    return QChar::lowSurrogate(QChar::toUpper(QChar::surrogateToUcs4(high, low)));
}

QString Of(QStringView text) {
    QString upper(text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(upper.data());
    for (qsizetype i = 0; i < text.size(); ++i) out[i] = UnitAt(text.utf16(), i);
    return upper;
}

std::vector<char16_t> UnitsWithUpperCase(char16_t upper) {
    std::vector<char16_t> units;
    if (IsSurrogate(upper)) return units;
    // For 'S' the result is 'S', 's' and U+017F; for 's' it is empty, as no unit has 's' as its
    // upper case.
    if (UnitTable[upper] == upper) units.push_back(upper);
    const auto& changed = ChangedUnits();
    // Zero is the smallest second value, so this finds the first pair of the group.
    const auto first = std::lower_bound(changed.begin(), changed.end(), std::pair<char16_t, char16_t>(upper, 0));
    for (auto it = first; it != changed.end() && it->first == upper; ++it) units.push_back(it->second);
    return units;
}

qsizetype IndexOf(QStringView text, QStringView term, qsizetype from, bool caseSensitive) {
    if (from < 0) from = 0;
    if (term.isEmpty()) return from <= text.size() ? from : -1;
    // A term longer than the text makes the bound negative, and the loop never runs.
    for (qsizetype start = from; start <= text.size() - term.size(); ++start) {
        if (OccursAt(text.utf16(), start, term, caseSensitive)) return start;
    }
    return -1;
}

}  // namespace SimpleUpperCase
