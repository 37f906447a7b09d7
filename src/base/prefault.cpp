#include "base/prefault.h"

#include <algorithm>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

void AdviseHugePages(void* begin, size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr uintptr_t HugePage = uintptr_t(2) << 20;
    const uintptr_t first = (reinterpret_cast<uintptr_t>(begin) + HugePage - 1) / HugePage * HugePage;
    const uintptr_t end = (reinterpret_cast<uintptr_t>(begin) + bytes) / HugePage * HugePage;
    // Without transparent huge pages the advice is refused; pages then come one by one.
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)begin;
    (void)bytes;
#endif
}

void ReleasePages(void* begin, size_t bytes) {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t first = (reinterpret_cast<uintptr_t>(begin) + page - 1) / page * page;
    const uintptr_t end = (reinterpret_cast<uintptr_t>(begin) + bytes) / page * page;
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

ParallelPrefault::~ParallelPrefault() {
    for (std::thread& helper : helpers_) helper.join();
}

void ParallelPrefault::Start(void* begin, size_t bytes, int threads) {
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t first = (reinterpret_cast<uintptr_t>(begin) + page - 1) / page * page;
    const uintptr_t end = (reinterpret_cast<uintptr_t>(begin) + bytes) / page * page;
    if (threads < 1 || end <= first) return;
    const uintptr_t part = ((end - first) / threads + page - 1) / page * page;
    for (uintptr_t from = first; from < end; from += part) {
        const uintptr_t to = std::min(end, from + part);
        // Kernels before 5.14 refuse the advice; the pages then come when touched.
        helpers_.emplace_back([from, to] { madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE); });
    }
#else
    (void)begin;
    (void)bytes;
    (void)threads;
#endif
}
