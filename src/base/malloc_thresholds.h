#pragma once

// Keeps glibc from raising its thresholds as the session goes on. By default
// each free of a large block raises the size from which blocks are mapped
// alone (up to 32 MB) and, with it, how much free memory at the top of a
// thread's arena stays kept (up to 64 MB each); malloc_trim does not give
// back those tops of the workers' arenas. Fixed at glibc's largest mapping
// size and a keeping size of 4 MB, blocks up to 32 MB still come from the
// arenas, and what the workers free goes back.
//
// bench/window_actions_bench, 1,000,000 rows, three rounds each of before
// and after, interleaved (load average 5-9), medians: resident after the
// load 333-337 MB either way, after two header sorts 428-441 -> 330-338 MB,
// after the export window is closed 807-861 -> 670-677 MB, after "clear"
// 638-691 -> 486-494 MB. The load 97 -> 101 ms, saving 197 -> 194 ms, the
// two sorts 119 / 92 -> 85 / 75 ms (with the sort's two arrays, see
// library/byte_key_order.cpp; without them the second sort took 84 -> 98
// ms, no longer reusing the memory the first kept). "Playlist Laden" took
// 121 -> 154 ms here, 180 -> 170 ms in another set: the new list no longer
// reuses what the old one freed. Pinned to two idle cores: sorts 232 / 209
// -> 192 / 201 ms, "Playlist Laden" 363 -> 398 ms. Keeping 128 KB made
// saving 12 % slower; keeping 16 MB left 413-420 MB after the sorts.
// Keeping 1 MB: bench/window_memory_sequence_bench's second sort leaves 387
// instead of 413-417 MB (366 MB of it in use), but saving took 270 instead
// of 243 ms and "Playlist Laden" 170 instead of 148 ms.
//
// The long session of the window sets it; a command that ends after one
// pass gains nothing from it.
void FixMallocThresholds();
