/*
 * Orders texts by a spelled-out upper-case key, so that "Äb" becomes "AEB" and sorts between "AD"
 * and "AF". SortByKey builds each key once, sorts the keys with their indexes, then rearranges the
 * texts.
 */
#include "library/sort_by_key.h"

#include "text/simple_upper_case.h"

#include <algorithm>
#include <utility>
#include <vector>

QString SortKey(const QString& text) {
    // Upper-casing comes first, so the switch needs no cases for "ä", "ö", "ü" or "ç".
    const QString upper = SimpleUpperCase::Of(text);
    QString key;
    key.reserve(upper.size() + 8);
    for (const QChar character : upper) {
        switch (character.unicode()) {
            case u'Ä': key += u"AE"; break;
            case u'Ö': key += u"OE"; break;
            case u'Ü': key += u"UE"; break;
            case u'ß': key += u"SS"; break;
            case u'Ç': key += u'C'; break;
            default: key += character;
        }
    }
    return key;
}

void SortByKey(QStringList& texts) {
    std::vector<std::pair<QString, qsizetype>> keyed;
    keyed.reserve(texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) keyed.emplace_back(SortKey(texts[i]), i);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList sorted;
    sorted.reserve(texts.size());
    // Each index occurs once, so no text is moved from twice.
    for (const auto& [key, index] : keyed) sorted << std::move(texts[index]);
    texts = std::move(sorted);
}
