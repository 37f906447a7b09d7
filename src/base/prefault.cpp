#include "base/prefault.h"

#include <algorithm>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// The whole pages of `pageSize` inside [begin, begin + bytes).
struct WholePages {
    uintptr_t first;
    uintptr_t end;

    // The start is rounded up and the end down. With 4096-byte pages, 10,000 bytes at address 5000
    // give 8192 to 12288, one page; a range without a whole page gives end <= first.
    WholePages(void* begin, size_t bytes, uintptr_t pageSize)
        : first((reinterpret_cast<uintptr_t>(begin) + pageSize - 1) / pageSize * pageSize),
          end((reinterpret_cast<uintptr_t>(begin) + bytes) / pageSize * pageSize) {}
    bool Empty() const { return end <= first; }
};

uintptr_t PageSize() { return static_cast<uintptr_t>(sysconf(_SC_PAGESIZE)); }

}  // namespace

void AdviseHugePages(void* begin, size_t bytes) {
#ifdef MADV_HUGEPAGE
    const WholePages pages(begin, bytes, uintptr_t(2) << 20);
    // Without transparent huge pages the advice is refused; pages then come one by one.
    if (!pages.Empty()) madvise(reinterpret_cast<void*>(pages.first), pages.end - pages.first, MADV_HUGEPAGE);
#else
    (void)begin;
    (void)bytes;
#endif
}

void ReleasePages(void* begin, size_t bytes) {
    const WholePages pages(begin, bytes, PageSize());
    if (!pages.Empty()) madvise(reinterpret_cast<void*>(pages.first), pages.end - pages.first, MADV_DONTNEED);
}
