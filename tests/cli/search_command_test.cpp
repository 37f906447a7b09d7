/*
 * Searches a playlist of four songs and checks the rows printed, the status text on standard error
 * and the saved file. Expected output is not typed out again: a case lists row numbers, and Line
 * cuts these rows from the input, so a found row must come back byte for byte. The fixture puts
 * the command and the playlist before the arguments; tests that need another list call RunCli
 * themselves.
 */
#include "support/qt_printers.h"
#include "support/run_cli.h"
#include "support/temp_tree.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The last row has abba in its path alone, which separates a search with --columns path from the
// default one. The lengths are 165, 355, 201 and 181 seconds, from which the sums in the status
// texts follow.
const QByteArray Playlist =
    "\xEF\xBB\xBF"
    "Abba|Waterloo|2:45|Gold|1|1974|Pop|/m/a.mp3\r\n"
    "Queen|Bohemian Rhapsody|5:55|Opera|11|1975|Rock|/m/q.mp3\r\n"
    "ABBA|Mamma Mia|3:21|Arrival|2|1976|Pop|/m/b.mp3\r\n"
    "Die Ärzte|Junge|3:01|Jazz ist anders|1|2007|Punk|/m/abba/j.mp3\r\n";

// Rows count from 0 to 3. The mark is cut off first, as standard output has none; the split leaves
// the CR in place, so just the LF is put back.
QByteArray Line(int row) { return Playlist.mid(3).split('\n')[row] + '\n'; }

// Removes one LF and does not trim, because the status for no match ends in a space that the test
// compares. Without a line break lastIndexOf gives -1, and the whole text is returned.
QByteArray LastLine(const QByteArray& text) {
    const QByteArray trimmed = text.endsWith('\n') ? text.chopped(1) : text;
    return trimmed.mid(trimmed.lastIndexOf('\n') + 1);
}

class CliSearch : public ::testing::Test {
protected:
    void SetUp() override { playlist = tree.Write(u"list.qbl"_s, Playlist); }
    CliResult Search(const QStringList& arguments) { return RunCli(QStringList{u"search"_s, playlist} + arguments); }
    TempTree tree;
    QString playlist;
};

TEST_F(CliSearch, PrintsTheFoundRowsAsPlaylistLinesAndTheStatusText) {
    struct Case {
        QStringList arguments;
        std::vector<int> rows;
        QByteArray status;
    };
    // For abba, rows 0 and 2 give 165 + 201 = 366 seconds, so 6min 6sec. With --all the words may
    // lie in different fields: abba is the artist and mia part of the title. With --whole the text
    // must occur as one piece, so queen junge finds nothing. A broken expression is no error but
    // finds no row, and an empty text keeps all rows and changes Found to Loaded.
    const Case cases[] = {
        {{u"abba"_s}, {0, 2}, "2 Files Found (6min 6sec)"},
        {{u"abba"_s, u"--lang"_s, u"de"_s}, {0, 2}, "2 Dateien gefunden (6min 6sec)"},
        {{u"--columns"_s, u"path"_s, u"abba"_s}, {3}, "1 Files Found (3min 1sec)"},
        {{u"--columns"_s, u""_s, u"abba"_s}, {}, "0 Files Found "},
        {{u"--case"_s, u"Abba"_s}, {0}, "1 Files Found (2min 45sec)"},
        {{u"--exact"_s, u"gold"_s}, {0}, "1 Files Found (2min 45sec)"},
        {{u"--inverse"_s, u"abba"_s}, {1, 3}, "2 Files Found (8min 56sec)"},
        {{u"--all"_s, u"abba mia"_s}, {2}, "1 Files Found (3min 21sec)"},
        {{u"--any"_s, u"queen junge"_s}, {1, 3}, "2 Files Found (8min 56sec)"},
        {{u"--whole"_s, u"queen junge"_s}, {}, "0 Files Found "},
        {{u"--regex"_s, u"^(queen|die)"_s}, {1, 3}, "2 Files Found (8min 56sec)"},
        {{u"--regex"_s, u"("_s}, {}, "0 Files Found "},
        // Every track is a number, and "^" and "$" never meet between the CR and the LF of a break.
        {{u"--regex"_s, u"--columns"_s, u"track"_s, u"^\\D+$"_s}, {}, "0 Files Found "},
        {{u"ärzte"_s}, {3}, "1 Files Found (3min 1sec)"},
        {{u""_s}, {0, 1, 2, 3}, "4 Files Loaded (15min 2sec)"},
    };
    for (const Case& c : cases) {
        const CliResult result = Search(c.arguments);
        QByteArray expected;
        for (const int row : c.rows) expected += Line(row);
        EXPECT_EQ(result.exitCode, 0) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(result.out, expected) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(LastLine(result.err), c.status) << c.arguments.join(' ').toStdString();
    }
}

TEST_F(CliSearch, WritesThePlaylistFileWithTheNamingRule) {
    const CliResult result = Search({u"queen"_s, u"-o"_s, tree.Abs(u"found"_s)});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.out.isEmpty());
    QFile written(tree.Abs(u"found.qbl"_s));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "\xEF\xBB\xBF" + Line(1));
}

TEST_F(CliSearch, ReadsADroppedPlaylistWithLfLines) {
    // The input has bare LF line ends, yet the row must be printed with CR LF.
    const QString lfList = tree.Write(u"lf.qbl"_s, "Abba|Waterloo|2:45|Gold|1|1974|Pop|/m/a.mp3\nQueen|x|1:00|||||\n");
    const CliResult result = RunCli({u"search"_s, u"--dropped"_s, lfList, u"queen"_s});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "Queen|x|1:00|||||\r\n");
}

TEST_F(CliSearch, UsageErrorsAndMissingFiles) {
    struct Case {
        QStringList arguments;
        int exitCode;
    };
    // The search text is required, even if it may be empty, and a second one is refused. --all and
    // --any exclude each other.
    const Case cases[] = {
        {{u"search"_s, playlist}, 2},
        {{u"search"_s, playlist, u"x"_s, u"y"_s}, 2},
        {{u"search"_s, playlist, u"x"_s, u"--columns"_s, u"artist,name"_s}, 2},
        {{u"search"_s, playlist, u"x"_s, u"--all"_s, u"--any"_s}, 2},
        {{u"search"_s, playlist, u"x"_s, u"--encoding"_s, u"latin9"_s}, 2},
        {{u"search"_s, tree.Abs(u"missing.qbl"_s), u"x"_s}, 1},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
    }
    EXPECT_TRUE(RunCli({u"search"_s, tree.Abs(u"missing.qbl"_s), u"x"_s}).err.contains("missing.qbl"));
}

}  // namespace
