#pragma once

#include <QCollator>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The order of the export's lines: the system locale's collation without
// regard to letter case, with one sort key computed per line.
class LineCollation {
public:
    explicit LineCollation(const QLocale& locale = QLocale::system());

    // Positions of `lines` in collation order; lines that compare equal keep
    // their order. With `firstOfEqual`, only the first of each set of equal
    // lines is listed.
    std::vector<uint32_t> Order(const QStringList& lines, bool firstOfEqual = false) const;

private:
    QCollator collator_;
    // Qt's sort keys ignore the case setting in the "C" locale, where the
    // collator compares the UTF-16 units of the case-folded texts; the key
    // there is the case-folded text.
    bool plainCodeUnits_;
};
