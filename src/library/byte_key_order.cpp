#include "library/byte_key_order.h"

#include "base/parallel_parts.h"

#include <algorithm>
#include <cstring>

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
using Run = std::vector<KeyEntry>;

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

// Builds the keys of rows [begin, end) into `keys` and returns their entries, sorted.
Run SortedRun(std::string& keys, size_t begin, size_t end,
              const std::function<void(size_t, std::string&)>& appendKey) {
    std::vector<size_t> keyEnds;
    keyEnds.reserve(end - begin);
    for (size_t row = begin; row < end; ++row) {
        appendKey(row, keys);
        keyEnds.push_back(keys.size());
    }
    // The buffer is complete and no longer moves, so entries can point into it.
    const auto* base = reinterpret_cast<const unsigned char*>(keys.data());
    Run run;
    run.reserve(end - begin);
    size_t start = 0;
    for (size_t i = 0; i < keyEnds.size(); ++i) {
        const size_t length = keyEnds[i] - start;
        run.push_back({PrefixOf(base + start, length), base + start, static_cast<uint32_t>(length),
                       static_cast<uint32_t>(begin + i)});
        start = keyEnds[i];
    }
    std::sort(run.begin(), run.end(), Before);
    return run;
}

// Merges part `part` of `parts` of the first run, with the entries of the
// second run that fall between its ends (found by bisection; all entries
// differ, as rows break ties), into its place in `into`.
void MergePart(const Run& first, const Run& second, size_t part, size_t parts, Run& into) {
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
               into.begin() + firstBegin + (secondBegin - second.begin()), Before);
}

}  // namespace

std::vector<uint32_t> OrderByByteKeys(size_t rowCount,
                                      const std::function<void(size_t row, std::string& key)>& appendKey,
                                      bool firstOfEqual) {
    const size_t parts = ParallelParts(rowCount, MinimumRowsPerPart);
    // One key buffer per part, alive until the order is read out.
    std::vector<std::string> keyBuffers(parts);
    std::vector<Run> runs(parts);
    ParallelFor(parts, rowCount, [&](size_t part, size_t begin, size_t end) {
        runs[part] = SortedRun(keyBuffers[part], begin, end, appendKey);
    });
    // Merge the runs pairwise; every round cuts each pair into parts that
    // merge side by side, so all threads work in every round.
    while (runs.size() > 1) {
        const size_t pairs = runs.size() / 2;
        const size_t partsPerPair = std::max<size_t>(1, parts / pairs);
        std::vector<Run> merged((runs.size() + 1) / 2);
        for (size_t pair = 0; pair < pairs; ++pair) {
            merged[pair].resize(runs[2 * pair].size() + runs[2 * pair + 1].size());
        }
        if (runs.size() % 2 == 1) merged.back() = std::move(runs.back());
        // One merge part per thread: no more than the parts the keys took.
        const size_t mergeParts = pairs * partsPerPair;
        ParallelFor(mergeParts, mergeParts, [&](size_t part, size_t, size_t) {
            const size_t pair = part / partsPerPair;
            MergePart(runs[2 * pair], runs[2 * pair + 1], part % partsPerPair, partsPerPair, merged[pair]);
        });
        runs = std::move(merged);
    }
    std::vector<uint32_t> order;
    order.reserve(rowCount);
    const Run& sorted = runs.front();
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (firstOfEqual && i > 0 && CompareKeys(sorted[i - 1], sorted[i]) == 0) continue;
        order.push_back(sorted[i].row);
    }
    return order;
}
