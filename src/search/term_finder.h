#pragma once

#include <QString>
#include <QStringView>

#include <array>

// A term prepared for many searches: the units that can stand at one place of
// an occurrence (the term's rarest letter, so fewest places are tried) are
// looked for eight at a time, and only there is the whole term compared.
class TermFinder {
public:
    // `term` must be upper-cased already unless case counts.
    TermFinder(const QString& term, bool caseSensitive);

    // As SimpleUpperCase::IndexOf with this term.
    qsizetype In(QStringView text, qsizetype from = 0) const;
    qsizetype Size() const { return term_.size(); }
    const QString& Term() const { return term_; }
    bool CaseSensitive() const { return caseSensitive_; }

private:
    QString term_;
    bool caseSensitive_;
    // The units whose upper case is the term's unit at `anchor_`, repeated
    // to fill. No unit of the term has four or fewer of them that are not
    // surrogates (whose upper case depends on the unit before): no scan.
    std::array<char16_t, 4> anchorUnits_{};
    qsizetype anchor_ = 0;
    bool scanByBlocks_ = false;
};
