/*
 * Builds the character tables that decide what PCRE2 takes for a word character or white space in
 * a search. The library makes a set for the C locale, and a copy of it is patched here. The first
 * call does this work; later calls return the same pointer.
 */
#include "search/regex_tables.h"

#ifndef PCRE2_CODE_UNIT_WIDTH
#define PCRE2_CODE_UNIT_WIDTH 16
#endif
#include <pcre2.h>

#include <array>
#include <cstring>
#include <new>

#include <locale.h>

namespace {

// PCRE2's table layout: lower case, flipped case, ten class bitmaps of 256
// bits, then one byte of type bits per character.
constexpr size_t CbitsOffset = 512;
constexpr size_t CbitSpace = 0;
constexpr size_t CbitWord = 160;
constexpr size_t CtypesOffset = CbitsOffset + 320;
constexpr size_t TablesLength = CtypesOffset + 256;
constexpr uint8_t CtypeSpace = 0x01;
constexpr uint8_t CtypeWord = 0x10;

constexpr uint8_t GermanLetters[] = {0xE4, 0xF6, 0xFC, 0xDF, 0xC4, 0xD6, 0xDC};  // ä ö ü ß Ä Ö Ü
constexpr uint8_t VerticalTab = 0x0B;

// Eight characters share a byte, lowest bit first: 0xE4 is 228, so byte 28, bit 4.
void SetBit(uint8_t* bitmap, uint8_t character, bool on) {
    const auto bit = static_cast<uint8_t>(1u << (character % 8));
    bitmap[character / 8] = on ? static_cast<uint8_t>(bitmap[character / 8] | bit)
                               : static_cast<uint8_t>(bitmap[character / 8] & ~bit);
}

std::array<uint8_t, TablesLength> BuildTables() {
    // pcre2_maketables reads the calling thread's locale.
    const locale_t cLocale = newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(nullptr));
    const locale_t previous = uselocale(cLocale);
    const uint8_t* made = pcre2_maketables_16(nullptr);
    // The thread's previous locale goes back first, since a locale still in use must not be freed.
    uselocale(previous);
    freelocale(cLocale);
    if (made == nullptr) throw std::bad_alloc();

    std::array<uint8_t, TablesLength> tables{};
    std::memcpy(tables.data(), made, TablesLength);
    pcre2_maketables_free_16(nullptr, made);

    uint8_t* cbits = tables.data() + CbitsOffset;
    uint8_t* ctypes = tables.data() + CtypesOffset;
    // PCRE2 keeps these classes twice, as bitmaps for bracketed classes and as type bits for
    // single characters. Both must change together, or [\w] and \w would disagree.
    for (const uint8_t letter : GermanLetters) {
        SetBit(cbits + CbitWord, letter, true);
        ctypes[letter] |= CtypeWord;
    }
    SetBit(cbits + CbitSpace, VerticalTab, false);
    ctypes[VerticalTab] &= static_cast<uint8_t>(~CtypeSpace);
    return tables;
}

}  // namespace

const uint8_t* SearchRegexTables() {
    static const std::array<uint8_t, TablesLength> tables = BuildTables();
    return tables.data();
}
