/*
 * Checks that Order returns line positions sorted without regard to letter case, with equal lines
 * in input order. A true second argument leaves out later equals, and InOrder turns the positions
 * back into readable lines.
 */
#include "tools/line_collation.h"

#include <gtest/gtest.h>

namespace {

QStringList InOrder(const QStringList& lines, const std::vector<uint32_t>& order) {
    QStringList ordered;
    for (const uint32_t position : order) ordered << lines[position];
    return ordered;
}

TEST(LineCollation, IgnoresLetterCaseAndKeepsTheOrderOfEqualLines) {
    struct Case { QLocale locale; QStringList lines; QStringList sorted; QStringList firstOfEqual; };
    // Folded letters give "_" (0x5F) before "a" (0x61) in the first row; unfolded, "A" (0x41)
    // would come before it.
    const Case cases[] = {
        // The "C" locale compares code units of the case-folded lines.
        {QLocale::c(), {"b", "A", "a", "B", "_", u"é"_qs}, {"_", "A", "a", "b", "B", u"é"_qs}, {"_", "A", "b", u"é"_qs}},
        {QLocale(QLocale::German, QLocale::Germany),
         {"Zebra", u"ärger"_qs, "Apfel", "ABBA", "abba"},
         {"ABBA", "abba", "Apfel", u"ärger"_qs, "Zebra"},
         {"ABBA", "Apfel", u"ärger"_qs, "Zebra"}},
    };
    for (const Case& c : cases) {
        const LineCollation collation(c.locale);
        EXPECT_EQ(InOrder(c.lines, collation.Order(c.lines)), c.sorted) << c.locale.name().toStdString();
        EXPECT_EQ(InOrder(c.lines, collation.Order(c.lines, true)), c.firstOfEqual) << c.locale.name().toStdString();
    }
}

}  // namespace
