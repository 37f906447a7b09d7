/*
 * Compares what TagFile returns with the array that was written to disk, and checks that paths
 * other than regular files are refused with an error naming the path.
 */
#include "support/temp_tree.h"
#include "tags/audio_info.h"
#include "tags/tag_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(TagFile, ReadsAnyRangeOfTheFile) {
    QByteArray bytes(20000, Qt::Uninitialized);
    // i * 7 alone repeats every 256 bytes; the slow i / 251 term makes data from a block 4096
    // bytes away differ, so a misplaced window shows.
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
    TempTree tree;
    TagFile file(tree.Write(QStringLiteral("f.mp3"), bytes));
    ASSERT_TRUE(file.Open());
    EXPECT_EQ(file.size(), bytes.size());
    struct Case { qint64 position; qint64 count; };
    // Forwards and backwards, across the 4 KiB window, larger than it, past the end.
    const Case cases[] = {{19872, 128}, {0, 10}, {10, 4000}, {4090, 20}, {100, 9000}, {8000, 5000},
                          {19990, 100}, {3, 1}, {20000, 5}};
    for (const Case& c : cases) {
        ASSERT_TRUE(file.seek(c.position));
        // mid() clips at the end as read() must: 100 bytes from 19990 give ten, and 5 from 20000
        // give none.
        EXPECT_EQ(file.read(c.count), bytes.mid(c.position, c.count)) << c.position << " " << c.count;
    }
}

TEST(TagFile, OnlyRegularFilesOpen) {
    TempTree tree;
    const QString fifo = tree.Abs(QStringLiteral("A - B.mp3"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {tree.MakeDir(QStringLiteral("dir.mp3")), fifo, tree.Abs(QStringLiteral("missing.mp3"))}) {
        TagFile file(path);
        EXPECT_FALSE(file.Open()) << path.toStdString();
        EXPECT_TRUE(file.errorString().startsWith(path)) << file.errorString().toStdString();
    }
    // A named pipe neither blocks the reader nor counts as a file.
    TAudioInfo info;
    info.ReadInfo(fifo);
    EXPECT_TRUE(info.Artist.isEmpty() && info.Title.isEmpty());
}

}  // namespace
