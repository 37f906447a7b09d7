// The search on a loaded million-row playlist, as the window waits for it
// after Enter, against GNU grep over the same playlist file in the same run:
// `grep -c -i -F` for a plain search, `grep -c -i -E` for a regular one.
//
//   search_bench [--playlist=FILE.qbl] [benchmark options]
//
// Without --playlist, bench/make_playlist.py writes a 1,000,000-row playlist
// into the temporary folder first (kept for later runs).
#include "bench_playlist.h"
#include "library/playlist_file.h"
#include "library/song_store.h"
#include "search/matching_rows.h"
#include "search/song_search.h"

#include <QCoreApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

QString PlaylistPath;
SongStore* Store = nullptr;

const QString PlainWord = QStringLiteral("love");
const QString Pattern = QStringLiteral("l[aeiou]ve|nacht");

// Each timed search replaces the result of another one, as in the window.
void Search(benchmark::State& state, const TSearchCriteria& criteria, const QString& text) {
    SongSearch search(*Store);
    for (auto _ : state) {
        state.PauseTiming();
        search.Criteria = {};
        search.SearchWord = QStringLiteral("night");
        search.SuchenClick();
        search.Criteria = criteria;
        search.SearchWord = text;
        state.ResumeTiming();
        search.SuchenClick();
    }
    state.counters["found"] = static_cast<double>(Store->FoundList.size());
    state.counters["rows"] = static_cast<double>(Store->SongList.size());
}

void OneThread(benchmark::State& state, const TSearchCriteria& criteria, const QString& text) {
    size_t found = 0;
    for (auto _ : state) found = MatchingRows(Store->SongList, criteria, text, 1).size();
    state.counters["found"] = static_cast<double>(found);
}

// A whole grep run over the playlist file, in a UTF-8 locale as the search
// folds letter case beyond ASCII too.
void Grep(benchmark::State& state, const QString& mode, const QString& text) {
    QByteArray count;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    for (auto _ : state) {
        QProcess grep;
        grep.setProcessEnvironment(environment);
        grep.start(QStringLiteral("grep"), {QStringLiteral("-c"), QStringLiteral("-i"), mode, text, PlaylistPath});
        grep.waitForFinished(-1);
        count = grep.readAllStandardOutput().trimmed();
    }
    state.counters["found"] = count.toDouble();
}

const TSearchCriteria AllColumns{.columns = TSearchColumns::All()};
const TSearchCriteria RegexAllColumns{.columns = TSearchColumns::All(), .regex = true};

// A pattern that backtracks without end on every row: what the match limit
// lets one row cost.
void RegexAtTheLimitPerRow(benchmark::State& state) {
    const TWideSongArray rows(Store->SongList.begin(), Store->SongList.begin() + 2000);
    for (auto _ : state) benchmark::DoNotOptimize(MatchingRows(rows, RegexAllColumns, QStringLiteral("(\\D*)*\\d{30}"), 1));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rows.size()));
}

// The same pattern on every row of the playlist under the window's budget of
// a second: the search stops instead of running on for many seconds.
void RegexAtTheLimitWithABudget(benchmark::State& state) {
    SongSearch search(*Store);
    search.Criteria = RegexAllColumns;
    search.SearchWord = QStringLiteral("(\\D*)*\\d{30}");
    search.TimeBudget = std::chrono::seconds(1);
    for (auto _ : state) search.SuchenClick();
    state.counters["stopped"] = search.Stopped() ? 1 : 0;
}

void RegisterBenchmarks() {
    // "love" stands in about one row of eight, "e" in nearly every row.
    const struct {
        const char* name;
        TSearchCriteria criteria;
        QString text;
        bool oneThread;
    } searches[] = {
        {"PlainSearch", {}, PlainWord, false},
        {"PlainSearchAllColumns", AllColumns, PlainWord, false},
        {"PlainSearchAllColumnsOneThread", AllColumns, PlainWord, true},
        {"PlainSearchAllWords", {.relation = wrAll}, QStringLiteral("love night"), false},
        {"PlainSearchFindingMost", AllColumns, QStringLiteral("e"), false},
        {"RegexSearch", {.regex = true}, Pattern, false},
        {"RegexSearchAllColumns", RegexAllColumns, Pattern, false},
        {"RegexSearchAllColumnsOneThread", RegexAllColumns, Pattern, true},
        // Anchors at line starts and ends, as the exact option and '^' give them.
        {"RegexSearchAnchored", {.regex = true}, QStringLiteral("^(") + Pattern + QStringLiteral(")$"), false},
        {"RegexSearchAnchoredOneThread", {.regex = true}, QStringLiteral("^(") + Pattern + QStringLiteral(")$"), true},
    };
    const struct {
        const char* name;
        QString mode;
        QString text;
    } greps[] = {
        {"GrepFixed", QStringLiteral("-F"), PlainWord},
        {"GrepFixedFindingMost", QStringLiteral("-F"), QStringLiteral("e")},
        {"GrepExtended", QStringLiteral("-E"), Pattern},
    };
    for (const auto& search : searches) {
        benchmark::RegisterBenchmark(search.name, [search](benchmark::State& state) {
            if (search.oneThread) {
                OneThread(state, search.criteria, search.text);
            } else {
                Search(state, search.criteria, search.text);
            }
        })->Unit(benchmark::kMillisecond)->UseRealTime();
    }
    for (const auto& grep : greps) {
        benchmark::RegisterBenchmark(grep.name, [grep](benchmark::State& state) { Grep(state, grep.mode, grep.text); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark("RegexAtTheLimitPerRow", RegexAtTheLimitPerRow)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("RegexAtTheLimitWithABudget", RegexAtTheLimitWithABudget)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
}

}  // namespace

int main(int argc, char** argv) {
    return RunPlaylistBenchmarks(argc, argv, [](SongStore& store, const QString& playlist) {
        PlaylistPath = playlist;
        Store = &store;
        RegisterBenchmarks();
    });
}
