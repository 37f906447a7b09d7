/*
 * Runs the command-line program on song files whose names are not UTF-8 and compares raw bytes,
 * never decoded text, on the way out. SetUp scans the tree into list.qbl and lists the same files
 * in mix.m3u; both serve as input for the commands. One test runs each command without and with
 * -o, the other reads printed rows back through ReadPlaylist and looks for the files that SetUp
 * created.
 */
#include "library/playlist_file.h"
#include "library/song_store.h"
#include "support/byte_named_files.h"
#include "support/run_cli_bytes.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Rows whose paths and names hold bytes that are not UTF-8: what a command
// prints on stdout is what it writes with -o (its marker apart), so that the
// printed playlist still names the files.
class CliRowBytes : public ::testing::Test {
protected:
    void SetUp() override {
        for (const QByteArray& name : NamesNotUtf8) files << WriteByteNamed(tree.Path(), name + " - Song.mp3", "no audio");
        const CliResult scan = RunCliWithBytes({"scan", tree.Path(), "-o", "list.qbl"}, tree.Path());
        // A fatal failure in SetUp keeps the test body from running, so no test starts without
        // list.qbl.
        ASSERT_EQ(scan.exitCode, 0) << scan.err.toStdString();
        QByteArray m3u = "#EXTM3U\n";
        for (const QString& file : files) m3u += FileNameBytes::Encode(file) + '\n';
        QFile list(tree.Path() + QStringLiteral("/mix.m3u"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly) && list.write(m3u) == m3u.size());
    }

    QByteArray Written(const QString& name) const {
        QFile file(tree.Path() + u'/' + name);
        // A file that cannot be opened gives no bytes, which cannot equal the expected text, as
        // that starts with the three marker bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ByteNamedTree tree;
    QStringList files;
};

TEST_F(CliRowBytes, StdoutHoldsTheBytesOfTheOutputFile) {
    struct Case { QStringList arguments; QString outputFile; };
    const Case cases[] = {
        {{"search", "list.qbl", "Song"}, QStringLiteral("out.qbl")},
        {{"sort", "--column", "path", "list.qbl"}, QStringLiteral("out.qbl")},
        {{"import", "mix.m3u"}, QStringLiteral("out.qbl")},
        {{"scan", "."}, QStringLiteral("out.qbl")},
        {{"export", "--template", "%artist%|%path%", "list.qbl"}, QStringLiteral("out.txt")},
    };
    for (const Case& c : cases) {
        const std::string name = c.arguments.join(u' ').toStdString();
        const CliResult printed = RunCliWithBytes(c.arguments, tree.Path());
        ASSERT_EQ(printed.exitCode, 0) << name << ": " << printed.err.toStdString();
        // Four cases share out.qbl, so each run has to replace the file of the case before.
        const CliResult written = RunCliWithBytes(c.arguments + QStringList{"-o", c.outputFile}, tree.Path());
        ASSERT_EQ(written.exitCode, 0) << name << ": " << written.err.toStdString();
        EXPECT_EQ("\xEF\xBB\xBF" + printed.out, Written(c.outputFile)) << name;
        // Qt's lossy conversions put a question mark where a character cannot be encoded.
        EXPECT_FALSE(printed.out.contains('?')) << name;
    }
}

// The rows carry no marker: behind one, the playlist reader takes them as
// UTF-8 and every name finds its file.
TEST_F(CliRowBytes, APrintedPlaylistNamesItsFiles) {
    const CliResult found = RunCliWithBytes({"search", "list.qbl", "Song"}, tree.Path());
    ASSERT_EQ(found.exitCode, 0) << found.err.toStdString();
    QFile saved(tree.Path() + QStringLiteral("/found.qbl"));
    const QByteArray marked = "\xEF\xBB\xBF" + found.out;
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly) && saved.write(marked) == marked.size());
    // Closed before ReadPlaylist opens it by name, so that no row is still in the buffer.
    saved.close();

    SongStore store;
    QString error;
    ASSERT_TRUE(ReadPlaylist(store, saved.fileName(), &error)) << error.toStdString();
    QStringList paths;
    for (const TWideSong& song : store.SongList) paths << song[path];
    paths.sort();
    QStringList expected = files;
    // Sorted on both sides, as the row order is not tested here; a missing or doubled row still
    // shows.
    expected.sort();
    EXPECT_EQ(paths, expected);
}

}  // namespace
