/*
 * Runs the scan command on a small folder tree and checks its rows, the counters on the last line
 * of stderr and the exit code. The fixture writes four songs, one of them in a sub-folder, and its
 * helpers cut the output down to the parts that are compared. Row order is part of what is
 * expected, so the lists are compared unsorted. The last test needs folder and file names that are
 * not UTF-8, so it builds a tree of its own and reads the written playlist back.
 */
#include "library/playlist_file.h"
#include "library/song_store.h"
#include "support/as_nobody.h"
#include "support/byte_named_files.h"
#include "support/qt_printers.h"
#include "support/run_cli.h"
#include "support/run_cli_bytes.h"
#include "support/temp_tree.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class CliScan : public ::testing::Test {
protected:
    void SetUp() override {
        tree.Write(QStringLiteral("music/b.wav"));
        tree.Write(QStringLiteral("music/a.mp3"));
        tree.Write(QStringLiteral("music/Sub/c.mp3"));
        tree.Write(QStringLiteral("music/d.wma"));
        music = tree.Abs(QStringLiteral("music"));
    }

    // The path fields of the playlist lines, relative to the music folder
    // where they lie in it.
    QStringList Paths(const QByteArray& playlistText) const {
        QStringList paths;
        // Each row ends in CR LF, so the empty piece after the last one is skipped.
        for (const QString& line : QString::fromUtf8(playlistText).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            // Takes all from the eighth field to the end, so a '|' within a path stays in it:
            // "A|T|0:00|||||/x/a.mp3" gives "/x/a.mp3".
            const QString stored = line.section(u'|', 7);
            // The slash belongs to the prefix, so a path in a folder such as music2 is not cut. A
            // path stored relative stays as it is, which means the result alone does not tell the
            // two forms apart.
            paths << (stored.startsWith(music + u'/') ? stored.mid(music.size() + 1) : stored);
        }
        return paths;
    }

    // Messages about folders come before the counters on stderr. Trimming drops the final newline,
    // which would otherwise leave an empty last piece.
    static QByteArray LastLine(const QByteArray& text) { return text.trimmed().split('\n').last(); }

    TempTree tree;
    QString music;
};

TEST_F(CliScan, AddsLikeTheAddFolderRun) {
    // The marker is a literal of its own because "\xBF" followed directly by "A" would be read as
    // one longer hex escape. The row holds the full path of music/a.mp3, which the scan finds
    // again.
    const QString playlist = tree.Write(QStringLiteral("old.qbl"),
                                        "\xEF\xBB\xBF" "A|T|0:00|||||" + (music + "/a.mp3").toUtf8() + "\r\n");
    struct Case { QStringList options; QStringList paths; const char* counters; };
    // Files of a sub-folder come before those of the folder itself. Appending keeps the old row in
    // front and lists a.mp3 twice; with --only-new its second row is left out, so four files are
    // read and three added, and Sub/c.mp3 then comes last.
    const Case cases[] = {
        {{}, {"Sub/c.mp3", "a.mp3", "b.wav", "d.wma"}, "found 4, read 4, added 4"},
        {{"--types", "wma,wav"}, {"b.wav", "d.wma"}, "found 2, read 2, added 2"},
        {{"--types", ""}, {}, "found 0, read 0, added 0"},
        {{"--no-recursive", "--types", "mp3"}, {"a.mp3"}, "found 1, read 1, added 1"},
        {{"--append", playlist}, {"a.mp3", "Sub/c.mp3", "a.mp3", "b.wav", "d.wma"}, "found 4, read 4, added 4"},
        {{"--append", playlist, "--only-new"}, {"a.mp3", "b.wav", "d.wma", "Sub/c.mp3"}, "found 4, read 4, added 3"},
        {{"--only-new"}, {"Sub/c.mp3", "a.mp3", "b.wav", "d.wma"}, "found 4, read 4, added 4"},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(QStringList{"scan", music} + c.options);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(Paths(result.out), c.paths) << c.options.join(' ').toStdString();
        EXPECT_EQ(LastLine(result.err), c.counters) << c.options.join(' ').toStdString();
    }
}

// The further types come after the four, and only without --classic-formats.
TEST_F(CliScan, TheFurtherTypesAndClassicFormats) {
    for (const char* name : {"e.flac", "f.opus", "g.oga", "h.m4a", "i.mp4", "j.aiff", "k.aif"}) tree.Write(QStringLiteral("music/") + name);
    const QStringList four{"Sub/c.mp3", "a.mp3", "b.wav", "d.wma"};
    struct Case { QStringList options; QStringList paths; };
    // One type can cover two endings: aiff also finds k.aif, and m4a also finds i.mp4. The rows
    // follow the program's order of types and not that of the option: "aiff,flac,wav" still gives
    // the wav first. Within aiff, k.aif comes before j.aiff, so the ending counts before the name.
    const Case cases[] = {
        {{}, four + QStringList{"e.flac", "f.opus", "g.oga", "h.m4a", "i.mp4", "k.aif", "j.aiff"}},
        {{"--classic-formats"}, four},
        {{"--types", "aiff,flac,wav"}, {"b.wav", "e.flac", "k.aif", "j.aiff"}},
        {{"--types", "m4a,opus,oga"}, {"f.opus", "g.oga", "h.m4a", "i.mp4"}},
        {{"--classic-formats", "--types", "wav"}, {"b.wav"}},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(QStringList{"scan", music} + c.options);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(Paths(result.out), c.paths) << c.options.join(' ').toStdString();
    }
    const CliResult help = RunCli({"scan", "--help"});
    EXPECT_TRUE(help.out.contains("--classic-formats")) << help.out.toStdString();
    // The help names the further types in the order in which their rows appear above.
    EXPECT_TRUE(help.out.contains("flac,opus,oga,m4a,aiff")) << help.out.toStdString();
}

TEST_F(CliScan, FoldersInOrderIntoOnePlaylistWithRelativePaths) {
    // The first music is the value of --program-dir, so two folders are scanned: music/Sub, then
    // music.
    const CliResult twice = RunCli({"scan", "--only-new", "--relative", "--program-dir", music, music + "/Sub", music});
    EXPECT_EQ(twice.exitCode, 0) << twice.err.toStdString();
    // The second folder finds Sub/c.mp3 again; stored relative, it is not new.
    EXPECT_EQ(Paths(twice.out), QStringList({"Sub/c.mp3", "a.mp3", "b.wav", "d.wma"}));
    // Looked up in the raw text, since Paths would give the same result for a full path.
    EXPECT_TRUE(twice.out.contains("|Sub/c.mp3\r\n"));
    // music/Sub holds one file and music four, which makes five; Sub/c.mp3 is added once, which
    // leaves four.
    EXPECT_EQ(LastLine(twice.err), "found 5, read 5, added 4");
}

TEST_F(CliScan, WritesThePlaylistFile) {
    const CliResult result = RunCli({"scan", "-o", "found", "--types", "mp3", "music"}, tree.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty());
    // The name given with -o had no ending, so the command has added .qbl.
    QFile written(tree.Abs(QStringLiteral("found.qbl")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // The folder was given relative, yet the rows must hold full paths: Paths cuts off only the
    // full music prefix.
    EXPECT_EQ(Paths(bytes.mid(3)), QStringList({"Sub/c.mp3", "a.mp3"}));
}

TEST_F(CliScan, BadArguments) {
    struct Case { QStringList arguments; int exitCode; const char* named; };
    // Arguments that are wrong in themselves give 2, and a path that cannot be used gives 1. Type
    // names are matched in lower case only, and flac is refused together with --classic-formats.
    const Case cases[] = {
        {{"scan"}, 2, ""},
        {{"scan", "--classic-formats", "--types", "mp3,flac", "music"}, 2, ""},
        {{"scan", "--types", "mp3,aac", "music"}, 2, ""},
        {{"scan", "--types", "MP3", "music"}, 2, ""},
        {{"scan", "music", "missing"}, 1, "missing"},
        {{"scan", "music/a.mp3"}, 1, "a.mp3"},
        {{"scan", "--append", "none.qbl", "music"}, 1, "none.qbl"},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(c.arguments, tree.Path());
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        // Exactly one line also means that no counters follow the message.
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(c.named)) << result.err.toStdString();
    }
}

TEST_F(CliScan, FoldersItCannotReadAreNamed) {
    tree.Write(QStringLiteral("music/closed/e.mp3"));
    // Other users need to read and enter the folders above, as the command may run as a user who
    // does not own the tree.
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    for (const QString& folder : {tree.Path(), music, music + QStringLiteral("/Sub")}) QFile::setPermissions(folder, open);
    const QString closed = music + QStringLiteral("/closed");
    QFile::setPermissions(closed, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // A sub-folder: named, and the scan goes on.
    const CliResult sub = RunCliWithBytes({"scan", music}, {}, BecomeNobodyIfRoot);
    EXPECT_EQ(sub.exitCode, 0) << sub.err.toStdString();
    EXPECT_EQ(Paths(sub.out), QStringList({"Sub/c.mp3", "a.mp3", "b.wav", "d.wma"}));
    // The song in the closed folder is not counted: four are found, not five.
    EXPECT_EQ(QString::fromUtf8(sub.err), "tunebarrow-cli scan: " + closed + ": Permission denied\nfound 4, read 4, added 4\n");

    // A folder of the command line: exit 1, nothing written.
    const CliResult top = RunCliWithBytes({"scan", closed, music}, {}, BecomeNobodyIfRoot);
    EXPECT_EQ(top.exitCode, 1);
    EXPECT_TRUE(top.out.isEmpty());
    // The readable music folder after it is not scanned into the output either, and no counters
    // are printed.
    EXPECT_EQ(QString::fromUtf8(top.err), "tunebarrow-cli scan: " + closed + ": Permission denied\n");
}

TEST(CliScanNames, FindsAndStoresNamesThatAreNotUtf8) {
    ByteNamedTree tree;
    const QString folder = MakeByteNamedFolder(tree.Path(), NamesNotUtf8[0]);
    QStringList files;
    // Written in the order in which the scan should return them, because the paths are compared
    // unsorted.
    for (const QByteArray& name : {NamesNotUtf8[1], NamesNotUtf8[0], NamesNotUtf8[2]}) {
        files << WriteByteNamed(folder, name + " - Song.mp3", "no audio");
    }
    const CliResult result = RunCliWithBytes({"scan", FileNameBytes::Decode(NamesNotUtf8[0]), "-o", "list"}, tree.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.err, "found 3, read 3, added 3\n");

    SongStore store;
    QString error;
    ASSERT_TRUE(ReadPlaylist(store, tree.Path() + QStringLiteral("/list.qbl"), &error)) << error.toStdString();
    QStringList paths, artists;
    for (const TWideSong& song : store.SongList) {
        paths << song[path];
        artists << song[artist];
    }
    EXPECT_EQ(paths, files);
    // The files hold no audio, so the artist is the part of the file name before " - ", with its
    // bytes kept.
    EXPECT_EQ(artists, QStringList({FileNameBytes::Decode(NamesNotUtf8[1]), FileNameBytes::Decode(NamesNotUtf8[0]),
                                    FileNameBytes::Decode(NamesNotUtf8[2])}));
}

}  // namespace
