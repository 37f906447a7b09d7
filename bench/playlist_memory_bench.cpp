// The memory a loaded playlist keeps: resident bytes after loading the
// million-row playlist (the process's own start excluded), per row and
// against the file's size. The peak while loading is bench/playlist_load.sh's.
#include "bench_playlist.h"
#include "resident_memory.h"

#include <QFileInfo>

#include <malloc.h>

namespace {

QString PlaylistPath;

void BM_LoadedPlaylistResidentMemory(benchmark::State& state) {
    const double fileBytes = static_cast<double>(QFileInfo(PlaylistPath).size());
    for (auto _ : state) {
        malloc_trim(0);
        const double before = ResidentBytes();
        SongStore store;
        QString error;
        if (!ReadPlaylist(store, PlaylistPath, &error)) state.SkipWithError(qPrintable(error));
        state.PauseTiming();
        malloc_trim(0);
        const double kept = ResidentBytes() - before;
        state.counters["rows"] = static_cast<double>(store.SongList.size());
        state.counters["bytes_per_row"] = kept / std::max<size_t>(store.SongList.size(), 1);
        state.counters["times_file_size"] = kept / fileBytes;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadedPlaylistResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    PlaylistPath = BenchPlaylistPath(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
