/*
 * Sorts a playlist of four songs by one column after another and reads the resulting order from
 * the path fields, which serve as row names. The same helper handles standard output and a saved
 * file, as both hold playlist lines. The last test turns to lines with a wrong number of fields
 * and to arguments that must be refused.
 */
#include "support/run_cli.h"
#include "support/temp_tree.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Must stay above Playlist, whose initial value is built from it; objects in one source file are
// initialized in the order of their definition.
const QByteArray Marker = "\xEF\xBB\xBF";

// Rows named by their path field, so a test reads the order from it.
const QByteArray Playlist = Marker +
    "Zaz|Eblouie|3:05|Recto|10|2010|Chanson|zaz10\r\n"
    "abba|Waterloo|2:42|Waterloo|2|1974|Pop|abba2\r\n"
    "Abba|Waterloo|1:02:05|Waterloo|1|1974|Pop|abba1\r\n"
    "\xC3\x84rzte|Lied|59:58|Debil||1984|Punk|aerzte\r\n";

// Needs lines that end in CR LF: after the split at LF the CR is the last character, and chopped
// removes it. A line without CR would lose the last letter of its path.
QList<QByteArray> PathsOf(const QByteArray& playlistText) {
    QList<QByteArray> paths;
    for (const QByteArray& line : playlistText.split('\n')) {
        if (!line.isEmpty()) paths << line.mid(line.lastIndexOf('|') + 1).chopped(1);
    }
    return paths;
}

TEST(CliSort, SortsLikeAClickOnAColumnHeader) {
    TempTree tree;
    const QString playlist = tree.Write(QStringLiteral("list.qbl"), Playlist);
    struct Case { QStringList options; QList<QByteArray> paths; };
    // Artists are compared without case, and the equal ones keep the file's order, abba2 before
    // abba1; --desc turns the whole result round, ties included. For equal albums track 1 comes
    // before track 2. Lengths and tracks count as numbers: 1:02:05 follows 59:58, 10 follows 2,
    // and an empty track goes last. Column 0, also called number, leaves the file's order as it
    // is, even with --desc.
    const Case cases[] = {
        {{"--column", "artist"}, {"abba2", "abba1", "aerzte", "zaz10"}},
        {{"--column", "1", "--desc"}, {"zaz10", "aerzte", "abba1", "abba2"}},
        {{"--column", "album"}, {"aerzte", "zaz10", "abba1", "abba2"}},
        {{"--column", "length"}, {"abba2", "zaz10", "aerzte", "abba1"}},
        {{"--column", "track"}, {"abba1", "abba2", "zaz10", "aerzte"}},
        {{"--column", "number"}, {"zaz10", "abba2", "abba1", "aerzte"}},
        {{"--column", "0", "--desc"}, {"zaz10", "abba2", "abba1", "aerzte"}},
        {{"--column", "path"}, {"abba1", "abba2", "aerzte", "zaz10"}},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(QStringList{"sort", playlist} + c.options);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(PathsOf(result.out), c.paths) << c.options.join(' ').toStdString();
        // The mark is left out on standard output; the test below expects it in a file.
        EXPECT_FALSE(result.out.startsWith(Marker));
    }
}

TEST(CliSort, WritesThePlaylistWithTheWritersNamingRule) {
    TempTree tree;
    const QString playlist = tree.Write(QStringLiteral("list.qbl"), Playlist);
    const CliResult result = RunCli({"sort", "--column", "genre", "-o", "sorted", playlist}, tree.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty());
    QFile written(tree.Abs(QStringLiteral("sorted.qbl")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_TRUE(text.startsWith(Marker));
    // Both Pop rows have the same genre and keep the file's order.
    EXPECT_EQ(PathsOf(text.mid(3)), QList<QByteArray>({"zaz10", "abba2", "abba1", "aerzte"}));
}

TEST(CliSort, OddPlaylistLinesAndBadArguments) {
    TempTree tree;
    // Without a marker the file is read as Windows-1252 ("\xFF" is "ÿ", after
    // the plain letters). Lines with three or nine fields are skipped.
    const QString odd = tree.Write(QStringLiteral("odd.qbl"),
                                   "b|||||||two\r\n"
                                   "x|y|z\r\n"
                                   "|||||||one\r\n"
                                   "a|b|c|d|e|f|g|h|nine\r\n"
                                   "\xFF|||||||three");
    const CliResult sorted = RunCli({"sort", "--column", "artist", odd});
    EXPECT_EQ(sorted.exitCode, 0);
    // The row without an artist comes first, unlike an empty track, which sorts last. The row
    // named three is read although its line has no line end.
    EXPECT_EQ(PathsOf(sorted.out), QList<QByteArray>({"one", "two", "three"}));

    struct Case { QStringList arguments; int exitCode; };
    // Column names are compared with case, so Artist is refused, and so are the numbers 9 and -1.
    // A wrong argument gives 2 even though the playlist itself could be read.
    const Case cases[] = {
        {{"sort", odd}, 2},
        {{"sort", "--column", "9", odd}, 2},
        {{"sort", "--column", "-1", odd}, 2},
        {{"sort", "--column", "Artist", odd}, 2},
        {{"sort", "--column", "artist"}, 2},
        {{"sort", "--column", "artist", odd, odd}, 2},
        {{"sort", "--column", "artist", "--encoding", "latin9", odd}, 2},
        {{"sort", "--column", "artist", tree.Abs(QStringLiteral("missing.qbl"))}, 1},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
    }
    EXPECT_TRUE(RunCli({"sort", "--column", "artist", tree.Abs(QStringLiteral("missing.qbl"))})
                    .err.contains("missing.qbl"));
}

}  // namespace
