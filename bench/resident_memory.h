#pragma once

// The process's current resident set in bytes, for the memory figures.
#include <unistd.h>

#include <cstdio>

inline double ResidentBytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * sysconf(_SC_PAGESIZE);
}
