#pragma once

#include <cstddef>
#include <functional>

// How many parts ParallelFor cuts `count` items into: one per core, but no
// part shorter than `minimumPerPart`, and always at least one.
size_t ParallelParts(size_t count, size_t minimumPerPart);

// Runs `work(part, begin, end)` for the parts of [0, count), each on a thread
// of its own (a single part on the calling thread), and returns when all are
// done. Parts cover the items in order.
void ParallelFor(size_t count, size_t minimumPerPart,
                 const std::function<void(size_t part, size_t begin, size_t end)>& work);
