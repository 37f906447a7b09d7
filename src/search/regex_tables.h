#pragma once

#include <cstdint>

// PCRE2 character tables of the search: the "C" locale's, with the German
// letters ä ö ü ß Ä Ö Ü as word characters (\w, \b) and vertical tab taken
// out of the white space (\s), which is then blank, tab, LF, CR and form
// feed. Case folding stays A-Z/a-z. Built once; lives until the program ends.
const uint8_t* SearchRegexTables();
