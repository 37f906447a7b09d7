#pragma once

#include <QString>
#include <QStringView>

#include <array>

// A term prepared for many searches: the units that can begin an occurrence
// are looked for eight at a time, and only there is the rest compared.
class TermFinder {
public:
    // `term` must be upper-cased already unless case counts.
    TermFinder(const QString& term, bool caseSensitive);

    // As SimpleUpperCase::IndexOf with this term.
    qsizetype In(QStringView text, qsizetype from = 0) const;
    qsizetype Size() const { return term_.size(); }

private:
    QString term_;
    bool caseSensitive_;
    // The units whose upper case is the term's first unit, repeated to fill;
    // empty when there are more than four of them, or when the first unit is
    // a low surrogate (whose upper case depends on the unit before).
    std::array<char16_t, 4> firstUnits_{};
    bool scanByBlocks_ = false;
};
