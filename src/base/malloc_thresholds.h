#pragma once

// Keeps glibc from raising its thresholds as the session goes on. By default
// each free of a large block raises the size from which blocks are mapped
// alone (up to 32 MB) and, with it, how much free memory at the top of a
// thread's arena stays kept (up to 64 MB each); malloc_trim does not give
// back those tops of the workers' arenas. Fixed at glibc's largest mapping
// size and a keeping size of 4 MB, blocks up to 32 MB still come from the
// arenas, and what the workers free goes back.
//
// bench/window_actions_bench, 1,000,000 rows, four rounds each, interleaved
// (load average 8-11), medians: resident after the load 334 -> 331 MB, after
// two header sorts 427-439 -> 334 MB, after the export window is closed
// 789-878 -> 637-652 MB, after "clear" 628-708 -> 456-467 MB. The load 103
// -> 104 ms, "Playlist Laden" 132 -> 134 ms, saving 198 -> 203 ms; the first
// sort 124 -> 112 ms, the second 84 -> 98 ms (it no longer reuses the
// memory the first kept). Keeping 128 KB made saving 12 % slower; keeping
// 16 MB left 413-420 MB after the sorts.
//
// The long session of the window sets it; a command that ends after one
// pass gains nothing from it.
void FixMallocThresholds();
