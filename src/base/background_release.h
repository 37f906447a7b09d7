#pragma once

#include <memory>
#include <utility>

// Freeing a million rows (a reference to their texts each, and the text
// blocks behind them) takes longer than the GUI thread should wait for a
// click to be answered. Whatever is handed over here is destroyed on a
// worker (base/worker_pool.h) instead, in the order handed over, and the
// freed memory is then given back to the system (malloc_trim), so a cleared
// list does not stay in the process's resident memory.
//
// bench/worker_pool_bench BM_FreeRows: freeing 1,000,000 rows holds the
// caller 30.6 ms, handing them over here 0.03 ms.
//
// What is handed over must not be used by anyone any more. Texts it shares
// with live rows are fine: implicitly shared Qt types count their references
// atomically.
void ReleaseInBackground(std::shared_ptr<void> object);

// Empties `object` at once (it becomes default-made); what it held is freed
// in the background.
template <class T>
void EmptyInBackground(T& object) {
    ReleaseInBackground(std::make_shared<T>(std::exchange(object, T())));
}

// Returns once everything handed over so far is destroyed and its memory
// given back.
void WaitForBackgroundReleases();
