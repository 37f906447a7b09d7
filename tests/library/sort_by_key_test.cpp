/*
 * Checks the key that SortKey makes of a text, then that SortByKey orders a list in place by such
 * keys and is stable.
 */
#include "library/sort_by_key.h"

#include <gtest/gtest.h>

namespace {

TEST(SortKey, UpperCaseWithUmlautsSpelledOut) {
    struct Case { const char16_t* text; const char16_t* key; };
    const Case cases[] = {
        {u"/music/a.mp3", u"/MUSIC/A.MP3"}, {u"Ärzte ärger", u"AERZTE AERGER"}, {u"öÖüÜ", u"OEOEUEUE"},
        {u"Straße", u"STRASSE"},            {u"ça Ça", u"CA CA"},                 {u"éclair", u"ÉCLAIR"},
        {u"ǆ", u"Ǆ"},                       {u"\xD801\xDC28", u"\xD801\xDC00"},  // Deseret: beyond the BMP
    };
    for (const Case& c : cases) EXPECT_EQ(SortKey(QString::fromUtf16(c.text)), QString::fromUtf16(c.key));
}

TEST(SortByKey, SortsByKeyAndKeepsTheOrderOfEqualKeys) {
    // The keys are B, Z, AE, AE, A, AE and AD, so "ä", "ae" and "AE" tie and must keep this order.
    QStringList texts = {"b", "Z", u"ä"_qs, "ae", "A", "AE", "ad"};
    SortByKey(texts);
    EXPECT_EQ(texts, QStringList({"A", "ad", u"ä"_qs, "ae", "AE", "b", "Z"}));
}

}  // namespace
