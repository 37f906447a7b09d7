// Importing another player's M3U of 100,000 entries whose files are missing
// (rows from #EXTINF, no tag reading) against loading the same rows from
// the program's own playlist file.
#include "core_application_main.h"
#include "library/foreign_playlist.h"
#include "library/foreign_playlist_writer.h"
#include "library/playlist_file.h"
#include "library/song_store.h"
#include "output/output_settings.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int EntryCount = 100'000;

// Neighbouring rows share values as albums do, 12 rows to an album and 96 to an artist: row 100
// gets Artist 1, Album 8 and length 3:40.
TWideSongArray Rows() {
    TWideSongArray rows(EntryCount);
    for (int row = 0; row < EntryCount; ++row) {
        rows[row].Set(artist, QStringLiteral("Artist %1").arg(row / 96));
        rows[row].Set(title, QStringLiteral("Song title number %1").arg(row));
        rows[row].Set(length, QStringLiteral("3:%1").arg(row % 60, 2, 10, QLatin1Char('0')));
        rows[row].Set(path, QStringLiteral("/nonexistent/Music/Artist %1/Album %2/%3.mp3").arg(row / 96).arg(row / 12).arg(row));
    }
    return rows;
}

// The folder is declared first because the initializers of both paths use it; its destructor
// removes it with the files in it.
struct Files {
    QTemporaryDir folder;
    QString m3u = folder.filePath(QStringLiteral("list.m3u8"));
    QString qbl = folder.filePath(QStringLiteral("list.qbl"));
    Files() {
        const TWideSongArray rows = Rows();
        QString error;
        WriteForeignPlaylist(m3u, rows, {}, ForeignPlaylistFormat::M3u8, &error);
        SongStore store;
        // WritePlaylist takes a store's list, so the rows pass through a store to reach the second
        // file.
        for (const TWideSong& song : rows) store.AppendSong(song);
        WritePlaylist(store.SongList, qbl, OutputSettings(), &error);
    }
};

// Written at the first call and then shared by both benchmarks; a namespace-level object would be
// built before main() creates the core application.
Files& TheFiles() {
    static Files files;
    return files;
}

void BM_ImportM3uOfMissingFiles(benchmark::State& state) {
    for (auto _ : state) {
        // A new store for each iteration keeps the row count at exactly EntryCount; freeing it
        // counts towards the time.
        SongStore store;
        QString error;
        if (!AddForeignPlaylist(store, TheFiles().m3u, &error)) state.SkipWithError(error.toStdString().c_str());
        // Catches an import that reports success but drops rows. SkipWithError does not leave the
        // loop body, so this also runs after a failed import.
        if (store.SongList.size() != EntryCount) state.SkipWithError("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * EntryCount);
}
BENCHMARK(BM_ImportM3uOfMissingFiles)->Unit(benchmark::kMillisecond);

void BM_LoadQblOfTheSameRows(benchmark::State& state) {
    for (auto _ : state) {
        SongStore store;
        QString error;
        if (!ReadPlaylist(store, TheFiles().qbl, &error)) state.SkipWithError(error.toStdString().c_str());
        if (store.SongList.size() != EntryCount) state.SkipWithError("rows missing");
    }
    // Counts rows, not files, so the rate compares directly with the import's.
    state.SetItemsProcessed(state.iterations() * EntryCount);
}
BENCHMARK(BM_LoadQblOfTheSameRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksInCoreApplication(argc, argv); }
