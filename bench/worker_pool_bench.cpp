// What the threading helpers cost and save:
// - BM_ParallelForPerCall: one pass of empty parts through ParallelFor (the
//   worker pool) against a thread started per part, as passes did before;
// - BM_PartOfRows: one part's worth of the cheapest per-row work a pass
//   does (reading a row's text), to weigh a part against the cost above;
// - BM_FreeRows: what the GUI thread waits for when a million rows are
//   freed, on the spot against handed to the background releaser.
#include "base/background_release.h"
#include "base/parallel_parts.h"
#include "library/length_text.h"
#include "library/song_store.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

void BM_ParallelForPerCall(benchmark::State& state) {
    const bool pooled = state.range(0) == 1;
    const size_t parts = size_t(state.range(1));
    for (auto _ : state) {
        if (pooled) {
            ParallelFor(parts, parts, [](size_t, size_t, size_t) {});
        } else {
            std::vector<std::jthread> threads;
            for (size_t part = 1; part < parts; ++part) threads.emplace_back([] {});
        }
    }
    state.SetLabel(pooled ? "worker pool" : "a thread per part");
}
BENCHMARK(BM_ParallelForPerCall)
    ->ArgsProduct({{0, 1}, {2, 4, int64_t(UsableCores())}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

TWideSongArray Rows(int count) {
    TWideSongArray rows;
    rows.reserve(size_t(count));
    for (int row = 0; row < count; ++row) {
        rows.push_back(TWideSong({QStringLiteral("Artist %1").arg(row / 96), QStringLiteral("Song title number %1").arg(row),
                                  LengthText(120 + (row * 7) % 400), QStringLiteral("Album %1").arg(row / 12),
                                  QString::number(row % 12 + 1), QStringLiteral("1999"), QStringLiteral("Pop"),
                                  QStringLiteral("/home/user/Music/%1.mp3").arg(row)}));
    }
    return rows;
}

void BM_PartOfRows(benchmark::State& state) {
    const TWideSongArray rows = Rows(int(state.range(0)));
    for (auto _ : state) {
        size_t units = 0;
        for (const TWideSong& song : rows) units += size_t(song[title].size());
        benchmark::DoNotOptimize(units);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PartOfRows)->Arg(2048)->Arg(16 * 1024)->Arg(50'000)->Unit(benchmark::kMicrosecond);

void BM_FreeRows(benchmark::State& state) {
    const bool inBackground = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto rows = std::make_shared<TWideSongArray>(Rows(1'000'000));
        state.ResumeTiming();
        if (inBackground) {
            ReleaseInBackground(std::move(rows));
        } else {
            rows.reset();
        }
        state.PauseTiming();
        WaitForBackgroundReleases();
        state.ResumeTiming();
    }
    state.SetLabel(inBackground ? "handed to the releaser" : "on the caller");
}
BENCHMARK(BM_FreeRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
