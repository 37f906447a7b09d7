#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <vector>

// Upper case by the simple Unicode mapping, one character to one character.
// A supplementary character keeps its high surrogate when mapped, so every
// text keeps its length and positions in the mapped text are positions in the
// original.
namespace SimpleUpperCase {

// Mapping of every UTF-16 unit; surrogates map to themselves here.
extern const std::array<char16_t, 0x10000> UnitTable;

char16_t LowSurrogateOfUpper(char16_t high, char16_t low);

// The unit at `i` of the upper-cased text. Only a low surrogate looks at the
// unit before it.
inline char16_t UnitAt(const char16_t* text, qsizetype i) {
    const char16_t unit = text[i];
    if ((unit & 0xFC00) == 0xDC00 && i > 0) [[unlikely]] return LowSurrogateOfUpper(text[i - 1], unit);
    return UnitTable[unit];
}

// Whether `term` stands at `start` of `text` (which holds at least
// start + term.size() units): exactly when `caseSensitive`, otherwise in the
// upper-cased text.
inline bool OccursAt(const char16_t* text, qsizetype start, QStringView term, bool caseSensitive) {
    const char16_t* termUnits = term.utf16();
    for (qsizetype i = 0; i < term.size(); ++i) {
        const char16_t unit = caseSensitive ? text[start + i] : UnitAt(text, start + i);
        if (unit != termUnits[i]) return false;
    }
    return true;
}

QString Of(QStringView text);

// The units other than surrogates whose upper case is `upper`.
std::vector<char16_t> UnitsWithUpperCase(char16_t upper);

// First position at or after `from` where `term` occurs in `text`: exactly
// when `caseSensitive`, otherwise in the upper-cased text (`term` must be
// upper-cased already). An empty term occurs at `from`. -1 when it does not
// occur.
qsizetype IndexOf(QStringView text, QStringView term, qsizetype from, bool caseSensitive);

}  // namespace SimpleUpperCase
