/*
 * Sorts lines by their positions, without regard to case, and leaves the lines themselves
 * untouched. The constructor settles which of two ways Order takes: in the "C" locale it hands
 * byte keys built here to OrderByByteKeys, otherwise it compares QCollator sort keys.
 */
#include "tools/line_collation.h"

#include "library/byte_key_order.h"

#include <algorithm>
#include <numeric>

namespace {

// U+00E4 becomes the bytes 80 01 64 (hex): 0xE4 >> 14 is 0, 0xE4 >> 7 is 1 and the low seven bits
// are 0x64. The order holds only if bytes are compared as unsigned.
void AppendUnit(std::string& key, char16_t unit) {
    if (unit < 0x80) {
        key += static_cast<char>(unit);
        return;
    }
    key += static_cast<char>(0x80 | (unit >> 14));
    key += static_cast<char>((unit >> 7) & 0x7F);
    key += static_cast<char>(unit & 0x7F);
}

// The case-folded UTF-16 units of `line`, written so that byte order is unit
// order: a unit below 0x80 as one byte, any other as three (0x80 plus its top
// two bits, then two groups of seven bits).
void AppendFoldedKey(std::string& key, QStringView line) {
    const qsizetype size = line.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = line[i].unicode();
        if (unit < 0x80) {
            AppendUnit(key, unit >= u'A' && unit <= u'Z' ? unit + 0x20 : unit);
        } else if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(line[i + 1].unicode())) {
            // The increment skips the low half of the pair, which is folded together with the high
            // one; an unpaired surrogate goes to the branch below.
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(unit, line[++i].unicode()));
            AppendUnit(key, QChar::highSurrogate(folded));
            AppendUnit(key, QChar::lowSurrogate(folded));
        } else {
            AppendUnit(key, static_cast<char16_t>(QChar::toCaseFolded(char32_t{unit})));
        }
    }
}

}  // namespace

LineCollation::LineCollation(const QLocale& locale)
    : collator_(locale), plainCodeUnits_(locale.language() == QLocale::C) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

std::vector<uint32_t> LineCollation::Order(const QStringList& lines, bool firstOfEqual) const {
    if (plainCodeUnits_) {
        return OrderByByteKeys(
            static_cast<size_t>(lines.size()), [&](size_t row, std::string& key) { AppendFoldedKey(key, lines[row]); },
            firstOfEqual);
    }
    std::vector<QCollatorSortKey> keys;
    keys.reserve(lines.size());
    for (const QString& line : lines) keys.push_back(collator_.sortKey(line));
    std::vector<uint32_t> order(lines.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return keys[a].compare(keys[b]) < 0; });
    if (firstOfEqual) {
        // Equal lines are neighbours now and, thanks to the stable sort, in input order, so the
        // lowest position stays: "b", "A", "a" give 1, 2, 0 and then 1, 0.
        order.erase(std::unique(order.begin(), order.end(),
                                [&](uint32_t a, uint32_t b) { return keys[a].compare(keys[b]) == 0; }),
                    order.end());
    }
    return order;
}
