// A search in the main window over a loaded million-row playlist: Enter in
// the search word until the list view has drawn the result, against the
// engine's search alone (the same search without the window) in the same
// run. The difference is what the window adds: one model reset and the
// drawing of the visible rows. Run offscreen:
//
//     QT_QPA_PLATFORM=offscreen window_search_bench [--playlist=FILE.qbl]
#include "bench_playlist.h"
#include "library/playlist_file.h"
#include "library/song_store.h"
#include "search/song_search.h"
#include "ui/main/tprog.h"
#include "ui/program.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

Program* TheProgram = nullptr;
QLineEdit* Word = nullptr;
QAbstractItemView* List = nullptr;

const QString PlainWord = QStringLiteral("love");
const QString Pattern = QStringLiteral("l[aeiou]ve|nacht");

// Enter in the search word until the list has drawn the result, or the
// engine's search alone with no view attached to the store.
void Search(bool inTheWindow, const QString& word) {
    if (inTheWindow) {
        Word->setText(word);
        QTest::keyClick(Word, Qt::Key_Return);
        List->viewport()->repaint();
        return;
    }
    TheProgram->Search().SearchWord = word;
    TheProgram->Search().SuchenClick();
}

// Each timed search replaces the result of another one, as in use.
void TimedSearch(benchmark::State& state, bool inTheWindow, const TSearchCriteria& criteria, const QString& word) {
    SongStore& store = TheProgram->Store();
    TSearchCriteria& searched = TheProgram->Search().Criteria;
    if (!inTheWindow) store.SetView(nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        searched = {};
        Search(inTheWindow, QStringLiteral("night"));
        searched = criteria;
        state.ResumeTiming();
        Search(inTheWindow, word);
    }
    store.SetView(&TheProgram->MainWindow());
    state.counters["found"] = static_cast<double>(store.FoundList.size());
    state.counters["stopped"] = TheProgram->Search().Stopped() ? 1 : 0;
}

void Register(const char* name, bool inTheWindow, const TSearchCriteria& criteria, const QString& word) {
    benchmark::RegisterBenchmark(name, [=](benchmark::State& state) { TimedSearch(state, inTheWindow, criteria, word); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString playlist = BenchPlaylistPath(argc, argv);
    Program program;
    TheProgram = &program;
    QString error;
    if (!ReadPlaylist(program.Store(), playlist, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    program.Store().RefreshList();
    Tprog& window = program.MainWindow();
    window.resize(1000, 700);
    window.show();
    window.ShowSearchBar();
    Word = window.findChild<QLineEdit*>(QStringLiteral("suchwort"));
    List = window.findChild<QAbstractItemView*>(QStringLiteral("lv"));
    QApplication::processEvents();
    benchmark::AddCustomContext("playlist", playlist.toStdString());
    benchmark::AddCustomContext("rows", std::to_string(program.Store().SongList.size()));

    const TSearchCriteria regex{.regex = true};
    Register("WindowPlainSearch", true, {}, PlainWord);
    Register("EnginePlainSearch", false, {}, PlainWord);
    Register("WindowRegexSearch", true, regex, Pattern);
    Register("EngineRegexSearch", false, regex, Pattern);
    // A pattern that backtracks up to the match limit on every row: the
    // window's time budget stops it, and the window answers again.
    Register("WindowRegexAtTheLimit", true, {.columns = TSearchColumns::All(), .regex = true}, QStringLiteral("(\\D*)*\\d{30}"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
