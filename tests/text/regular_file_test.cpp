/*
 * Reads ranges of a regular file through RegularFile and compares them with the bytes written,
 * then checks that other paths fail to open. Reason gives the bare cause, and errorString puts the
 * path in front of it.
 */
#include "support/temp_tree.h"
#include "text/regular_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(RegularFile, ReadsAnyRangeOfTheFile) {
    QByteArray bytes(20000, Qt::Uninitialized);
    // Bytes 0 and 4096 would both be 0 by i * 7 alone; adding i / 251 makes the second 16, so the
    // two blocks cannot be confused.
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
    TempTree tree;
    RegularFile file(tree.Write(QStringLiteral("f.mp3"), bytes));
    ASSERT_TRUE(file.Open());
    EXPECT_EQ(file.size(), bytes.size());
    struct Case { qint64 position; qint64 count; };
    // Forwards and backwards, across the 4 KiB window, larger than it, past the end.
    const Case cases[] = {{19872, 128}, {0, 10}, {10, 4000}, {4090, 20}, {100, 9000}, {8000, 5000},
                          {19990, 100}, {3, 1}, {20000, 5}, {0, 30000}};
    // One file object serves the cases in turn, so each starts with whatever the previous one left
    // buffered.
    for (const Case& c : cases) {
        ASSERT_TRUE(file.seek(c.position));
        EXPECT_EQ(file.read(c.count), bytes.mid(c.position, c.count)) << c.position << " " << c.count;
    }
}

TEST(RegularFile, OnlyRegularFilesOpen) {
    TempTree tree;
    const QString fifo = tree.Abs(QStringLiteral("A - B.mp3"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case { QString path; const char* reason; };
    const Case cases[] = {
        {tree.MakeDir(QStringLiteral("dir.mp3")), "Is a directory"},
        {fifo, "not a regular file"},  // opening it does not wait for a writer
        {QStringLiteral("/dev/zero"), "not a regular file"},
        {tree.Abs(QStringLiteral("missing.mp3")), "No such file or directory"},
    };
    // /dev/zero would open and deliver zeros without end, so the check must go by file type, not
    // by whether opening works.
    for (const Case& c : cases) {
        RegularFile file(c.path);
        EXPECT_FALSE(file.Open()) << c.path.toStdString();
        EXPECT_EQ(file.Reason(), QString::fromLatin1(c.reason));
        EXPECT_EQ(file.errorString(), c.path + QStringLiteral(": ") + QString::fromLatin1(c.reason));
    }
}

}  // namespace
