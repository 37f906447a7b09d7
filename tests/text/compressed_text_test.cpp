/*
 * Packs texts with CompressedText::Of and unpacks them with Text, expecting the same UTF-16 units
 * back even for unpaired surrogates and NUL characters, and checks that repetitive text shrinks.
 */
#include "text/compressed_text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(CompressedText, EveryTextComesBackUnitForUnit) {
    const char16_t loneHigh[] = {u'a', 0xD83D, u'b'};
    const char16_t loneLow[] = {0xDE00, u'x'};
    // Holds NULs inside and at the end, so its length of 4 is passed explicitly below.
    const char16_t withNul[] = {u'a', 0, u'b', 0};
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"empty", QString()},
        {"one character", QStringLiteral("x")},
        {"German and English export lines", QStringLiteral("1. Die Ärzte - Schrei nach Liebe\r\n2. Öl & Straße - Über\r\n3. Abba - Waterloo\r\n")},
        {"a pair of surrogates", QStringLiteral("\U0001F600 \U00010348")},
        {"an unpaired high surrogate", QString(reinterpret_cast<const QChar*>(loneHigh), 3)},
        {"an unpaired low surrogate", QString(reinterpret_cast<const QChar*>(loneLow), 2)},
        {"NUL characters", QString(reinterpret_cast<const QChar*>(withNul), 4)},
        {"thirty thousand lines", QStringLiteral("Orchüqu - (Remix) dream Part 2 baby\r\n").repeated(30'000)},
    };
    for (const auto& c : cases) {
        const std::optional<CompressedText> packed = CompressedText::Of(c.text);
        ASSERT_TRUE(packed) << c.what;
        const QString back = packed->Text();
        // The sizes must agree first, or the comparison below could read past the shorter text.
        ASSERT_EQ(back.size(), c.text.size()) << c.what;
        EXPECT_EQ(0, std::memcmp(back.utf16(), c.text.utf16(), size_t(back.size()) * 2)) << c.what;
    }
    const QString lines = QStringLiteral("Orchüqu - (Remix) dream Part 2 baby\r\n").repeated(30'000);
    // 30,000 lines of 37 units make 1,110,000 units, so the packed size must stay below 111,000.
    EXPECT_LT(CompressedText::Of(lines)->CompressedBytes(), lines.size() / 10) << "held compactly";
}

}  // namespace
