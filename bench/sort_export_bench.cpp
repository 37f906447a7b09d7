// Sorting the playlist view by a column and the text export's write, on a
// loaded million-row playlist: what the window waits for after a header click
// or a keystroke in the template. Whole commands against their peers are
// timed by sort_export_commands.sh.
//
//   sort_export_bench [--playlist=FILE.qbl] [benchmark options]
#include "bench_playlist.h"
#include "library/playlist_file.h"
#include "library/song_sort.h"
#include "library/song_store.h"
#include "tools/text_export.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

SongStore* Store = nullptr;

void SortBy(benchmark::State& state, SongField field) {
    for (auto _ : state) {
        state.PauseTiming();
        TWideSongArray rows = Store->SongList;
        state.ResumeTiming();
        SortSongs(rows, field, false);
        benchmark::DoNotOptimize(rows.data());
        state.PauseTiming();
        rows = {};  // freeing the copy is no part of the sort
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Store->SongList.size()));
}

void BM_SortByArtist(benchmark::State& state) { SortBy(state, artist); }
void BM_SortByAlbum(benchmark::State& state) { SortBy(state, album); }
void BM_SortByLength(benchmark::State& state) { SortBy(state, length); }

void BM_ExportDefaultTemplate(benchmark::State& state) {
    TTextExport exporter;
    for (auto _ : state) {
        exporter.Schreiben(Store->SongList);
        benchmark::DoNotOptimize(exporter.Output.size());
    }
}

void BM_ExportDefaultTemplateWithoutDuplicates(benchmark::State& state) {
    TTextExport exporter;
    exporter.Settings.removeDuplicates = true;
    for (auto _ : state) {
        exporter.Schreiben(Store->SongList);
        benchmark::DoNotOptimize(exporter.Output.size());
    }
}

BENCHMARK(BM_SortByArtist)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SortByAlbum)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SortByLength)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportDefaultTemplate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportDefaultTemplateWithoutDuplicates)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return RunPlaylistBenchmarks(argc, argv, [](SongStore& store, const QString&) { Store = &store; });
}
