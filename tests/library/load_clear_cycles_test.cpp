#include "base/background_release.h"
#include "library/playlist_file.h"
#include "library/song_store.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime has it; its header is not always installed.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

// Bytes the program holds on the heap now.
size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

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
