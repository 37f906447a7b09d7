#include "base/malloc_thresholds.h"

#include <cstdlib>  // defines __GLIBC__ on glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

void FixMallocThresholds() {
#ifdef __GLIBC__
    // Both are set, so what the program freed before this call does not count.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}
