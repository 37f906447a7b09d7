#pragma once

// Keeps glibc from raising its thresholds as the session goes on. By default
// each free of a large block raises the size from which blocks are mapped
// alone (up to 32 MB) and, with it, how much free memory at the top of a
// thread's arena stays kept (up to 64 MB each); malloc_trim does not give
// back those tops of the workers' arenas. Fixed at glibc's largest mapping
// size and its default keeping size, blocks up to 32 MB still come from the
// arenas, and what the workers free goes back.
//
// bench/window_actions_bench, 1,000,000 rows, before -> after in one run
// (load average ~3): resident after the load 334 -> 328 MB, after two
// header sorts 426-435 -> 329 MB, after "clear" 670-715 -> 448-495 MB; the
// load 117-163 -> 78-145 ms, the sorts 79-111 -> 78-112 ms.
//
// The long session of the window sets it; a command that ends after one
// pass gains nothing from it.
void FixMallocThresholds();
