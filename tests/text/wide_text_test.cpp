/*
 * Checks literal replacement and splitting of text and the conversion between Windows-1252 bytes
 * and UTF-16.
 */
#include "text/code_page.h"
#include "text/wide_text.h"

#include <gtest/gtest.h>

namespace {

TEST(WideReplaceAll, ReplacesNonOverlappingOccurrencesWithExactCase) {
    struct Case { const char* text; const char* old; const char* replacement; const char* expected; };
    const Case cases[] = {
        {"aaaa", "aa", "b", "bb"},
        {"aaa", "aa", "b", "ba"},
        {"Abc abc", "abc", "x", "Abc x"},
        {"abc", "", "x", "abc"},
        {"", "a", "x", ""},
        {"abab", "ab", "ab", "abab"},
        {"a.mp3 - b.mp3", ".mp3", "", "a - b"},
        {"xx", "x", "xx", "xxxx"},
    };
    // The scan goes on behind the inserted text, so "xx" gives "xxxx" and does not grow for ever;
    // an empty search text changes nothing.
    for (const Case& c : cases) {
        EXPECT_EQ(WideReplaceAll(QString::fromUtf8(c.text), QString::fromUtf8(c.old), QString::fromUtf8(c.replacement)),
                  QString::fromUtf8(c.expected)) << c.text;
    }
}

TEST(WideSplit, KeepsEmptyElements) {
    const std::pair<const char*, QStringList> cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a|b", {"a", "b"}},
        {"a|", {"a", ""}},
        {"|a", {"", "a"}},
        {"a||b", {"a", "", "b"}},
    };
    // n separators give n + 1 elements, so the empty text gives one empty element, not an empty
    // list.
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(WideSplit(QStringLiteral("|"), QString::fromUtf8(text)), expected) << text;
    }
    EXPECT_EQ(WideSplit(QStringLiteral(" - "), QStringLiteral("A - B - C")), (QStringList{"A", "B", "C"}));
}

TEST(CodePage, MapsWindows1252BothWays) {
    EXPECT_EQ(CodePage::UnicodeOf(0x80), u'\u20AC');
    // Windows-1252 assigns nothing to 0x81; mapping it to the control character of equal value
    // lets the loop below get that byte back.
    EXPECT_EQ(CodePage::UnicodeOf(0x81), u'\u0081');
    EXPECT_EQ(CodePage::UnicodeOf(0x9F), u'\u0178');
    EXPECT_EQ(CodePage::UnicodeOf(0xE4), u'ä');
    EXPECT_EQ(CodePage::ToUnicode(QByteArray("\x93Hi\x94")), u"\u201CHi\u201D");
    EXPECT_EQ(CodePage::FromUnicode(u"€äß"), QByteArray("\x80\xE4\xDF"));
    // Characters the code page lacks become '?'.
    EXPECT_EQ(CodePage::FromUnicode(u"Ωx\U0001D11E"), QByteArray("?x??"));
    for (int byte = 0; byte < 256; ++byte) {
        // char may be signed, which would turn 0xE4 into -28.
        EXPECT_EQ(static_cast<unsigned char>(CodePage::ByteOf(CodePage::UnicodeOf(byte))), byte);
    }
}

}  // namespace
