#pragma once

#include <atomic>
#include <chrono>

// The time one whole search may take, shared by the threads that test its
// rows. A pattern that backtracks on every row up to the per-row limits would
// otherwise hold the window for many seconds on a long playlist.
class SearchBudget {
public:
    using Clock = std::chrono::steady_clock;

    explicit SearchBudget(Clock::duration allowed) : deadline_(Clock::now() + allowed) {}

    // Reads the clock; once the time is up, stays spent.
    bool Spent() {
        if (!WasSpent() && Clock::now() >= deadline_) spent_.store(true, std::memory_order_relaxed);
        return WasSpent();
    }
    // Without reading the clock, cheap enough for every row.
    bool WasSpent() const { return spent_.load(std::memory_order_relaxed); }

private:
    Clock::time_point deadline_;
    std::atomic<bool> spent_{false};
};
