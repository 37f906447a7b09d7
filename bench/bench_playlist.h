#pragma once

// The million-row playlist the benchmarks load: --playlist=FILE.qbl, or the
// one bench/make_playlist.py writes into the temporary folder (kept for later
// runs). The option is taken out of argv before Google Benchmark parses it.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>

#include <cstdio>
#include <cstring>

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
