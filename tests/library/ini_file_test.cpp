/*
 * Checks IniFile in both directions: what it reads out of given bytes, and which bytes it holds
 * once values are set. The first test fixes which line of a text answers for a section and key.
 * The write tests then demand that a write lands on that same line, leaves the other lines alone
 * and can be read back from the same object. Two helpers pass a single key or value as a batch of
 * one, and the last test alone goes through the disk with Read and Save.
 */
#include "library/ini_file.h"
#include "support/qt_printers.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Qt::StringLiterals;

// Without a size the text ends at its first NUL, so a case with a NUL inside must give its length:
// "[a]\nk=x\0y\n" has 10 bytes, of which only the 7 before the NUL would arrive otherwise.
QByteArray Bytes(const char* text, qsizetype size = -1) { return size < 0 ? QByteArray(text) : QByteArray(text, size); }

// Values answers in the order of the keys, so entry 0 belongs to the one key asked for. An absent
// key gives nullopt and a key with nothing after its "=" gives an empty string; the cases depend
// on that difference.
std::optional<QString> ValueOf(const IniFile& file, QStringView section, QStringView name) {
    const IniKey keys[] = {{section, name}};
    return file.Values(keys)[0];
}

void SetValue(IniFile& file, QStringView section, QStringView name, const QString& value) {
    const IniValue values[] = {{{section, name}, value}};
    file.SetValues(values);
}

TEST(IniFile, ReadsValuesAsThePrivateProfileFunctionsDo) {
    struct Case {
        const char* what;
        QByteArray text;
        const char16_t* section;
        const char16_t* key;
        std::optional<QString> value;
    };
    const std::optional<QString> missing;
    // The first match decides, for keys and for sections: when the first [a] lacks j, a second [a]
    // that has it is not consulted. A header runs to the last "]" of its line, so "[a]b] rest"
    // opens the section "a]b", and a line without "]" opens none. Bytes count as Windows-1252,
    // where 0x80 is the euro sign and 0x81 comes out as U+0081.
    const Case cases[] = {
        {"names in another case", "[PROGRAMM]\nBreite=5\n", u"programm", u"breite", u"5"_s},
        {"blanks around names and values", "  [ programm ]  \n \t breite \t=  5 6 \t\n", u"programm", u"breite", u"5 6"_s},
        {"missing key", "[programm]\nhoehe=5\n", u"programm", u"breite", missing},
        {"missing section", "[fremd]\nbreite=5\n", u"programm", u"breite", missing},
        {"empty value", "[programm]\nbreite=\n", u"programm", u"breite", u""_s},
        {"first '=' ends the name", "[a]\nk = x=y\n", u"a", u"k", u"x=y"_s},
        {"first of duplicate keys", "[a]\nk=1\nK=2\n", u"a", u"k", u"1"_s},
        {"first of duplicate sections", "[a]\nk=1\n[A]\nk=2\n", u"a", u"k", u"1"_s},
        {"later duplicate section is not read", "[a]\nk=1\n[a]\nj=2\n", u"a", u"j", missing},
        {"key before any section", "k=1\n[a]\nj=2\n", u"a", u"k", missing},
        {"key of the section before", "[a]\nk=1\n[b]\n", u"b", u"k", missing},
        {"CR LF", "[a]\r\nk=v\r\n", u"a", u"k", u"v"_s},
        {"LF, no line break at the end", "[a]\nk=v", u"a", u"k", u"v"_s},
        {"lone CR is no line break", "[a]\rk=v\n", u"a", u"k", missing},
        {"comment line", "[a]\n;k=1\nk=2\n", u"a", u"k", u"2"_s},
        {"line without '='", "[a]\nk\nk=2\n", u"a", u"k", u"2"_s},
        {"no name before '='", "[a]\n=1\n", u"a", u"", missing},
        {"header up to its last ']'", "[a]b] rest\nk=1\n", u"a]b", u"k", u"1"_s},
        {"header without ']'", "[a\nk=1\n", u"a", u"k", missing},
        {"Windows-1252 value", "[a]\nk=\xE4\x80\x81\n", u"a", u"k", u"\u00E4\u20AC\u0081"_s},
        {"Windows-1252 names in another case", "[\xC4]\n\xD6\x8A=1\n", u"\u00E4", u"\u00F6\u0161", u"1"_s},
        {"NUL byte in a value", Bytes("[a]\nk=x\0y\n", 10), u"a", u"k", QStringView(u"x\0y", 3).toString()},
        {"NUL byte before the key", Bytes("\0\n[a]\nk=1\n", 10), u"a", u"k", u"1"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueOf(IniFile(c.text), c.section, c.key), c.value) << c.what;
    }
}

TEST(IniFile, WritingChangesOnlyTheKeysWritten) {
    IniFile file(QByteArrayLiteral("; my settings\r\n[programm]\r\n  Breite = 100\r\nextra=keep\r\n\r\n; fremd\r\n[fremd]\r\nx=1\r\n"));
    // One batch mixes replaced keys, new keys and new sections, out of file order. New keys and
    // sections must come out in batch order: hoehe before links, [neu] before [andere].
    const IniValue values[] = {
        {{u"neu", u"k"}, QStringLiteral("v")},
        {{u"PROGRAMM", u"breite"}, QStringLiteral("150")},
        {{u"programm", u"hoehe"}, QStringLiteral("50")},
        {{u"fremd", u"y"}, QStringLiteral("2")},
        {{u"programm", u"links"}, QStringLiteral("3")},
        {{u"andere", u"a"}, QStringLiteral("b")},
        {{u"programm", u"BREITE"}, QStringLiteral("200")},  // the later value of a key wins
    };
    file.SetValues(values);
    // The replaced line keeps the file's spelling "Breite" but loses its indent and the blanks
    // around "=". New keys go right after the section's last key, ahead of the blank line and the
    // comment that lead to the next section.
    EXPECT_EQ(file.Bytes(), QByteArrayLiteral("; my settings\r\n[programm]\r\nBreite=200\r\nextra=keep\r\nhoehe=50\r\nlinks=3\r\n\r\n"
                                              "; fremd\r\n[fremd]\r\nx=1\r\ny=2\r\n\r\n[neu]\r\nk=v\r\n\r\n[andere]\r\na=b\r\n"));
    const IniKey keys[] = {{u"fremd", u"x"}, {u"neu", u"k"}, {u"programm", u"breite"}, {u"programm", u"links"}, {u"andere", u"a"}};
    const std::vector<std::optional<QString>> expected = {u"1"_s, u"v"_s, u"200"_s, u"3"_s, u"b"_s};
    EXPECT_EQ(file.Values(keys), expected);
}

TEST(IniFile, WritesWhereItReads) {
    struct Case {
        const char* what;
        QByteArray before;
        const char16_t* section;
        const char16_t* key;
        QByteArray after;
    };
    // Added lines take the line break the file already uses, and CR LF if it has none. A last line
    // without a break gets one before anything is added after it, so "[a]\nj=1" becomes
    // "[a]\nj=1\nk=v\n"; a mere replacement adds no break at the end.
    const Case cases[] = {
        {"new file ends lines in CR LF", "", u"a", u"k", "[a]\r\nk=v\r\n"},
        {"LF file stays LF", "[b]\nj=1\n", u"a", u"k", "[b]\nj=1\n\n[a]\nk=v\n"},
        {"first of duplicate keys", "[a]\nk=1\nk=2\n", u"a", u"K", "[a]\nk=v\nk=2\n"},
        {"first of duplicate sections", "[a]\nj=1\n[a]\nk=2\n", u"a", u"k", "[a]\nj=1\nk=v\n[a]\nk=2\n"},
        {"key before any section is not the section's", "k=1\n[a]\n", u"a", u"k", "k=1\n[a]\nk=v\n"},
        {"after the last key, before comments", "[a]\nj=1\n\n; b\n[b]\n", u"a", u"k", "[a]\nj=1\nk=v\n\n; b\n[b]\n"},
        {"file without a line break", "[a]", u"a", u"k", "[a]\r\nk=v\r\n"},
        {"key without a line break at the end", "[a]\nj=1", u"a", u"k", "[a]\nj=1\nk=v\n"},
        {"new section after a last line without a break", "[b]\nj=1", u"a", u"k", "[b]\nj=1\n\n[a]\nk=v\n"},
        {"replacing keeps the line break", "[a]\r\nk=1\r\nj=2", u"a", u"k", "[a]\r\nk=v\r\nj=2"},
    };
    for (const Case& c : cases) {
        IniFile file(c.before);
        SetValue(file, c.section, c.key, QStringLiteral("v"));
        EXPECT_EQ(file.Bytes(), c.after) << c.what;
        EXPECT_EQ(ValueOf(file, c.section, c.key), u"v"_s) << c.what;
    }
}

TEST(IniFile, AValueStaysOnItsLineInWindows1252) {
    IniFile file;
    // CR and LF each turn into a blank, hence the two blanks in the expected bytes; kept as they
    // are, they would start a second line that reads back as a key y. U+4E00 has no place in
    // Windows-1252 and becomes "?".
    SetValue(file, u"a", u"k", QStringLiteral("x\r\ny=\u00E4\u20AC\u4E00"));
    EXPECT_EQ(file.Bytes(), QByteArrayLiteral("[a]\r\nk=x  y=\xE4\x80?\r\n"));
    EXPECT_EQ(ValueOf(file, u"a", u"y"), std::nullopt);
}

TEST(IniFile, ReadsAndSavesFiles) {
    TempTree tree;
    QString error;
    // A file that does not exist reads as an empty IniFile and not as an error, so a first start
    // can set values and save them.
    const std::optional<IniFile> missing = IniFile::Read(tree.Abs(QStringLiteral("missing.ini")), &error);
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->Bytes().isEmpty());

    const QString fileName = tree.Write(QStringLiteral("a.ini"), QByteArrayLiteral("[a]\nk=1\n"));
    std::optional<IniFile> file = IniFile::Read(fileName, &error);
    ASSERT_TRUE(file);
    SetValue(*file, u"a", u"k", QStringLiteral("2"));
    ASSERT_TRUE(file->Save(fileName, &error)) << error.toStdString();
    EXPECT_EQ(ValueOf(*IniFile::Read(fileName, &error), u"a", u"k"), u"2"_s);

    const QString folder = tree.MakeDir(QStringLiteral("folder.ini"));
    EXPECT_FALSE(IniFile::Read(folder, &error));
    EXPECT_TRUE(error.contains(folder)) << error.toStdString();
    // This device delivers zero bytes without end, so Read has to refuse it; reading until the end
    // would never return.
    EXPECT_FALSE(IniFile::Read(QStringLiteral("/dev/zero"), &error));
}

}  // namespace
