#pragma once

// Keeps glibc from raising its thresholds as the session goes on. By default
// each free of a large block raises the size from which blocks are mapped
// alone (up to 32 MB) and, with it, how much free memory at the top of a
// thread's arena stays kept (up to 64 MB each); malloc_trim does not give
// back those tops of the workers' arenas. Fixed at glibc's largest mapping
// size and its default keeping size, blocks up to 32 MB still come from the
// arenas, and what the workers free goes back.
//
// bench/window_actions_bench, 1,000,000 rows, three rounds each of before
// and after, interleaved (load average 6-9): resident after the load 333 ->
// 329 MB, after two header sorts 426-429 -> 329 MB, after the export window
// is closed 846-866 -> 623 MB, after "clear" 669-703 -> 446-450 MB; the
// sorts take 97-159 / 81-103 -> 103-117 / 81-98 ms, the load 71-144 ->
// 88-127 ms; a sort's peak rises from +104-117 to +157 MB.
//
// The long session of the window sets it; a command that ends after one
// pass gains nothing from it.
void FixMallocThresholds();
