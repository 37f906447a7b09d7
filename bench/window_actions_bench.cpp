// The main window over a million rows: for each action, the wall time until
// its work is done and the longest time the GUI thread handled no events
// (a helper thread posts an event every millisecond; the largest delivery
// delay is the stall). Run offscreen:
//
//     QT_QPA_PLATFORM=offscreen window_actions_bench [--playlist=FILE.qbl]
#include "bench_playlist.h"
#include "resident_memory.h"
#include "library/column_sort.h"
#include "library/song_store.h"
#include "library/store_job.h"
#include "search/song_search.h"
#include "ui/main/song_list_view.h"
#include "ui/main/store_job_runner.h"
#include "ui/main/tprog.h"
#include "ui/program.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// An event stamped with the moment it was posted.
class StampEvent : public QEvent {
public:
    static inline const QEvent::Type Kind = static_cast<QEvent::Type>(QEvent::registerEventType());
    explicit StampEvent(Clock::time_point posted) : QEvent(Kind), posted_(posted) {}
    Clock::time_point Posted() const { return posted_; }

private:
    Clock::time_point posted_;
};

// Posts a stamped event to the GUI thread every millisecond and keeps the
// longest delivery delay and the highest resident memory since Reset.
class StallMeter : public QObject {
public:
    StallMeter() : poster_([this] { Post(); }) {}
    ~StallMeter() override {
        stopping_ = true;
        poster_.join();
    }

    void Reset() {
        longest_ = Clock::duration::zero();
        peakResident_ = ResidentBytes();
    }
    double LongestMs() const { return std::chrono::duration<double, std::milli>(longest_).count(); }
    double PeakResident() const { return peakResident_.load(); }

protected:
    bool event(QEvent* event) override {
        if (event->type() != StampEvent::Kind) return QObject::event(event);
        longest_ = std::max(longest_, Clock::now() - static_cast<StampEvent*>(event)->Posted());
        return true;
    }

private:
    void Post() {
        while (!stopping_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            QCoreApplication::postEvent(this, new StampEvent(Clock::now()));
            const double resident = ResidentBytes();
            if (resident > peakResident_) peakResident_ = resident;
        }
    }

    Clock::duration longest_{};
    std::atomic<double> peakResident_{0};
    std::atomic<bool> stopping_{false};
    std::thread poster_;
};

// Counts the paints of the widgets it watches, to show the window was drawn.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

struct Figures {
    double wallMs;
    double stallMs;
    double peakMegabytes;
};

class Bench {
public:
    Bench(Program& program, StallMeter& meter) : program_(program), prog_(program.MainWindow()), meter_(meter) {
        lv_ = prog_.findChild<SongListView*>(QStringLiteral("lv"));
        lv_->viewport()->installEventFilter(&paints_);
        lv_->horizontalHeader()->viewport()->installEventFilter(&paints_);
    }

    // Runs `action`, then the event loop until no store job runs, and for a
    // moment after, so the paint that follows counts too.
    void Measure(const char* name, const std::function<void()>& action) {
        Settle(100);
        meter_.Reset();
        paints_.count = 0;
        const double residentBefore = ResidentBytes();
        QElapsedTimer wall;
        wall.start();
        started_ = &wall;
        action();
        prog_.StoreJobs().WaitUntilIdle();
        const double wallMs = wall.nsecsElapsed() / 1e6;
        Settle(50);
        started_ = nullptr;
        const Figures figures{wallMs, meter_.LongestMs(), (meter_.PeakResident() - residentBefore) / 1e6};
        std::printf("| %-34s | %9.0f | %9.0f | %8.0f | %9zu | %6d |\n", name, figures.wallMs, figures.stallMs,
                    figures.peakMegabytes, program_.Store().ShownList().size(), paints_.count);
        std::fflush(stdout);
    }

    // Answers the playlist dialog `name` with `fileName`; the action's clock
    // starts when the dialog is accepted, so the dialog itself is not timed.
    void AnswerDialog(const char* name, const QString& fileName) {
        auto* poll = new QTimer(&prog_);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, name, fileName] {
            auto* dialog = prog_.findChild<QFileDialog*>(QString::fromLatin1(name));
            if (!dialog->isVisible()) return;
            poll->deleteLater();
            dialog->selectFile(fileName);
            meter_.Reset();
            if (started_) started_->restart();
            QMetaObject::invokeMethod(dialog, "accept");
        });
        poll->start(1);
    }

    void Settle(int ms) {
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    void ClickRow(int row, Qt::KeyboardModifiers modifiers) {
        const QModelIndex index = lv_->model()->index(row, 1);
        lv_->scrollTo(index);
        QTest::mouseClick(lv_->viewport(), Qt::LeftButton, modifiers, lv_->visualRect(index).center());
    }

    void SelectRows(int first, int last) {
        QAbstractItemModel* model = lv_->model();
        lv_->selectionModel()->select(QItemSelection(model->index(first, 0), model->index(last, model->columnCount() - 1)),
                                      QItemSelectionModel::ClearAndSelect);
    }

    SongListView& List() { return *lv_; }

private:
    Program& program_;
    Tprog& prog_;
    StallMeter& meter_;
    SongListView* lv_ = nullptr;
    QElapsedTimer* started_ = nullptr;
    PaintCounter paints_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TUNEBARROW_AUDIO_SINK", "fakesink sync=true");
    QApplication app(argc, argv);
    const QString playlist = BenchPlaylistPath(argc, argv);
    QTemporaryDir saved;

    Program program;
    Tprog& prog = program.MainWindow();
    SongStore& store = program.Store();
    prog.show();
    StallMeter meter;
    Bench bench(program, meter);
    bench.Settle(300);

    std::printf("| %-34s | %9s | %9s | %8s | %9s | %6s |\n", "action", "wall ms", "stall ms", "peak +MB", "rows", "paints");
    std::printf("|%s|%s|%s|%s|%s|%s|\n", "------------------------------------", "-----------", "-----------", "----------",
                "-----------", "--------");
    bench.Measure("load (command line)", [&] { prog.HandleCommandLine({playlist}); });
    bench.Measure("Ctrl+A", [&] { QTest::keyClick(&bench.List(), Qt::Key_A, Qt::ControlModifier); });
    bench.ClickRow(0, Qt::NoModifier);
    bench.Measure("Shift+click over half the list", [&] { bench.ClickRow(int(store.SongList.size() / 2), Qt::ShiftModifier); });
    QTest::keyClick(&bench.List(), Qt::Key_A, Qt::ControlModifier);
    bench.Measure("Enter with all rows selected", [&] { QTest::keyClick(&bench.List(), Qt::Key_Return); });
    bench.Measure("header sort (Interpret)", [&] {
        prog.RunStoreJob(program.ColumnSort().HeaderClick(store, 1, bench.List().model()->rowCount()));
    });
    bench.Measure("search (\"love\")", [&] {
        program.Search().SearchWord = QStringLiteral("love");
        program.Search().SuchenClick();
    });
    bench.Measure("show all", [&] { program.Search().AlleClick(); });
    bench.SelectRows(0, int(store.SongList.size() / 2) - 1);
    bench.Measure("delete half the rows", [&] { store.LVDeleteSelected(bench.List().SelectedRanges()); });
    bench.AnswerDialog("SaveList", saved.filePath(QStringLiteral("saved.qbl")));
    bench.Measure("save (Playlist Speichern)", [&] {
        prog.findChild<QAction*>(QStringLiteral("mp2"))->trigger();
    });
    bench.AnswerDialog("LoadList", playlist);
    bench.Measure("Playlist Laden over the list", [&] { prog.findChild<QAction*>(QStringLiteral("mp1"))->trigger(); });
    bench.Measure("clear", [&] { store.Clear(); });
    return 0;
}
