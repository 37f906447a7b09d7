#pragma once

#include <QCoreApplication>

#include <benchmark/benchmark.h>

// main() of a benchmark program whose code needs a Qt core application.
inline int RunBenchmarksInCoreApplication(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
