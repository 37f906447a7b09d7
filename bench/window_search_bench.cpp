// A search in the main window over a loaded million-row playlist: Enter in
// the search word until the list view has drawn the result, against the
// engine's search alone (the same search without the window) in the same
// run. The difference is what the window adds: one model reset and the
// drawing of the visible rows. With "Suchen beim Tippen", the lag of typing
// a word into the search bar while the searches run on a worker. Run offscreen:
//
//     QT_QPA_PLATFORM=offscreen window_search_bench [--playlist=FILE.qbl]
#include "bench_playlist.h"
#include "library/playlist_file.h"
#include "library/song_store.h"
#include "search/song_search.h"
#include "ui/main/search_bar.h"
#include "ui/main/tprog.h"
#include "ui/program.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

Program* TheProgram = nullptr;
QLineEdit* Word = nullptr;
QAbstractItemView* List = nullptr;
SearchBar* Bar = nullptr;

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

// Ten keys typed `gapMs` apart with search while typing on, each run after
// another result is shown. Timed: from the last key until the newest result
// is drawn, the typing pause included. The counter "longest_stall_ms" is the
// longest the GUI thread was away from its event loop from the first key to
// the drawn result (the largest gap of a 1 ms heartbeat), the lag a typist
// would feel, over all runs.
void TypedSearch(benchmark::State& state, int gapMs) {
    const QString keys = QStringLiteral("love night");
    TheProgram->MainWindow().findChild<QAction*>(QStringLiteral("m_suchetippen"))->setChecked(true);
    TheProgram->Search().Criteria = {};
    qint64 longestStall = 0;
    for (auto _ : state) {
        Search(true, QStringLiteral("night"));
        Word->clear();
        QApplication::processEvents();
        QEventLoop loop;
        QElapsedTimer clock;
        qint64 lastBeat = 0;
        qint64 lastKey = -1;
        qint64 shown = -1;
        QTimer heartbeat;
        heartbeat.setTimerType(Qt::PreciseTimer);
        heartbeat.setInterval(1);
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longestStall = std::max(longestStall, now - lastBeat);
            lastBeat = now;
        });
        // After the last key, a search still running is dropped: the next
        // result shown is the newest.
        const QMetaObject::Connection shownConnection = QObject::connect(Bar, &SearchBar::Searched, &loop, [&] {
            if (lastKey < 0) return;
            List->viewport()->repaint();
            shown = clock.nsecsElapsed();
            loop.quit();
        });
        clock.start();
        heartbeat.start();
        for (int key = 0; key < keys.size(); ++key) {
            QTimer::singleShot(key * gapMs, Qt::PreciseTimer, &loop, [&, key] {
                QTest::keyClick(Word, keys[key].toLatin1());
                if (key == keys.size() - 1) lastKey = clock.nsecsElapsed();
            });
        }
        loop.exec();
        const qint64 afterLoop = clock.nsecsElapsed();
        longestStall = std::max(longestStall, afterLoop - lastBeat);
        heartbeat.stop();
        QObject::disconnect(shownConnection);
        state.SetIterationTime(static_cast<double>(shown - lastKey) / 1e9);
    }
    state.counters["found"] = static_cast<double>(TheProgram->Store().FoundList.size());
    state.counters["longest_stall_ms"] = static_cast<double>(longestStall) / 1e6;
    TheProgram->MainWindow().findChild<QAction*>(QStringLiteral("m_suchetippen"))->setChecked(false);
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
    Bar = window.findChild<SearchBar*>(QStringLiteral("pa_suche"));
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
    // Keys closer than the typing pause search once; keys further apart
    // start searches that the next key cancels.
    for (const int gapMs : {60, 200}) {
        benchmark::RegisterBenchmark(("WindowSearchWhileTyping/gap_ms:" + std::to_string(gapMs)).c_str(),
                                     [gapMs](benchmark::State& state) { TypedSearch(state, gapMs); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(5);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
