#pragma once

#include <cstddef>
#include <thread>
#include <vector>

// Asks for huge pages for the whole 2 MiB pages inside a fresh allocation,
// so filling it faults once for each of them instead of once per page.
void AdviseHugePages(void* begin, size_t bytes);

// Gives the memory of the whole pages inside an allocation back to the
// system; they read as zeros when touched again.
void ReleasePages(void* begin, size_t bytes);

// Makes the pages of a fresh allocation present on several threads at once,
// so the thread that fills it does not stop at every page to have it
// cleared. Waits for the helpers when destroyed; the memory must stay
// allocated until then (if it is freed earlier the helpers' work is lost,
// nothing else).
class ParallelPrefault {
public:
    ParallelPrefault() = default;
    ParallelPrefault(const ParallelPrefault&) = delete;
    ParallelPrefault& operator=(const ParallelPrefault&) = delete;
    ~ParallelPrefault();

    void Start(void* begin, size_t bytes, int threads);

private:
    std::vector<std::thread> helpers_;
};
