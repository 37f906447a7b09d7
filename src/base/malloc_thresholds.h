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
// (load average 10-12), medians: resident after the load 334 -> 332 MB,
// after two header sorts 428-437 -> 330 MB, after the export window is
// closed 832-882 -> 674-678 MB, after "clear" 672-730 -> 471-487 MB. The
// load 102 -> 104 ms, "Playlist Laden" 180 -> 170 ms, saving 206 -> 202 ms,
// the two sorts 132 / 98 -> 97 / 79 ms (with the sort's two arrays, see
// library/byte_key_order.cpp; without them the second sort took 84 -> 98
// ms, no longer reusing the memory the first kept). Keeping 128 KB made
// saving 12 % slower; keeping 16 MB left 413-420 MB after the sorts.
//
// The long session of the window sets it; a command that ends after one
// pass gains nothing from it.
void FixMallocThresholds();
