#pragma once

#include <QCollator>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

// The order of the export's lines: the system locale's collation without
// regard to letter case, with one sort key computed per line.
class LineCollation {
public:
    explicit LineCollation(const QLocale& locale = QLocale::system());

    // Positions of `lines` in collation order; lines that compare equal keep
    // their order. With `firstOfEqual`, only the first of each set of equal
    // lines is listed.
    std::vector<qsizetype> Order(const QStringList& lines, bool firstOfEqual = false) const;

private:
    template <class Key, class KeyOf, class Compare>
    std::vector<qsizetype> OrderByKeys(const QStringList& lines, bool firstOfEqual, KeyOf keyOf,
                                       Compare compare) const;

    QCollator collator_;
    // Qt's sort keys ignore the case setting in the "C" locale, where the
    // collator compares plain code units; the key there is the case-folded text.
    bool plainCodeUnits_;
};
