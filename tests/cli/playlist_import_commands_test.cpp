/*
 * Runs import and export-playlist on small M3U, PLS and XSPF lists and checks the rows, the exit
 * codes and the messages on stderr. Rows are fields split by bars, with artist, title and length
 * first and the path last. Import writes them to the file named by -o, or to stdout without it,
 * which lets a test export a list and read it back in a second run. The audio files named in the
 * lists are never created, so both commands have to work from the text alone.
 */
#include "support/run_cli.h"
#include "support/temp_tree.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as empty, so the checks on its content fail instead of
// passing unnoticed.
QByteArray ReadAll(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CliImport, OtherPlayersPlaylistsBecomeOnePlaylist) {
    TempTree tree;
    // The relative path counts from the folder of the playlist, not from the working directory:
    // "../m/gone.mp3" in "lists" becomes "m/gone.mp3" in the tree. The 200 seconds become 3:20,
    // and " - " separates artist and title.
    tree.Write(QStringLiteral("lists/mix.m3u8"), "#EXTM3U\r\n#EXTINF:200,Band - Gone\r\n../m/gone.mp3\r\n");
    // The list announces three entries but holds one, and import must accept that. The title has
    // no " - ", so it stays whole and the artist field is empty.
    tree.Write(QStringLiteral("lists/radio.pls"), "[playlist]\nFile1=/m/x.mp3\nTitle1=X\nLength1=5\nNumberOfEntries=3\n");
    const CliResult result = RunCli({"import", "lists/mix.m3u8", "lists/radio.pls", "-o", "out.qbl"}, tree.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QByteArray text = ReadAll(tree.Abs(QStringLiteral("out.qbl")));
    EXPECT_TRUE(text.contains("Band|Gone|3:20|||||" + tree.Abs(QStringLiteral("m/gone.mp3")).toUtf8() + "\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("|X|0:05|||||/m/x.mp3\r\n")) << text.toStdString();
}

TEST(CliImport, RefusesWhatItCannotRead) {
    TempTree tree;
    // This is M3U text under an XSPF name: import must refuse it and not fall back on the format
    // of the content.
    tree.Write(QStringLiteral("bad.xspf"), "#EXTM3U\n/a.mp3\n");
    tree.Write(QStringLiteral("list.qbl"), "a|b|0:01|||||/a.mp3\r\n");
    struct Case { QStringList arguments; int exitCode; const char* named; };
    // Exit code 1 stands for a file that cannot be used and 2 for a wrong command line. The text
    // in the last column must occur on stderr; where it is empty, the exit code alone decides.
    const Case cases[] = {
        {{"import", "bad.xspf", "-o", "out.qbl"}, 1, "bad.xspf"},
        {{"import", "none.m3u", "-o", "out.qbl"}, 1, "none.m3u"},
        {{"import", "list.qbl", "-o", "out.qbl"}, 1, "list.qbl"},
        {{"import"}, 2, ""},
        {{"export-playlist", "--format", "wpl", "-o", "x", "list.qbl"}, 2, "--format"},
        {{"export-playlist", "--format", "m3u8", "list.qbl"}, 2, "-o"},
        {{"export-playlist", "--format", "pls", "-o", "x.pls", "none.qbl"}, 1, "none.qbl"},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(c.arguments, tree.Path());
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains(c.named)) << result.err.toStdString();
    }
    // None of the refused imports may leave an output file behind, not even an empty one.
    EXPECT_FALSE(QFile::exists(tree.Abs(QStringLiteral("out.qbl"))));
}

TEST(CliExportPlaylist, RoundTripGivesTheSamePaths) {
    TempTree tree;
    // The second path is relative and is resolved against the folder given with --program-dir, so
    // it comes back as "/prog/rel/two.mp3".
    const QByteArray rows = "A|One|3:20|Al|1|||/m/one.mp3\r\nB|Two|0:05|||||rel/two.mp3\r\n";
    tree.Write(QStringLiteral("list.qbl"), rows);
    for (const char* format : {"m3u8", "m3u", "pls", "xspf"}) {
        const QString out = QStringLiteral("out.") + QString::fromLatin1(format);
        const CliResult exported = RunCli({"export-playlist", "--format", format, "--program-dir", "/prog", "list.qbl", "-o", out}, tree.Path());
        ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
        const CliResult imported = RunCli({"import", out}, tree.Path());
        ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
        QList<QByteArray> paths;
        for (const QByteArray& line : imported.out.split('\n')) {
            // The path is what follows the last bar, and chopped(1) drops the carriage return that
            // splitting at line feeds leaves. The piece after the final line feed is empty and
            // must be passed over, as chopped may not take more than is there.
            if (!line.isEmpty()) paths << line.mid(line.lastIndexOf('|') + 1).chopped(1);
        }
        EXPECT_EQ(paths, QList<QByteArray>({"/m/one.mp3", "/prog/rel/two.mp3"})) << format;
        // Artist, title and length survive every format; the album is left out of the comparison.
        EXPECT_TRUE(imported.out.startsWith("A|One|3:20|")) << format << ": " << imported.out.toStdString();
    }
}

// A .m3u is Latin-1 for the players that read it so; what Latin-1 cannot
// hold stays UTF-8, and stderr names it instead of a silent change.
TEST(CliExportPlaylist, M3uIsLatin1AndReportsWhatItCannotHold) {
    TempTree tree;
    // The first row fits Latin-1 completely, while the second has characters outside it in both
    // title and path.
    tree.Write(QStringLiteral("list.qbl"), "\xEF\xBB\xBF" "Caf\xC3\xA9|Cr\xC3\xA8me|0:05|||||/m/\xC3\x9C.mp3\r\n"
                                           "A|\xE6\x9D\xB1\xE4\xBA\xAC|0:06|||||/m/\xE6\x9D\xB1.mp3\r\n");
    const CliResult exported = RunCli({"export-playlist", "--format", "m3u", "list.qbl", "-o", "out.m3u"}, tree.Path());
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_EQ(ReadAll(tree.Abs(QStringLiteral("out.m3u"))),
              "#EXTM3U\n#EXTINF:5,Caf\xE9 - Cr\xE8me\n/m/\xDC.mp3\n#EXTINF:6,A - \xE6\x9D\xB1\xE4\xBA\xAC\n/m/\xE6\x9D\xB1.mp3\n");
    // Entries are counted, not characters or fields: the second row is affected in two fields and
    // still counts once.
    EXPECT_TRUE(exported.err.contains("out.m3u: 1 entries have characters outside Latin-1")) << exported.err.toStdString();
    EXPECT_TRUE(exported.err.contains("/m/\xE6\x9D\xB1.mp3")) << exported.err.toStdString();
    const CliResult imported = RunCli({"import", "out.m3u"}, tree.Path());
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    // Reading back must tell the encodings apart within one file. Taking all of it as Latin-1
    // would garble the second entry, and taking all of it as UTF-8 would garble the first.
    EXPECT_EQ(imported.out, "Caf\xC3\xA9|Cr\xC3\xA8me|0:05|||||/m/\xC3\x9C.mp3\r\nA|\xE6\x9D\xB1\xE4\xBA\xAC|0:06|||||/m/\xE6\x9D\xB1.mp3\r\n");
}

// Streams and web addresses are no files: left out, and stderr says how many.
TEST(CliImport, WebAddressesAreSkippedAndCounted) {
    TempTree tree;
    tree.Write(QStringLiteral("radio.m3u"), "#EXTM3U\nhttp://radio.example/a\n/m/a.mp3\nhttps://x.example/b.mp3\n");
    tree.Write(QStringLiteral("radio.pls"), "[playlist]\nFile1=http://radio.example/a\nFile2=/m/b.mp3\n");
    tree.Write(QStringLiteral("local.m3u"), "/m/c.mp3\n");
    const CliResult result = RunCli({"import", "radio.m3u", "radio.pls", "local.m3u"}, tree.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // One row remains from each of the three lists, as 3 - 2, 2 - 1 and 1 entries.
    EXPECT_EQ(result.out.count('\n'), 3) << result.out.toStdString();
    EXPECT_TRUE(result.err.contains(tree.Abs(QStringLiteral("radio.m3u")).toUtf8() + ": 2 entries skipped that are web addresses, not files"))
        << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(tree.Abs(QStringLiteral("radio.pls")).toUtf8() + ": 1 entries skipped")) << result.err.toStdString();
    // A list from which nothing was skipped is not mentioned at all.
    EXPECT_FALSE(result.err.contains("local.m3u")) << result.err.toStdString();
}

}  // namespace
