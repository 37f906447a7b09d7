#pragma once

#include <cstddef>

// Part counts the tests force (ForcedParallelParts) so every way of cutting
// and joining runs on any machine: one part on the calling thread alone, one
// pair to join, an odd part left over for a later round, and odd parts left
// over in two rounds with more parts than a short list has rows.
inline constexpr size_t ForcedPartCounts[] = {1, 2, 3, 7};
