#include "base/background_release.h"
#include "library/playlist_file.h"
#include "library/song_store.h"
#include "support/heap_in_use.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

// Loading a playlist, searching it and clearing it again, over and over,
// holds no more after the tenth time than after the second: nothing of an
// emptied list is kept (the pools of repeated texts hold the same texts).
TEST(LoadClearCycles, HeapInUseDoesNotGrow) {
    TempTree tree;
    QByteArray text = "\xEF\xBB\xBF";
    for (int i = 0; i < 30000; ++i) {
        text += "Artist " + QByteArray::number(i % 300) + "|Title " + QByteArray::number(i) + "|3:0" + QByteArray::number(i % 10) +
                "|Album " + QByteArray::number(i % 2000) + "|1|2000|Pop|/music/" + QByteArray::number(i) + ".mp3\r\n";
    }
    const QString playlist = tree.Write(QStringLiteral("list.qbl"), text);
    SongStore store;
    std::vector<size_t> heap;
    for (int cycle = 0; cycle < 10; ++cycle) {
        QString error;
        ASSERT_TRUE(ReadPlaylist(store, playlist, &error)) << error.toStdString();
        store.FoundList.SetRows({1, 2, 3});
        store.Clear();
        WaitForBackgroundReleases();
        heap.push_back(HeapInUse());
    }
    for (size_t cycle = 2; cycle < heap.size(); ++cycle) {
        EXPECT_LE(heap[cycle], heap[1] + 64 * 1024) << "cycle " << cycle << ", after the second " << heap[1];
    }
}

}  // namespace
