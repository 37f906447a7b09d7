// Whether memory comes back: one session on the main window over a million
// rows (load, search, two sorts, the export window written and closed,
// half the rows deleted and the delete undone, the playlist loaded again, a
// million-line M3U imported). For each step: the highest resident size
// during it ("peak MB"), the resident size once its work and the frees it
// handed to the background are done ("after MB"), what malloc has handed
// out and not taken back then ("heap MB"; the rest of the resident size is
// the program, its libraries and memory malloc keeps for later), the change
// the step made ("+MB"), "after MB" against the size after the load
// ("/ load"), and the peak against "after MB" ("peak /", under 2 for every
// step). A step that ends showing the loaded list again should settle
// within 10 % of the size after the load. At the end the imported
// list is saved and loaded again: what the import's result should weigh.
// Run offscreen:
//
//     QT_QPA_PLATFORM=offscreen window_memory_sequence_bench [--playlist=FILE.qbl]
#include "bench_playlist.h"
#include "missing_files_m3u.h"
#include "resident_memory.h"
#include "stall_meter.h"
#include "window_driver.h"
#include "base/background_release.h"
#include "library/song_store.h"
#include "ui/common/store_job_runner.h"
#include "ui/main/song_list_view.h"
#include "ui/main/tprog.h"
#include "ui/program.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>

#include <cstdio>
#include <functional>

namespace {

QByteArray LoadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("unknown");
}

class Sequence {
public:
    Sequence(Program& program, StallMeter& meter) : program_(program), prog_(program.MainWindow()), meter_(meter) {}

    // Runs `action` and the event loop until no store job runs and the
    // window has painted after it; the first step's size is the baseline.
    void Step(const char* name, const std::function<void()>& action) {
        const MeasuredRun run = RunMeasured(prog_.StoreJobs(), meter_, started_, action);
        const double before = run.residentBefore / 1e6;
        const double peak = meter_.PeakResident() / 1e6;
        const double after = ResidentBytes() / 1e6;
        if (afterLoad_ == 0) afterLoad_ = after;
        const struct mallinfo2 heap = mallinfo2();
        std::printf("| %-36s | %8.0f | %8.0f | %8.0f | %8.0f | %8.0f | %7.2f | %7.2f | %9zu |\n", name, run.wallMs, peak, after,
                    (heap.uordblks + heap.hblkhd) / 1e6, after - before, after / afterLoad_, peak / after,
                    program_.Store().ShownList().size());
        std::fflush(stdout);
    }

    // Answers the file dialog `name`; the step's clock starts when it is accepted.
    void Answer(const char* name, const QString& fileName) {
        AnswerFileDialog(prog_, name, fileName, [this] {
            meter_.Reset();
            if (started_) started_->restart();
        });
    }

    void Trigger(const char* action) { prog_.findChild<QAction*>(QString::fromLatin1(action))->trigger(); }

private:
    Program& program_;
    Tprog& prog_;
    StallMeter& meter_;
    QElapsedTimer* started_ = nullptr;
    double afterLoad_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    UseBenchEnvironment();
    QApplication app(argc, argv);
    const QString playlist = BenchPlaylistPath(argc, argv);
    QTemporaryDir saved;
    const QString m3u = WriteMissingFilesM3u(saved.filePath(QStringLiteral("missing.m3u")), 1'000'000);

    ShownProgram shown;
    auto& [program, prog, store] = shown;
    StallMeter meter;
    Sequence sequence(program, meter);
    auto* lv = prog.findChild<SongListView*>(QStringLiteral("lv"));
    SettleEvents(300);

    std::printf("load average at start: %s\n\n", LoadAverage().constData());
    std::printf("| %-36s | %8s | %8s | %8s | %8s | %8s | %7s | %7s | %9s |\n", "step", "wall ms", "peak MB", "after MB", "heap MB",
                "+MB", "/ load", "peak /", "rows");
    std::printf("|%s|%s|%s|%s|%s|%s|%s|%s|%s|\n", "--------------------------------------", "----------", "----------", "----------",
                "----------", "----------", "---------", "---------", "-----------");
    sequence.Step("load (command line)", [&] { prog.HandleCommandLine({playlist}); });

    QLineEdit& suchwort = SearchBarWith(prog, QStringLiteral("love"));
    sequence.Step("search (\"love\", Enter)", [&] { SearchByEnter(suchwort); });
    sequence.Step("show all", [&] { program.Search().AlleClick(); });
    sequence.Step("header sort (Interpret)", [&] { ClickHeader(*lv, 1); });
    sequence.Step("header sort (Titel)", [&] { ClickHeader(*lv, 2); });

    sequence.Step("export window: open and write", [&] { sequence.Trigger("mtxtexport"); });
    auto* txtexport = prog.findChild<QWidget*>(QStringLiteral("txtexport"));
    sequence.Step("export window: Liste Schreiben", [&] { txtexport->findChild<QPushButton*>(QStringLiteral("Schreiben"))->click(); });
    sequence.Step("export window: close", [&] { txtexport->close(); });

    SelectRows(*lv, 0, int(store.SongList.size() / 2) - 1);
    sequence.Step("delete half the rows (Del)", [&] { sequence.Trigger("mp8"); });
    sequence.Step("undo of deleting half", [&] { sequence.Trigger("mp_undo"); });
    sequence.Answer("LoadList", playlist);
    sequence.Step("Playlist Laden (the same list)", [&] { sequence.Trigger("mp1"); });
    sequence.Answer("ImportList", m3u);
    sequence.Step("import of a 1,000,000-line M3U", [&] { sequence.Trigger("mp_import"); });

    // What the same rows weigh when loaded.
    const QString imported = saved.filePath(QStringLiteral("imported.qbl"));
    sequence.Answer("SaveList", imported);
    sequence.Step("save the imported list", [&] { sequence.Trigger("mp2"); });
    sequence.Step("clear", [&] { store.Clear(); });
    sequence.Step("load of the imported list", [&] { prog.HandleCommandLine({imported}); });
    std::printf("\nload average at end: %s\n", LoadAverage().constData());
    return 0;
}
