/*
 * Checks that objects handed to the background release are destroyed off the calling thread, and
 * that a list emptied that way is already empty when the call returns.
 */
#include "base/background_release.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Notes the thread that destroys it.
struct Watched {
    explicit Watched(std::thread::id* destroyedOn) : destroyedOn_(destroyedOn) {}
    ~Watched() { *destroyedOn_ = std::this_thread::get_id(); }
    std::thread::id* destroyedOn_;
};

TEST(BackgroundRelease, DestroysWhatItGetsOnAnotherThread) {
    std::vector<std::thread::id> threads(3);
    for (std::thread::id& thread : threads) ReleaseInBackground(std::make_shared<Watched>(&thread));
    WaitForBackgroundReleases();
    for (const std::thread::id& thread : threads) {
        // A default id would mean that the destructor never ran. The wait has to come first, since
        // the destructors write into `threads`.
        EXPECT_NE(thread, std::thread::id());
        EXPECT_NE(thread, std::this_thread::get_id());
    }

    std::vector<int> list(1000, 7);
    EmptyInBackground(list);
    EXPECT_TRUE(list.empty());
    WaitForBackgroundReleases();
}

}  // namespace
