// Adding a million rows to the store and summing their play time: the work
// behind every status line refresh of a large playlist. Deleting rows of a
// million ("Markierten Titel Löschen"): the time the GUI thread takes.
#include "core_application_main.h"
#include "resident_memory.h"
#include "library/length_text.h"
#include "base/background_release.h"
#include "library/row_ranges.h"
#include "library/song_store.h"
#include "tags/audio_info.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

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

// state.range(0): 0 eleven rows spread over the list, 1 the first half as
// one range, 2 every other row.
void BM_DeleteRows(benchmark::State& state) {
    TWideSongArray rows;
    rows.reserve(RowCount);
    for (int row = 0; row < RowCount; ++row) {
        rows.push_back(TWideSong({QStringLiteral("Artist %1").arg(row / 96), QStringLiteral("Song title number %1").arg(row),
                                  LengthText(120 + (row * 7) % 400), QStringLiteral("Album %1").arg(row / 12),
                                  QString::number(row % 12 + 1), QStringLiteral("1999"), QStringLiteral("Pop"), PathOfRow(row)}));
    }
    RowRanges selected;
    if (state.range(0) == 0) {
        for (int i = 0; i < 11; ++i) selected.push_back({i * (RowCount / 11), i * (RowCount / 11)});
    } else if (state.range(0) == 1) {
        selected.push_back({0, RowCount / 2 - 1});
    } else {
        for (int row = 0; row < RowCount; row += 2) selected.push_back({row, row});
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<SongStore>();
        for (const TWideSong& song : rows) store->AppendSong(song);
        WaitForBackgroundReleases();
        state.ResumeTiming();
        store->LVDeleteSelected(selected);
        state.PauseTiming();
        benchmark::DoNotOptimize(store->SongList.data());
        store.reset();
        WaitForBackgroundReleases();
        state.ResumeTiming();
    }
    state.SetLabel(state.range(0) == 0 ? "11 rows" : state.range(0) == 1 ? "first half" : "every other row");
}
BENCHMARK(BM_DeleteRows)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksInCoreApplication(argc, argv); }
