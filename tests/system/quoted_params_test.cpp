/*
 * Checks both ways of putting a program path and its arguments into one string, and the way back.
 * In the quoted form whatever stands between double quotes is an entry and the rest is skipped, so
 * it cannot carry a name that has a double quote in it. For such names ForwardedCommandLine
 * changes to a form with zero characters, and ForwardedParams reads either one.
 */
#include "support/qt_printers.h"
#include "system/quoted_params.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseQuotedParams, OnlyTextInsideQuotesBecomesEntries) {
    // Two quotes with nothing between them give one empty entry, while a text without quotes gives
    // no entry at all.
    struct Case {
        const char16_t* text;
        QStringList entries;
    } cases[] = {
        // The program path and two quoted arguments; the bare word is lost.
        {u"\"D:\\prog.exe\" \"D:\\a b.mp3\" x.mp3 \"E:\\Music\"", {"D:\\prog.exe", "D:\\a b.mp3", "E:\\Music"}},
        {u"\"\"", {""}},
        {u"\"a\"\"b\"", {"a", "b"}},
        // A quote that is never closed drops what follows it.
        {u"\"a\" \"b", {"a"}},
        {u"prog.exe \"only\"", {"only"}},
        {u"", {}},
        {u"no quotes at all", {}},
    };
    for (const Case& c : cases) {
        QStringList entries;
        ParseQuotedParams(QStringView(c.text), entries);
        EXPECT_EQ(entries, c.entries) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(ParseQuotedParams, AppendsToWhatTheListHolds) {
    QStringList entries{"kept"};
    ParseQuotedParams(u"\"new\"", entries);
    EXPECT_EQ(entries, (QStringList{"kept", "new"}));
}

TEST(QuotedCommandLine, ParsesBackIntoTheSameArguments) {
    // A byte that is not UTF-8 comes as a lone surrogate (FileNameBytes).
    const QString notUtf8 = QString::fromUtf16(u"/m/\u00e4\U0001F3B5 ") + QChar(0xDC80) + QStringLiteral(".ogg");
    // The empty argument, the tab and the trailing blank inside a name must all survive the way
    // there and back.
    const QStringList arguments{"/music/a b.mp3", "", notUtf8, "/x\ty"};
    const std::optional<QString> line = QuotedCommandLine("/usr/bin/tunebarrow", arguments);
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, "\"/usr/bin/tunebarrow\" \"/music/a b.mp3\" \"\" \"" + notUtf8 + "\" \"/x\ty\"");
    QStringList entries;
    ParseQuotedParams(*line, entries);
    EXPECT_EQ(entries, QStringList{"/usr/bin/tunebarrow"} + arguments);
}

TEST(QuotedCommandLine, AnArgumentWithADoubleQuoteCannotBeSent) {
    // One such argument makes the whole line fail, even though the first name could be sent.
    EXPECT_FALSE(QuotedCommandLine("/usr/bin/tunebarrow", {"/music/a.mp3", "/music/say \"hi\".mp3"}));
    EXPECT_FALSE(QuotedCommandLine("/opt/\"q\"/tunebarrow", {"/music/a.mp3"}));
}

// The quoted form where it can carry the names; the other only where a
// double quote is in one.
TEST(ForwardedCommandLine, ComesBackAsTheSameEntries) {
    const QString notUtf8 = QStringLiteral("/m/caf") + QChar(0xDCE9) + QStringLiteral(" x.mp3");
    // In the second form a zero character comes before each entry, so two in a row mean an empty
    // name. A line that begins with zero cannot be mistaken for a quoted one. QStringLiteral takes
    // its length from the literal, which keeps these zeros in the expected text.
    const struct {
        const char* name;
        QString programPath;
        QStringList arguments;
        QString line;
    } cases[] = {
        {"blanks and other bytes: quoted", "/usr/bin/tunebarrow", {"/music/a b.mp3", notUtf8, ""},
         "\"/usr/bin/tunebarrow\" \"/music/a b.mp3\" \"" + notUtf8 + "\" \"\""},
        {"a double quote", "/usr/bin/tunebarrow", {"/music/say \"hi\".mp3", "/music/a b.mp3"},
         QStringLiteral("\0/usr/bin/tunebarrow\0/music/say \"hi\".mp3\0/music/a b.mp3")},
        {"a lone double quote and an empty name", "/usr/bin/tunebarrow", {"\"", "", notUtf8},
         QStringLiteral("\0/usr/bin/tunebarrow\0\"\0\0") + notUtf8},
        {"a double quote in the program's path", "/opt/\"q\"/tunebarrow", {"/music/a.mp3"}, QStringLiteral("\0/opt/\"q\"/tunebarrow\0/music/a.mp3")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString line = ForwardedCommandLine(c.programPath, c.arguments);
        EXPECT_EQ(line, c.line);
        // The caller does not say which form was used; ForwardedParams has to see it from the
        // line.
        EXPECT_EQ(ForwardedParams(line), QStringList{c.programPath} + c.arguments);
    }
}

}  // namespace
