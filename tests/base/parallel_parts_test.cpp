/*
 * Checks how work is divided into parts and how the parts run. The first tests compare
 * ParallelParts with the cores the thread may use, under a narrowed affinity and under a forced
 * part count. The later ones let ParallelFor record its ranges and threads, throw from a part, and
 * run in a child process that has no room for threads.
 */
#include "base/parallel_parts.h"
#include "support/child_without_threads.h"
#include "support/forced_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include <sched.h>
#include <stdexcept>

namespace {

constexpr size_t Huge = std::numeric_limits<size_t>::max();

TEST(ParallelParts, OnePerCoreButNoPartShorterThanTheMinimumNorMoreThanTheMaximum) {
    const size_t cores = UsableCores();
    struct Case { size_t count, minimum, maximum, expected; };
    // Whole minimums decide: 19 items at 10 each give one part, 35 give three, and the cores cap
    // the result. No items, or a maximum of 0, still give one part. The expected values go through
    // min with the cores so that the test also holds on a machine with one or two.
    const Case cases[] = {
        {0, 10, Huge, 1},
        {9, 10, Huge, 1},
        {19, 10, Huge, 1},
        {20, 10, Huge, std::min<size_t>(2, cores)},
        {35, 10, Huge, std::min<size_t>(3, cores)},
        {Huge, 10, Huge, cores},
        {5, 0, Huge, std::min<size_t>(5, cores)},  // no minimum: one item per part at least
        {Huge, 10, 2, std::min<size_t>(2, cores)},
        {Huge, 10, 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParallelParts(c.count, c.minimum, c.maximum), c.expected)
            << c.count << " items, " << c.minimum << " at least, " << c.maximum << " parts at most";
    }
}

// Restricts the calling thread to `cores` of the cores it may use now, as
// `taskset` does to a whole process.
class AffinityScope {
public:
    explicit AffinityScope(int cores) {
        // Kept for the destructor, which puts the same mask back. The pid 0 stands for the calling
        // thread.
        sched_getaffinity(0, sizeof before_, &before_);
        cpu_set_t fewer;
        CPU_ZERO(&fewer);
        // Keeps the lowest-numbered cores of the present mask: with 2, 3 and 5 allowed and two
        // wanted, it keeps 2 and 3. Cores outside the mask are passed over, as they may not be
        // usable at all.
        for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < cores; ++cpu) {
            if (!CPU_ISSET(cpu, &before_)) continue;
            CPU_SET(cpu, &fewer);
            ++kept;
        }
        sched_setaffinity(0, sizeof fewer, &fewer);
    }
    ~AffinityScope() { sched_setaffinity(0, sizeof before_, &before_); }

private:
    cpu_set_t before_;
};

TEST(ParallelParts, TheCapIsTheCoresTheAffinityAllows) {
    const size_t available = UsableCores();
    for (const size_t cores : {1u, 2u, 3u}) {
        // A mask can only be narrowed here, so larger counts cannot be tried on this machine.
        if (cores > available) break;
        const AffinityScope restricted(static_cast<int>(cores));
        EXPECT_EQ(UsableCores(), cores);
        EXPECT_EQ(ParallelParts(Huge, 1), cores);
    }
    // The scope of each round has ended, so the full mask must be back.
    EXPECT_EQ(UsableCores(), available);
}

TEST(ForcedParallelParts, DecidesWhateverTheCountAndNests) {
    const size_t unforced = ParallelParts(Huge, 1);
    for (const size_t parts : ForcedPartCounts) {
        const ForcedParallelParts forced(parts);
        // The forced count overrides the minimum here, and the maximum of 1 in the next check.
        EXPECT_EQ(ParallelParts(0, 10), parts);
        EXPECT_EQ(ParallelParts(Huge, 1, 1), parts);
        {
            const ForcedParallelParts inner(5);
            EXPECT_EQ(ParallelParts(Huge, 1), 5u);
        }
        // The end of the inner scope brings back the outer count, not the unforced one.
        EXPECT_EQ(ParallelParts(Huge, 1), parts);
    }
    {
        const ForcedParallelParts zero(0);  // one part, not "none forced"
        EXPECT_EQ(ParallelParts(Huge, 1), 1u);
    }
    EXPECT_EQ(ParallelParts(Huge, 1), unforced);
}

TEST(ParallelFor, PartsCoverTheItemsInOrderEachOnAThreadOfItsOwn) {
    const size_t counts[] = {0, 5, 100};
    for (const size_t parts : ForcedPartCounts) {
        for (const size_t count : counts) {
            struct Ran { size_t begin = 0, end = 0, times = 0; std::thread::id thread; };
            // One entry for each part; a part that never ran keeps times at 0 and fails the check
            // below.
            std::vector<Ran> ran(parts);
            std::mutex mutex;
            ParallelFor(parts, count, [&](size_t part, size_t begin, size_t end) {
                const std::lock_guard lock(mutex);
                ran.at(part).begin = begin;
                ran.at(part).end = end;
                ran.at(part).thread = std::this_thread::get_id();
                ++ran.at(part).times;
            });
            const std::string where = std::to_string(parts) + " parts of " + std::to_string(count);
            // Where the next part has to begin. Together with the final check against count, this
            // rules out gaps and overlaps. 100 items in 7 parts, for example, are ranges of 14 or
            // 15; with fewer items than parts some ranges are empty, yet their parts still run.
            size_t next = 0;
            std::vector<std::thread::id> threads;
            for (size_t part = 0; part < parts; ++part) {
                EXPECT_EQ(ran[part].times, 1u) << where;
                EXPECT_EQ(ran[part].begin, next) << where;
                // Parts differ in length by one item at most.
                EXPECT_LE(ran[part].end - ran[part].begin, count / parts + 1) << where;
                EXPECT_GE(ran[part].end - ran[part].begin, count / parts) << where;
                next = ran[part].end;
                threads.push_back(ran[part].thread);
            }
            EXPECT_EQ(next, count) << where;
            // The calling thread takes the first part.
            EXPECT_EQ(threads.front(), std::this_thread::get_id()) << where;
            // Sorting brings equal ids together, which std::unique needs to find them. It has to
            // follow the check of the first entry, whose place it changes.
            std::sort(threads.begin(), threads.end());
            EXPECT_EQ(std::unique(threads.begin(), threads.end()), threads.end()) << where;
        }
    }
}

TEST(ParallelFor, AFailingPartIsThrownOnTheCallingThreadOnceEveryPartRan) {
    // Part 0 fails on the calling thread, part 3 on another one.
    for (const size_t failing : {size_t(0), size_t(3)}) {
        std::atomic<size_t> ran{0};
        EXPECT_THROW(ParallelFor(6, 60, [&](size_t part, size_t, size_t) {
            // Counted before the throw, so the failing part is among the six.
            ++ran;
            if (part == failing) throw std::bad_alloc();
        }), std::bad_alloc) << failing;
        EXPECT_EQ(ran.load(), 6u) << failing;
    }
}

TEST(ParallelFor, WithoutRoomForThreadsTheCallingThreadRunsEveryPart) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
    // In a child whose address space leaves no room for a thread's stack.
    EXPECT_EQ(StatusOfChild(true, [] {
        std::atomic<size_t> ran{0}, items{0};
        ParallelFor(8, 800, [&](size_t, size_t begin, size_t end) {
            ++ran;
            items += end - begin;
        });
        // The child's status carries the result out: 0 when all 8 parts and 800 items were seen, 4
        // otherwise.
        return ran == 8 && items == 800 ? 0 : 4;
    }), 0);
}

}  // namespace
