#pragma once

#include <cstddef>

// Asks for huge pages for the whole 2 MiB pages inside a fresh allocation,
// so filling it faults once for each of them instead of once per page.
// bench/playlist_load.sh, 1,000,000 rows: with transparent huge pages turned
// off for the process, `total` took 1.07-1.16x as long, with ~18 % more CPU
// and three times the page faults.
void AdviseHugePages(void* begin, size_t bytes);

// Gives the memory of the whole pages inside an allocation back to the
// system; they read as zeros when touched again. bench/window_actions_bench,
// 1,000,000 rows, without it: resident after the load 345 instead of 329 MB
// (the text blocks' unused room), after deleting half the rows 378 instead
// of 332 MB (the list's room behind its end).
void ReleasePages(void* begin, size_t bytes);
