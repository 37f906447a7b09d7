/*
 * Checks the way from a playlist to an exported text or HTML table, and from there to a file. Most
 * tests call the fixture's Write, which sets up a new TTextExport, lets the test adjust its
 * settings, runs Schreiben and returns Output. The expected texts fix how the steps depend on each
 * other: numbers are given after empty lines and duplicates are removed and the list is sorted.
 * The language is shared state that decides the default templates and proposed names, so the
 * fixture sets it around each of its tests. The last test runs ExportLines with several part
 * counts, which must not change the result.
 */
#include "base/parallel_parts.h"
#include "support/forced_parts.h"
#include "support/temp_tree.h"
#include "support/writing_in.h"
#include "text/language.h"
#include "tools/text_export.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The parameters end in Text so that artist, title and path inside still mean the columns given to
// Set. The other cells stay empty.
TWideSong Song(const QString& artistText, const QString& titleText, const QString& pathText = {}) {
    TWideSong song;
    song.Set(artist, artistText);
    song.Set(title, titleText);
    song.Set(path, pathText);
    return song;
}

// Cells stand in column order: artist, title, length, album, track, year, genre, path. Title and
// album differ, so a placeholder that reads the wrong one shows up.
const TWideSong FullRow = [] {
    TWideSong song = {"Abba", "Waterloo", "2:42", "Waterloo (Album)", "1", "1974", "Pop", "/music/abba/a.mp3"};
    return song;
}();

class TextExportTest : public ::testing::Test {
protected:
    // Must run before an exporter is built, because the constructor takes its default template
    // from the current language. TemplateHistoryAndLanguageDefaults ends in another language,
    // which TearDown sets back.
    void SetUp() override { Language::SetCode(QStringLiteral("en")); }
    void TearDown() override { Language::SetCode(QStringLiteral("en")); }

    // The output of one write with the start settings, changed by `change`.
    static QString Write(const TWideSongArray& songs, const QString& templateText,
                         const std::function<void(TExportSettings&)>& change = {}) {
        // A new exporter per call means that neither old output nor the settings of an earlier
        // case carry over. The start settings sort the list, remove empty lines and keep
        // duplicates, which the expected texts of the tests rely on.
        TTextExport exporter;
        exporter.Settings.formstr = templateText;
        if (change) change(exporter.Settings);
        exporter.Schreiben(songs);
        return exporter.Output;
    }
};

TEST_F(TextExportTest, TemplatesGiveTheirLines) {
    struct Case { const char16_t* templateText; const char16_t* line; };
    // German and English names both work whatever the language is, but only in exact lower case.
    // Text that forms no known placeholder stays as it is. A percent sign belongs to one
    // placeholder at most: in "%interpret%123%" the second one closes %interpret%, so "123%" is
    // left as plain text and no number appears. In "%%titel%" the first sign is plain and the
    // second opens %titel%.
    const Case cases[] = {
        {u"%interpret% - %titel%", u"Abba - Waterloo"},
        {u"%artist% - %title%", u"Abba - Waterloo"},
        {u"%länge%;%length%;%album%;%track%;%jahr%;%year%;%genre%", u"2:42;2:42;Waterloo (Album);1;1974;1974;Pop"},
        {u"%pfad% %path%", u"/music/abba/a.mp3 /music/abba/a.mp3"},
        {u"%dateiname%|%filename%", u"a.mp3|a.mp3"},
        {u"100%", u"100%"},
        {u"%Titel%", u"%Titel%"},
        {u"%%titel%", u"%Waterloo"},
        {u"%titel%%", u"Waterloo%"},
        {u"%%%", u"%%%"},
        {u"%interpret", u"%interpret"},
        {u"%123", u"%123"},
        {u"%tab%", u"%tab%"},  // a text list keeps the cell placeholder
        {u"%interpret%123%", u"Abba123%"},
        {u"a%b%c", u"a%b%c"},
        {u"\xD800%titel%", u"\xD800Waterloo"},
    };
    for (const Case& c : cases) {
        const QString templateText = QString::fromUtf16(c.templateText);
        EXPECT_EQ(Write({FullRow}, templateText), QString::fromUtf16(c.line) + QStringLiteral("\r\n")) << templateText.toStdString();
    }
}

TEST_F(TextExportTest, FileNameIsThePartAfterTheLastDelimiter) {
    struct Case { const char16_t* storedPath; const char16_t* fileName; };
    // A path starting with "/" is split at "/" alone, so the backslash in "/odd\name.mp3" belongs
    // to the name. The Windows-style paths are split at the backslash, and a drive colon is no
    // delimiter: "C:a.mp3" stays whole. A path that ends in its delimiter gives an empty name.
    const Case cases[] = {
        {u"/home/u/Music/a.mp3", u"a.mp3"}, {u"Music/a.mp3", u"a.mp3"},     {u"a.mp3", u"a.mp3"},
        {u"C:\\Music\\a.mp3", u"a.mp3"},   {u"Music\\a.mp3", u"a.mp3"},    {u"C:a.mp3", u"C:a.mp3"},
        {u"/odd\\name.mp3", u"odd\\name.mp3"}, {u"/music/", u""},
    };
    for (const Case& c : cases) {
        const QString storedPath = QString::fromUtf16(c.storedPath);
        // The brackets keep the line from being empty. Without them the row "/music/" would give
        // an empty line, which the start settings remove.
        EXPECT_EQ(Write({Song("x", "y", storedPath)}, QStringLiteral("[%dateiname%]")),
                  u'[' + QString::fromUtf16(c.fileName) + QStringLiteral("]\r\n"))
            << storedPath.toStdString();
    }
}

TEST_F(TextExportTest, NumberedSortedListOfTheExample) {
    // Zaz comes first in the playlist but is number 3 after sorting, so numbers follow the sorted
    // order. The two equal Abba songs merge when duplicates are removed, although their finished
    // lines would differ in the number, and Zaz then moves up to 2.
    const TWideSongArray songs = {Song("Zaz", "Eblouie par la nuit"), Song("Abba", "Waterloo"), Song("Abba", "Waterloo")};
    EXPECT_EQ(Write(songs, QStringLiteral("%123%. %interpret% - %titel%")),
              "1. Abba - Waterloo\r\n2. Abba - Waterloo\r\n3. Zaz - Eblouie par la nuit\r\n");
    EXPECT_EQ(Write(songs, QStringLiteral("%123%. %interpret% - %titel%"),
                    [](TExportSettings& s) { s.removeDuplicates = true; }),
              "1. Abba - Waterloo\r\n2. Zaz - Eblouie par la nuit\r\n");
    EXPECT_EQ(Write(songs, QStringLiteral("%123%. %interpret%"), [](TExportSettings& s) { s.sortList = false; }),
              "1. Zaz\r\n2. Abba\r\n3. Abba\r\n");
}

TEST_F(TextExportTest, NumbersHaveAsManyDigitsAsTheLineCount) {
    struct Case { int lines; bool zeros; const char* first; const char* last; };
    // The width is that of the highest number: 9 lines need one digit, 10 lines need two and so
    // start with "01", 100 lines start with "001". Without leading zeros the first is "1" at each
    // size.
    const Case cases[] = {
        {9, true, "1", "9"}, {10, true, "01", "10"}, {12, true, "01", "12"},
        {100, true, "001", "100"}, {10, false, "1", "10"}, {1, true, "1", "1"},
    };
    for (const Case& c : cases) {
        TWideSongArray songs;
        // Padding to three digits makes text order equal to the order of creation: a002 comes
        // before a010, whereas a2 would come after a10.
        for (int i = 0; i < c.lines; ++i) songs.push_back(Song(QStringLiteral("a%1").arg(i, 3, 10, QLatin1Char('0')), {}));
        // The output ends with a line break, so a plain split would give an extra empty part, 10
        // parts for 9 lines.
        const QStringList lines =
            Write(songs, QStringLiteral("%123%:%artist%"), [&](TExportSettings& s) { s.leadingZeros = c.zeros; })
                .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // This has to stop the test on a mismatch, because first() and last() must not be called
        // on an empty list.
        ASSERT_EQ(lines.size(), c.lines);
        // The colon marks the end of the number; without it "1" would also accept "10" or "1"
        // followed by more digits.
        EXPECT_TRUE(lines.first().startsWith(QString::fromUtf8(c.first) + u':')) << lines.first().toStdString();
        EXPECT_TRUE(lines.last().startsWith(QString::fromUtf8(c.last) + u':')) << lines.last().toStdString();
    }
}

TEST_F(TextExportTest, EmptyLinesAndDuplicates) {
    // Two artists are empty and two differ only in letter case. The templates use no title, so t1
    // to t5 do not appear and cannot make equal lines differ.
    const TWideSongArray songs = {Song("", "t1"), Song("abba", "t2"), Song("", "t3"), Song("ABBA", "t4"), Song("Zaz", "t5")};
    struct Case {
        const char* what;
        const char* templateText;
        bool removeEmpty;
        bool removeDuplicates;
        const char* output;
    };
    // In the first row the two songs without an artist would give just a number. They are dropped
    // before numbers are given out, so abba is 1 and not 3. A blank in the template is enough to
    // keep such a line. abba stands before ABBA because lines equal but for case keep their
    // playlist order.
    const Case cases[] = {
        {"a line of the number alone counts as empty and goes before numbering", "%123%%artist%", true, false,
         "1abba\r\n2ABBA\r\n3Zaz\r\n"},
        {"a number and a blank is no empty line", "%123% %artist%", true, false,
         "1 \r\n2 \r\n3 abba\r\n4 ABBA\r\n5 Zaz\r\n"},
        {"kept empty lines sort first", "%artist%", false, false, "\r\n\r\nabba\r\nABBA\r\nZaz\r\n"},
        {"duplicates ignore letter case; the first one stays", "%artist%", true, true, "abba\r\nZaz\r\n"},
        {"one empty line is left of duplicate empty lines", "%artist%", false, true, "\r\nabba\r\nZaz\r\n"},
        {"an empty template keeps one empty line per song", "", false, false, "\r\n\r\n\r\n\r\n\r\n"},
        {"an empty template with duplicates removed keeps one", "", false, true, "\r\n"},
        {"an empty template gives nothing by default", "", true, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Write(songs, QString::fromUtf8(c.templateText), [&](TExportSettings& s) {
                      s.removeEmpty = c.removeEmpty;
                      s.removeDuplicates = c.removeDuplicates;
                  }),
                  QString::fromUtf8(c.output))
            << c.what;
    }
}

TEST_F(TextExportTest, FindAndReplace) {
    const TWideSongArray songs = {Song("Abba", "x"), Song("abba", "y"), Song("Abba", "x")};
    struct Case { const char* find; const char* replace; bool dedupe; bool enabled; const char* output; };
    // The search goes on after the inserted text. With "b" to "bb", Abba has two matches and
    // becomes A, bb, bb, a, which is Abbbba; searching the inserted text again would find "b"
    // without end.
    const Case cases[] = {
        {"Abba", "ABBA", false, true, "ABBA x\r\nABBA x\r\nabba y\r\n"},  // exact case only
        {"Abba", "ABBA", true, true, "ABBA x\r\nabba y\r\n"},             // duplicates removed first
        {"Abba", "", false, true, " x\r\n x\r\nabba y\r\n"},
        {"", "Z", false, true, "Abba x\r\nAbba x\r\nabba y\r\n"},         // an empty find text changes nothing
        {"Abba", "ABBA", false, false, "Abba x\r\nAbba x\r\nabba y\r\n"}, // section off
        {"b", "bb", false, true, "Abbbba x\r\nAbbbba x\r\nabbbba y\r\n"}, // no re-scan of replacements
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Write(songs, QStringLiteral("%artist% %title%"), [&](TExportSettings& s) {
                      s.findAndReplace = c.enabled;
                      s.findText = QString::fromUtf8(c.find);
                      s.replaceText = QString::fromUtf8(c.replace);
                      s.removeDuplicates = c.dedupe;
                  }),
                  QString::fromUtf8(c.output))
            << c.find << " -> " << c.replace;
    }
}

TEST_F(TextExportTest, FilterLooksInTheTickedColumnsIgnoringCase) {
    const TWideSongArray songs = {Song("ABBA", "x", "/a/one.mp3"), Song("y", "Abbaye", "/b/two.mp3"),
                                  Song("z", "z", "/abba/three.mp3"), Song(u"Straße"_qs, "s", "/s.mp3")};
    struct Case { const char16_t* word; TSearchColumns columns; bool enabled; const char* output; };
    // The filter looks for the word inside the cell, so "abba" finds "Abbaye". It reads the song's
    // columns, not the finished line: the second row matches in the path and prints the title "z".
    // With a word but no ticked column nothing can match, so the output is empty, while an empty
    // word is not checked against columns at all.
    const Case cases[] = {
        {u"abba", {title}, true, "Abbaye\r\n"},
        {u"abba", {path}, true, "z\r\n"},
        {u"abba", {artist, title}, true, "Abbaye\r\nx\r\n"},
        {u"abba", {}, true, ""},
        {u"", {}, true, "Abbaye\r\ns\r\nx\r\nz\r\n"},  // an empty word lets every song pass
        {u"abba", {}, false, "Abbaye\r\ns\r\nx\r\nz\r\n"},
        {u"STRASSE", {artist}, true, ""},  // simple case mapping: "ß" stays "ß"
        {u"straße", {artist}, true, "s\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Write(songs, QStringLiteral("%title%"), [&](TExportSettings& s) {
                      s.useFilter = c.enabled;
                      s.filterWord = QString::fromUtf16(c.word);
                      s.filterColumns = c.columns;
                  }),
                  QString::fromUtf8(c.output))
            << QString::fromUtf16(c.word).toStdString();
    }
}

TEST_F(TextExportTest, HtmlTables) {
    TTextExport exporter;
    exporter.Settings.html = true;
    exporter.Settings.formstr = QStringLiteral("%interpret%%tab%%titel%");
    // The song given second comes out as the first row, since "<" sorts before the letter A. Each
    // %tab% closes one cell and opens the next.
    exporter.Schreiben({Song("Abba", "Waterloo"), Song("<b>", "a&b")});
    const QString table = QStringLiteral(
        "<table>\r\n<tr><td><b></td><td>a&b</td></tr>\r\n<tr><td>Abba</td><td>Waterloo</td></tr>\r\n</table>\r\n");
    EXPECT_EQ(exporter.Output, table);

    exporter.Settings.replaceOldList = false;  // each write adds another table
    exporter.Schreiben({Song("Abba", "Waterloo"), Song("<b>", "a&b")});
    EXPECT_EQ(exporter.Output, table + table);
    // Without songs the write still adds a table, one without rows, instead of leaving the output
    // alone.
    exporter.Schreiben({});
    EXPECT_EQ(exporter.Output, table + table + "<table>\r\n</table>\r\n");

    // replaceOldList is still false here, yet the three tables are gone after the text write:
    // appending applies to HTML only. %tab% also stays as text again.
    exporter.Settings.html = false;  // a text list replaces the output all the same
    exporter.Schreiben({Song("Abba", "Waterloo")});
    EXPECT_EQ(exporter.Output, "Abba%tab%Waterloo\r\n");
}

TEST_F(TextExportTest, TemplateHistoryAndLanguageDefaults) {
    TTextExport english;
    EXPECT_EQ(english.Settings.formstr, "%artist% - %title%");
    // A new exporter already has one template in its history, the long table one. The shorter
    // default template in formstr is not listed until it has been used.
    EXPECT_EQ(english.TemplateHistory,
              QStringList{"%artist%%tab%%title%%tab%%length%%tab%%album%%tab%%track%%tab%%year%%tab%%genre%"});
    // A write adds its template to the end of the history even when there are no songs. The second
    // write uses the same template and adds nothing, so the size is 2 and not 3.
    english.Schreiben({});
    english.Schreiben({});
    EXPECT_EQ(english.TemplateHistory.size(), 2);
    EXPECT_EQ(english.TemplateHistory.last(), "%artist% - %title%");

    // The existing exporter does not follow the language by itself; ResetTemplate takes the
    // defaults again. It also cuts the history back to the single table template, now in German,
    // so the template used above is gone.
    Language::SetCode(QStringLiteral("de"));
    english.ResetTemplate();
    EXPECT_EQ(english.Settings.formstr, "%interpret% - %titel%");
    EXPECT_EQ(english.TemplateHistory,
              QStringList{u"%interpret%%tab%%titel%%tab%%länge%%tab%%album%%tab%%track%%tab%%jahr%%tab%%genre%"_qs});
    EXPECT_EQ(ProposedExportName(true), "Musikliste.htm");
    EXPECT_EQ(ProposedExportName(false), "Musikliste.txt");
    // French stands for a language without a name of its own here, which gets the English one.
    Language::SetCode(QStringLiteral("fr"));
    EXPECT_EQ(ProposedExportName(false), "Music List.txt");
}

TEST(ExportFileName, AppendsTheMissingExtensionWithExactCase) {
    struct Case { const char* chosen; bool html; const char* name; };
    // The extension counts as present wherever its exact text occurs, not just at the end.
    // "x.html" contains ".htm" and "my.txt.d/x" contains ".txt" in its folder part, so both stay
    // unchanged, while "Liste.HTM" differs in case and gets a second extension.
    const Case cases[] = {
        {"Liste.HTM", true, "Liste.HTM.htm"}, {"x.html", true, "x.html"},   {"x.htm", true, "x.htm"},
        {"x.txt", true, "x.txt.htm"},         {"list", false, "list.txt"},  {"Liste.TXT", false, "Liste.TXT.txt"},
        {"a.txt.bmp", false, "a.txt.bmp"},    {"my.txt.d/x", false, "my.txt.d/x"},
    };
    for (const Case& c : cases) EXPECT_EQ(ExportFileName(QString::fromUtf8(c.chosen), c.html), c.name) << c.chosen;
}

TEST(SaveExport, WritesThroughTheTextWriter) {
    TempTree tree;
    QString error;
    // The name is given without an extension and the file is looked up as list.txt, so SaveExport
    // must add it before writing.
    ASSERT_TRUE(SaveExport(QStringLiteral("Ä\r\n"), tree.Abs("list"), false, WritingIn(65001), &error)) << error.toStdString();
    QFile file(tree.Abs("list.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes begin with the UTF-8 byte order mark, and the CRLF of the text must arrive as it
    // is, not doubled or shortened.
    EXPECT_EQ(file.readAll(), QByteArray("\xEF\xBB\xBF\xC3\x84\r\n"));

    EXPECT_TRUE(SaveExport(QStringLiteral("x"), QString(), true, WritingIn(65001), &error));  // no name: nothing saved
    // Missing folders are not created on export, so this fails. The message must name the file
    // with the added .htm, not the name as chosen.
    EXPECT_FALSE(SaveExport(QStringLiteral("x"), tree.Abs("missing/dir/list"), true, WritingIn(65001), &error));
    EXPECT_TRUE(error.contains(tree.Abs("missing/dir/list.htm"))) << error.toStdString();
}

}  // namespace

namespace {

TEST(ExportLines, ALongPlaylistKeepsItsOrderOnEveryPartCount) {
    // More songs than one part takes unforced: the parts must join in playlist order.
    TWideSongArray songs;
    QStringList expected;
    // Names count down from 69999 to 0, so playlist order is not sorted order and an accidental
    // sort or a wrongly joined part shows. Each third song is expected, 23,334 in total, from
    // "69999" and "69996" down to "0".
    for (int i = 0; i < 70'000; ++i) {
        const QString name = QString::number(69'999 - i);
        songs.push_back({name, {}, {}, {}, {}, {}, {}, {}});
        if (i % 3 == 0) expected << name;
    }
    // The step of 3 has to match the i % 3 test above, since it marks the same songs for the
    // filter. The filter word is in capitals, so the match also depends on ignoring letter case.
    for (int i = 0; i < 70'000; i += 3) songs[i].Set(genre, QStringLiteral("keep"));
    TExportSettings settings;
    settings.formstr = QStringLiteral("%artist%");
    settings.sortList = false;
    settings.useFilter = true;
    settings.filterWord = QStringLiteral("KEEP");
    settings.filterColumns = {genre};
    QStringList sorted = expected;
    std::sort(sorted.begin(), sorted.end());  // the numbers sort as texts, from "0" up
    EXPECT_EQ(ExportLines(settings, songs), expected) << "parts as the machine gives";
    for (const size_t parts : ForcedPartCounts) {
        // Declared ahead of the calls it is meant to influence, with a new object for each part
        // count.
        const ForcedParallelParts forced(parts);
        settings.sortList = false;
        EXPECT_EQ(ExportLines(settings, songs), expected) << parts << " parts";
        settings.sortList = true;
        EXPECT_EQ(ExportLines(settings, songs), sorted) << parts << " parts, sorted";
        // Of the first five songs, those at 0 and 3 pass the filter: 69999 and 69996. sortList is
        // still true from the line above, so 69996 is expected first. Part counts above five leave
        // some parts without a song.
        const TWideSongArray fewerRowsThanParts(songs.begin(), songs.begin() + 5);
        EXPECT_EQ(ExportLines(settings, fewerRowsThanParts), (QStringList{QStringLiteral("69996"), QStringLiteral("69999")})) << parts << " parts";
    }
}

}  // namespace
