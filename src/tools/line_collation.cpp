#include "tools/line_collation.h"

#include <algorithm>
#include <numeric>

LineCollation::LineCollation(const QLocale& locale)
    : collator_(locale), plainCodeUnits_(locale.language() == QLocale::C) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

template <class Key, class KeyOf, class Compare>
std::vector<qsizetype> LineCollation::OrderByKeys(const QStringList& lines, bool firstOfEqual, KeyOf keyOf,
                                                  Compare compare) const {
    std::vector<Key> keys;
    keys.reserve(lines.size());
    for (const QString& line : lines) keys.push_back(keyOf(line));
    std::vector<qsizetype> order(lines.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return compare(keys[a], keys[b]) < 0; });
    if (firstOfEqual) {
        const auto last = std::unique(order.begin(), order.end(),
                                      [&](qsizetype a, qsizetype b) { return compare(keys[a], keys[b]) == 0; });
        order.erase(last, order.end());
    }
    return order;
}

std::vector<qsizetype> LineCollation::Order(const QStringList& lines, bool firstOfEqual) const {
    if (plainCodeUnits_) {
        return OrderByKeys<QString>(
            lines, firstOfEqual, [](const QString& line) { return line.toCaseFolded(); },
            [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive); });
    }
    return OrderByKeys<QCollatorSortKey>(
        lines, firstOfEqual, [this](const QString& line) { return collator_.sortKey(line); },
        [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b); });
}
