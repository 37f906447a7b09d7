/*
 * Runs the export command on one small playlist and compares its standard output, saved files and
 * exit codes with fixed values. A test writes the playlist into its own TempTree and then goes
 * through a table that pairs options with the result they must give. The exported lines are
 * checked in two forms: bare on standard output, and behind an encoding mark in a file when -o is
 * given.
 */
#include "support/run_cli.h"
#include "support/temp_tree.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The two Abba rows differ in album, year and path alone, so they become duplicates as soon as a
// template leaves these out. The last row has a single space as its path, which is why %dateiname%
// gives a line with one space for it.
const QByteArray Playlist =
    "\xEF\xBB\xBF"
    "Zaz|Eblouie par la nuit|3:05|Recto||2010|Chanson|/m/zaz.mp3\r\n"
    "Abba|Waterloo|2:42|Waterloo|1|1974|Pop|/m/abba/waterloo.mp3\r\n"
    "Abba|Waterloo|2:42|Gold|1|1992|Pop|C:\\Music\\gold.mp3\r\n"
    "||0:00||||| \r\n";

TEST(CliExport, WritesTheExportTextWithTheWindowsStartSettingsOrTheGivenOptions) {
    TempTree tree;
    const QString playlist = tree.Write(QStringLiteral("list.qbl"), Playlist);
    struct Case { QStringList options; QByteArray out; };
    // Lines are sorted, and empty ones dropped unless --keep-empty is given: %album% gives four
    // texts, one of them empty, so three remain. Numbering comes after sorting and --dedupe, so
    // Zaz, first in the file, gets 3. An empty --filter keeps all rows, but an empty
    // --filter-columns leaves no column to match. Percent signs outside a placeholder stay: with
    // 2:42 the last template gives %%2:42%%%tab.
    const Case cases[] = {
        // The row without texts gives " - ", which is no empty line.
        {{}, " - \r\nAbba - Waterloo\r\nAbba - Waterloo\r\nZaz - Eblouie par la nuit\r\n"},
        {{"--lang", "de"}, " - \r\nAbba - Waterloo\r\nAbba - Waterloo\r\nZaz - Eblouie par la nuit\r\n"},
        {{"--template", "%123%. %interpret%", "--dedupe"}, "1. \r\n2. Abba\r\n3. Zaz\r\n"},
        {{"--template", "%123%%artist%", "--no-sort", "--no-zeros"}, "1Zaz\r\n2Abba\r\n3Abba\r\n"},
        {{"--template", "%artist%", "--keep-empty"}, "\r\nAbba\r\nAbba\r\nZaz\r\n"},
        {{"--template", "%dateiname%"}, " \r\ngold.mp3\r\nwaterloo.mp3\r\nzaz.mp3\r\n"},
        {{"--template", "%artist%%tab%%year%", "--html", "--filter", "ABBA"},
         "<table>\r\n<tr><td>Abba</td><td>1974</td></tr>\r\n<tr><td>Abba</td><td>1992</td></tr>\r\n</table>\r\n"},
        {{"--template", "%album%", "--filter", "gold", "--filter-columns", "path,genre"}, "Gold\r\n"},
        {{"--template", "%album%", "--filter", "gold", "--filter-columns", ""}, ""},
        {{"--template", "%album%", "--filter", ""}, "Gold\r\nRecto\r\nWaterloo\r\n"},
        {{"--template", "%artist%", "--find", "b"}, "Aa\r\nAa\r\nZaz\r\n"},
        {{"--template", "%artist%", "--find", "Abba", "--replace", "ABBA", "--dedupe"}, "ABBA\r\nZaz\r\n"},
        {{"--template", ""}, ""},
        {{"--template", "%"}, "%\r\n%\r\n%\r\n%\r\n"},
        {{"--template", "%%%länge%%%%tab"}, "%%0:00%%%tab\r\n%%2:42%%%tab\r\n%%2:42%%%tab\r\n%%3:05%%%tab\r\n"},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(QStringList{"export", playlist} + c.options);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(result.out, c.out) << c.options.join(' ').toStdString();
    }
}

TEST(CliExport, SavesWithTheExportsNameRulesAndEncoding) {
    TempTree tree;
    const QString playlist = tree.Write(QStringLiteral("list.qbl"), Playlist);
    struct Case { QStringList options; const char* written; QByteArray bytes; };
    // The ending is compared with case: u16.txt stays, but Liste.HTM becomes Liste.HTM.htm. The
    // UTF-16 text contains zero bytes, so its length must be given: 2 for the mark, 14 for Chanson
    // and 4 for CR LF make 20. The mark is a separate literal because the C after it would be read
    // as part of the hex escape.
    const Case cases[] = {
        {{"-o", "out", "--template", "%artist%", "--dedupe"}, "out.txt", "\xEF\xBB\xBF" "Abba\r\nZaz\r\n"},
        {{"-o", "Liste.HTM", "--html", "--template", "%year%", "--filter", "zaz"}, "Liste.HTM.htm",
         "\xEF\xBB\xBF<table>\r\n<tr><td>2010</td></tr>\r\n</table>\r\n"},
        {{"-o", "u16.txt", "--encoding", "utf16le", "--template", "%genre%", "--filter", "zaz"}, "u16.txt",
         QByteArray("\xFF\xFE" "C\0h\0a\0n\0s\0o\0n\0\r\0\n\0", 20)},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(QStringList{"export", playlist} + c.options, tree.Path());
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        QFile written(tree.Abs(QString::fromUtf8(c.written)));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << c.written;
        EXPECT_EQ(written.readAll(), c.bytes) << c.written;
    }
}

TEST(CliExport, BadArgumentsWriteNothing) {
    TempTree tree;
    const QString playlist = tree.Write(QStringLiteral("list.qbl"), Playlist);
    struct Case { QStringList arguments; int exitCode; };
    // Exit code 2 stands for a wrong command line, 1 for a playlist that cannot be read or a
    // target that cannot be written.
    const Case cases[] = {
        {{"export", playlist, "--filter-columns", "artist,name", "-o", "x"}, 2},
        {{"export", playlist, "--encoding", "ebcdic", "-o", "x"}, 2},
        {{"export", playlist, "--lang", "fr", "-o", "x"}, 2},
        {{"export", playlist, "--bogus", "-o", "x"}, 2},
        {{"export", "-o", "x"}, 2},
        {{"export", tree.Abs(QStringLiteral("missing.qbl")), "-o", "x"}, 1},
        {{"export", playlist, "-o", tree.Abs(QStringLiteral("no/such/folder/x"))}, 1},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(c.arguments, tree.Path());
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
        // By the naming rule x would be saved as x.txt, so that is the name to look for.
        EXPECT_FALSE(QFile::exists(tree.Abs(QStringLiteral("x.txt"))));
    }
}

}  // namespace
