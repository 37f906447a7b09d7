#pragma once

#include <atomic>

// Asked for on the GUI thread when a search running on a worker is no longer
// wanted (a newer word, a search started by hand, store work to come); the
// worker looks at it between rows and gives up.
class SearchCancel {
public:
    void Request() { requested_.store(true, std::memory_order_relaxed); }
    bool Requested() const { return requested_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> requested_{false};
};
