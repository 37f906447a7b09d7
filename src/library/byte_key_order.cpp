#include "library/byte_key_order.h"

#include "base/parallel_parts.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>

namespace {

// Even at the cheapest row work such a part takes 0.5 ms, against the 10-40 us
// another part costs the pass (base/parallel_parts.h).
constexpr size_t MinimumRowsPerPart = 50'000;

struct KeyEntry {
    uint64_t prefix;  // the first eight bytes, big-endian, so most comparisons end here
    const unsigned char* key;
    uint32_t length;
    uint32_t row;
};
using Entries = std::span<KeyEntry>;

uint64_t PrefixOf(const unsigned char* key, size_t length) {
    uint64_t prefix = 0;
    for (size_t i = 0; i < 8; ++i) prefix = (prefix << 8) | (i < length ? key[i] : 0);
    return prefix;
}

// 0 when the whole keys are equal.
int CompareKeys(const KeyEntry& a, const KeyEntry& b) {
    if (a.prefix != b.prefix) return a.prefix < b.prefix ? -1 : 1;
    const int bytes = std::memcmp(a.key, b.key, std::min(a.length, b.length));
    if (bytes != 0) return bytes;
    return a.length == b.length ? 0 : (a.length < b.length ? -1 : 1);
}

bool Before(const KeyEntry& a, const KeyEntry& b) {
    const int order = CompareKeys(a, b);
    return order != 0 ? order < 0 : a.row < b.row;
}

// Builds the keys of rows [begin, begin + run.size()) into `keys` and their
// entries into `run`, sorted.
void SortRun(std::string& keys, Entries run, size_t begin, const std::function<void(size_t, std::string&)>& appendKey) {
    for (size_t i = 0; i < run.size(); ++i) {
        const size_t start = keys.size();
        appendKey(begin + i, keys);
        run[i].length = static_cast<uint32_t>(keys.size() - start);
        run[i].row = static_cast<uint32_t>(begin + i);
    }
    // The buffer is complete and no longer moves, so entries can point into it.
    const auto* key = reinterpret_cast<const unsigned char*>(keys.data());
    for (KeyEntry& entry : run) {
        entry.key = key;
        entry.prefix = PrefixOf(key, entry.length);
        key += entry.length;
    }
    std::sort(run.begin(), run.end(), Before);
}

// Merges part `part` of `parts` of the first run, with the entries of the
// second run that fall between its ends (found by bisection; all entries
// differ, as rows break ties), into its place in `into`, which the two runs
// fill.
void MergePart(Entries first, Entries second, size_t part, size_t parts, KeyEntry* into) {
    const size_t firstBegin = first.size() * part / parts;
    const size_t firstEnd = first.size() * (part + 1) / parts;
    const auto boundary = [&](size_t at, bool isEnd) {
        if (isEnd) return second.end();
        if (at == 0) return second.begin();
        if (at >= first.size()) return second.end();
        return std::lower_bound(second.begin(), second.end(), first[at], Before);
    };
    const auto secondBegin = boundary(firstBegin, false);
    const auto secondEnd = boundary(firstEnd, part + 1 == parts);
    std::merge(first.begin() + firstBegin, first.begin() + firstEnd, secondBegin, secondEnd,
               into + firstBegin + (secondBegin - second.begin()), Before);
}

}  // namespace

std::vector<uint32_t> OrderByByteKeys(size_t rowCount,
                                      const std::function<void(size_t row, std::string& key)>& appendKey,
                                      bool firstOfEqual) {
    const size_t parts = ParallelParts(rowCount, MinimumRowsPerPart);
    // One key buffer per part, alive until the order is read out. The
    // entries of all parts lie in one array and are merged into a second
    // one and back, round by round: a sort touches two arrays of fresh
    // memory, not one per round (left uninitialised; the parts fill them).
    // bench/sort_export_bench, 1,000,000 rows, against an array per run and
    // round: by artist 109-112 -> 88-94 ms, by album 135-138 -> 119-122 ms.
    std::vector<std::string> keyBuffers(parts);
    const std::unique_ptr<KeyEntry[]> entries(new KeyEntry[rowCount]);
    std::vector<size_t> runStarts(parts + 1);
    for (size_t part = 0; part <= parts; ++part) runStarts[part] = rowCount * part / parts;
    const auto runOf = [&](KeyEntry* in, size_t run) { return Entries(in + runStarts[run], runStarts[run + 1] - runStarts[run]); };
    ParallelFor(parts, rowCount, [&](size_t part, size_t begin, size_t) {
        SortRun(keyBuffers[part], runOf(entries.get(), part), begin, appendKey);
    });
    // Merge the runs pairwise; every round cuts each pair into parts that
    // merge side by side, so all threads work in every round.
    std::unique_ptr<KeyEntry[]> merged(parts > 1 ? new KeyEntry[rowCount] : nullptr);
    KeyEntry* from = entries.get();
    KeyEntry* to = merged.get();
    while (runStarts.size() > 2) {
        const size_t runs = runStarts.size() - 1;
        const size_t pairs = runs / 2;
        const size_t partsPerPair = std::max<size_t>(1, parts / pairs);
        // One merge part per thread: no more than the parts the keys took.
        const size_t mergeParts = pairs * partsPerPair;
        ParallelFor(mergeParts, mergeParts, [&](size_t part, size_t, size_t) {
            const size_t pair = part / partsPerPair;
            MergePart(runOf(from, 2 * pair), runOf(from, 2 * pair + 1), part % partsPerPair, partsPerPair,
                      to + runStarts[2 * pair]);
        });
        if (runs % 2 == 1) std::ranges::copy(runOf(from, runs - 1), to + runStarts[runs - 1]);
        std::vector<size_t> mergedStarts;
        for (size_t run = 0; run < runs; run += 2) mergedStarts.push_back(runStarts[run]);
        mergedStarts.push_back(rowCount);
        runStarts = std::move(mergedStarts);
        std::swap(from, to);
    }
    std::vector<uint32_t> order;
    order.reserve(rowCount);
    for (size_t i = 0; i < rowCount; ++i) {
        if (firstOfEqual && i > 0 && CompareKeys(from[i - 1], from[i]) == 0) continue;
        order.push_back(from[i].row);
    }
    return order;
}
