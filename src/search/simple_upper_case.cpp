/*
 * Upper-cases UTF-16 text unit by unit, so the result has the length and positions of its source,
 * and searches text under that mapping. A table built once holds the upper case of single units,
 * while the low half of a surrogate pair is worked out from both halves. IndexOf chooses the
 * mapping and Find compares. The term itself is compared as given, so without case sensitivity it
 * must be upper-cased beforehand.
 */
#include "search/simple_upper_case.h"

#include <QChar>

namespace SimpleUpperCase {

namespace {

std::array<char16_t, 0x10000> BuildUnitTable() {
    std::array<char16_t, 0x10000> table{};
    for (char32_t unit = 0; unit < 0x10000; ++unit) {
        const bool surrogate = unit >= 0xD800 && unit < 0xE000;
        table[unit] = static_cast<char16_t>(surrogate ? unit : QChar::toUpper(unit));
    }
    return table;
}

// `unitOf` maps the unit at a position of the text; the search compares the
// mapped text with `term` unit by unit.
template <class UnitOf>
qsizetype Find(QStringView text, QStringView term, qsizetype from, UnitOf unitOf) {
    const qsizetype termLength = term.size();
    // Negative when the term is longer than the text; the loop then never runs and the result is
    // -1.
    const qsizetype last = text.size() - termLength;
    if (from < 0) from = 0;
    // An empty term matches at `from`, even at the text's end: in "ab", 2 gives 2 and 3 gives -1.
    if (termLength == 0) return from <= text.size() ? from : -1;
    const char16_t* units = text.utf16();
    const char16_t* termUnits = term.utf16();
    const char16_t first = termUnits[0];
    for (qsizetype start = from; start <= last; ++start) {
        if (unitOf(units, start) != first) continue;
        qsizetype matched = 1;
        while (matched < termLength && unitOf(units, start + matched) == termUnits[matched]) ++matched;
        if (matched == termLength) return start;
    }
    return -1;
}

}  // namespace

const std::array<char16_t, 0x10000> UnitTable = BuildUnitTable();

char16_t LowSurrogateOfUpper(char16_t high, char16_t low) {
    if (!QChar::isHighSurrogate(high)) return low;
    // D801 DC28 is U+10428; its upper case U+10400 is D801 DC00, so DC00 is returned.
    return QChar::lowSurrogate(QChar::toUpper(QChar::surrogateToUcs4(high, low)));
}

QString Of(QStringView text) {
    QString upper(text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(upper.data());
    for (qsizetype i = 0; i < text.size(); ++i) out[i] = UnitAt(text.utf16(), i);
    return upper;
}

qsizetype IndexOf(QStringView text, QStringView term, qsizetype from, bool caseSensitive) {
    if (caseSensitive) return Find(text, term, from, [](const char16_t* units, qsizetype i) { return units[i]; });
    return Find(text, term, from, [](const char16_t* units, qsizetype i) { return UnitAt(units, i); });
}

}  // namespace SimpleUpperCase
