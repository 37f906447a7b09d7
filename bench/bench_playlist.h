#pragma once

// The million-row playlist the benchmarks load: --playlist=FILE.qbl, or the
// one bench/make_playlist.py writes into the temporary folder (kept for later
// runs). The option is taken out of argv before Google Benchmark parses it.
#include "library/playlist_file.h"
#include "library/song_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>

inline QString BenchPlaylistPath(int& argc, char** argv) {
    QString path;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--playlist=", 11) == 0) {
            path = QFileInfo(QString::fromLocal8Bit(argv[i] + 11)).absoluteFilePath();
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    if (!path.isEmpty()) return path;
    path = QDir::temp().filePath(QStringLiteral("tunebarrow_bench_1000000.qbl"));
    if (QFileInfo(path).size() > 0) return path;
    std::fprintf(stderr, "writing %s\n", qPrintable(path));
    QProcess::execute(QStringLiteral("python3"),
                      {QStringLiteral(TB_BENCH_DIR "/make_playlist.py"), QStringLiteral("1000000"), path});
    return path;
}

// The main() of a benchmark over the loaded playlist: loads it into a store,
// lets `prepare` register or set up what it needs, then runs the benchmarks.
inline int RunPlaylistBenchmarks(int argc, char** argv,
                                 const std::function<void(SongStore& store, const QString& playlist)>& prepare) {
    QCoreApplication app(argc, argv);
    const QString playlist = BenchPlaylistPath(argc, argv);
    SongStore store;
    QString error;
    if (!ReadPlaylist(store, playlist, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    benchmark::AddCustomContext("playlist", playlist.toStdString());
    benchmark::AddCustomContext("rows", std::to_string(store.SongList.size()));
    prepare(store, playlist);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
