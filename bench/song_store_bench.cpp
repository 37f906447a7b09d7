// Adding a million rows to the store and summing their play time: the work
// behind every status line refresh of a large playlist.
#include "core_application_main.h"
#include "resident_memory.h"
#include "library/length_text.h"
#include "library/song_store.h"
#include "tags/audio_info.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

constexpr int RowCount = 1'000'000;

// Realistic values: 12 songs per album, 8 albums per artist.
TAudioInfo InfoOfRow(int row) {
    TAudioInfo info;
    const int albumNumber = row / 12;
    const int artistNumber = albumNumber / 8;
    info.Artist = QStringLiteral("Artist %1").arg(artistNumber);
    info.Title = QStringLiteral("Song title number %1").arg(row);
    info.Album = QStringLiteral("Album %1").arg(albumNumber);
    info.Track = QString::number(row % 12 + 1);
    info.Year = QString::number(1960 + artistNumber % 60);
    info.Genre = QStringLiteral("Genre %1").arg(artistNumber % 40);
    info.Seconds = 120 + (row * 7) % 400;
    return info;
}

QString PathOfRow(int row) {
    return QStringLiteral("/home/user/Music/Artist %1/Album %2/%3 - Song title number %4.mp3")
        .arg(row / 96).arg(row / 12).arg(row % 12 + 1, 2, 10, QLatin1Char('0')).arg(row);
}

// Rows are made while adding (as a reader or a playlist file delivers them),
// so the resident figure is what the store keeps.
void BM_AddFileRows(benchmark::State& state) {
    for (auto _ : state) {
        const double residentBefore = ResidentBytes();
        SongStore store;
        for (int row = 0; row < RowCount; ++row) store.AddFileFromInfo(InfoOfRow(row), PathOfRow(row), false);
        benchmark::DoNotOptimize(store.SongList.data());
        state.PauseTiming();
        malloc_trim(0);
        state.counters["resident_bytes_per_row"] = (ResidentBytes() - residentBefore) / RowCount;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * RowCount);
}
BENCHMARK(BM_AddFileRows)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TotalLengthText(benchmark::State& state) {
    TWideSongArray songs(RowCount);
    for (int row = 0; row < RowCount; ++row) songs[row].Set(length, LengthText(InfoOfRow(row).Seconds + (row % 97) * 40));
    for (auto _ : state) benchmark::DoNotOptimize(TotalLengthText(songs));
    state.SetItemsProcessed(state.iterations() * RowCount);
}
BENCHMARK(BM_TotalLengthText)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksInCoreApplication(argc, argv); }
