/*
 * Points the tag reader at a FIFO that has no writer, where an ordinary blocking open for reading
 * would hang forever.
 */
#include "support/temp_tree.h"
#include "tags/audio_info.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(AudioInfo, ANamedPipeNeitherBlocksTheReaderNorCountsAsAFile) {
    TempTree tree;
    const QString fifo = tree.Abs(QStringLiteral("A - B.mp3"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    TAudioInfo info;
    info.ReadInfo(fifo);
    EXPECT_TRUE(info.Artist.isEmpty() && info.Title.isEmpty());
}

}  // namespace
