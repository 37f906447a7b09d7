#pragma once

#include <QString>

#include <cstdint>

// How many more bytes this process can take before the system refuses them
// or ends it: the least of
// - the memory the system has available (MemAvailable) and its free swap,
// - what is left below the memory limit of its control group and of each
//   group above it (cgroup v2 memory.max minus memory.current, v1
//   memory.limit_in_bytes minus memory.usage_in_bytes),
// - what is left of its address space and data limits (RLIMIT_AS minus the
//   mapped size, RLIMIT_DATA minus the data size).
// Whatever cannot be asked counts as no limit. `root` stands for "/" (tests
// give a folder holding proc/ and sys/fs/cgroup/ of their own, and then the
// process's own limits are left out).
int64_t MemoryRoom(const QString& root = QString());

// False when `bytes` more cannot be held now.
bool MemoryCanHold(int64_t bytes);
