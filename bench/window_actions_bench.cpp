// The main window over a million rows: for each action, the wall time until
// its work is done and the longest time the GUI thread handled no events
// (a helper thread posts an event every millisecond; the largest delivery
// delay is the stall), the highest resident memory meanwhile, and the
// resident memory once it and the frees it handed to the background are
// done. Run offscreen:
//
//     QT_QPA_PLATFORM=offscreen window_actions_bench [--playlist=FILE.qbl]
#include "bench_playlist.h"
#include "resident_memory.h"
#include "base/background_release.h"
#include "stall_meter.h"
#include "window_driver.h"
#include "missing_files_m3u.h"
#include "library/column_sort.h"
#include "library/song_store.h"
#include "library/store_job.h"
#include "search/song_search.h"
#include "text/file_uri.h"
#include "ui/main/player_panel.h"
#include "ui/main/song_list_view.h"
#include "ui/common/store_job_runner.h"
#include "ui/main/tprog.h"
#include "ui/program.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QLineEdit>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// `count` small MP3 files, each an ID3v2.3 tag (artist, title, album,
// track) and ten silent MPEG frames, as the files a drop or an open brings.
QStringList WriteTaggedFiles(const QString& folder, int count) {
    QDir().mkpath(folder);
    const auto frame = [](const char* id, const QByteArray& text) {
        const QByteArray data = '\0' + text;
        QByteArray bytes(id);
        for (int shift = 24; shift >= 0; shift -= 8) bytes += char((data.size() >> shift) & 0xFF);
        return bytes + QByteArray(2, '\0') + data;
    };
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QByteArray body = frame("TPE1", "Artist " + QByteArray::number(i % 97)) + frame("TIT2", "Title " + QByteArray::number(i)) +
                                frame("TALB", "Album " + QByteArray::number(i % 13)) + frame("TRCK", QByteArray::number(i % 20 + 1));
        QByteArray tag("ID3\x03\0\0", 6);
        for (int shift = 21; shift >= 0; shift -= 7) tag += char((body.size() >> shift) & 0x7F);
        // MPEG-1 layer III, 128 kbit/s, 44.1 kHz: 417 bytes a frame.
        const QByteArray frames = (QByteArray("\xFF\xFB\x90\x00", 4) + QByteArray(413, '\0')).repeated(10);
        files << QStringLiteral("%1/%2.mp3").arg(folder).arg(i, 5, 10, QChar(u'0'));
        QFile file(files.back());
        if (!file.open(QIODevice::WriteOnly) || file.write(tag + body + frames) != tag.size() + body.size() + frames.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(files.back()));
        }
    }
    return files;
}

// A playlist of `rows` rows over `files` real empty files in folders of a
// thousand, each file named by rows / files rows in turn, and every tenth
// row naming a file that is not there.
QString WriteListOverRealFiles(const QString& folder, int files, int rows) {
    for (int i = 0; i < files; ++i) {
        const QString dir = QStringLiteral("%1/%2").arg(folder).arg(i / 1000);
        if (i % 1000 == 0) QDir().mkpath(dir);
        QFile file(QStringLiteral("%1/%2.mp3").arg(dir).arg(i));
        if (!file.open(QIODevice::WriteOnly)) std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
    }
    QByteArray text("\xEF\xBB\xBF");
    text.reserve(rows * 80);
    const QByteArray base = folder.toUtf8();
    for (int row = 0; row < rows; ++row) {
        const int file = row % files;
        const QByteArray name = row % 10 == 9 ? "gone" + QByteArray::number(row) : QByteArray::number(file);
        text += "Artist|Title " + QByteArray::number(row) + "|3:00|Album||||" + base + '/' + QByteArray::number(file / 1000) + '/' + name + ".mp3\r\n";
    }
    const QString fileName = folder + QStringLiteral("/real.qbl");
    QFile list(fileName);
    if (!list.open(QIODevice::WriteOnly) || list.write(text) != text.size()) std::fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
    return fileName;
}

struct Figures {
    double wallMs;
    double stallMs;
    double peakMegabytes;
    double residentMegabytes;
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
        const MeasuredRun run = RunMeasured(prog_.StoreJobs(), meter_, started_, [&] {
            paints_.count = 0;
            action();
        });
        PrintRow(name, {run.wallMs, meter_.LongestMs(), (meter_.PeakResident() - run.residentBefore) / 1e6, ResidentBytes() / 1e6},
                 paints_.count);
    }

    // The selection the last open dialog was given, before it was accepted:
    // Qt's own work for each selected file.
    void PrintSelecting(const char* name) { PrintRow(name, {selectingMs_, selectingMs_, 0, ResidentBytes() / 1e6}, 0); }

    // Answers the playlist dialog `name` with `fileName`; the action's clock
    // starts when the dialog is accepted, so the dialog itself is not timed.
    void AnswerDialog(const char* name, const QString& fileName) {
        AnswerFileDialog(prog_, name, fileName, [this] {
            meter_.Reset();
            if (started_) started_->restart();
        });
    }

    // The open dialog `name` opens `folder`, and all `count` files of it
    // are selected in its list, as a user picks them; the clock starts when
    // it is accepted.
    void AnswerDialog(const char* name, const QString& folder, int count) {
        auto* poll = new QTimer(&prog_);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, name, folder, count] {
            auto* dialog = prog_.findChild<QFileDialog*>(QString::fromLatin1(name));
            if (!dialog->isVisible()) return;
            if (dialog->directory() != QDir(folder)) dialog->setDirectory(folder);
            auto* files = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
            if (files->model()->rowCount(files->rootIndex()) < count) return;
            poll->deleteLater();
            QElapsedTimer selecting;
            selecting.start();
            files->selectAll();
            selectingMs_ = selecting.nsecsElapsed() / 1e6;
            // The stall of the selection is delivered before the clock starts.
            QCoreApplication::sendPostedEvents(&meter_);
            meter_.Reset();
            if (started_) started_->restart();
            QMetaObject::invokeMethod(dialog, "accept");
        });
        poll->start(1);
    }

    // As a file manager drops them on the list.
    void DropFiles(const QStringList& files) {
        QMimeData data;
        data.setData(QStringLiteral("text/uri-list"), FileUri::UriList(files));
        const QPoint at = lv_->viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(lv_->viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(lv_->viewport(), &drop);
    }

    void ClickHeader(int column) { ::ClickHeader(*lv_, column); }

    void Settle(int ms) { SettleEvents(ms); }

    void ClickRow(int row, Qt::KeyboardModifiers modifiers) {
        const QModelIndex index = lv_->model()->index(row, 1);
        lv_->scrollTo(index);
        QTest::mouseClick(lv_->viewport(), Qt::LeftButton, modifiers, lv_->visualRect(index).center());
    }

    void SelectRows(int first, int last) { ::SelectRows(*lv_, first, last); }

    SongListView& List() { return *lv_; }

private:
    void PrintRow(const char* name, const Figures& figures, int paints) {
        std::printf("| %-34s | %9.0f | %9.0f | %8.0f | %8.0f | %9zu | %6d |\n", name, figures.wallMs, figures.stallMs,
                    figures.peakMegabytes, figures.residentMegabytes, program_.Store().ShownList().size(), paints);
        std::fflush(stdout);
    }

    Program& program_;
    Tprog& prog_;
    StallMeter& meter_;
    SongListView* lv_ = nullptr;
    QElapsedTimer* started_ = nullptr;
    double selectingMs_ = 0;
    EventCounter paints_{QEvent::Paint};
};

}  // namespace

int main(int argc, char** argv) {
    UseBenchEnvironment();
    QApplication app(argc, argv);
    const QString playlist = BenchPlaylistPath(argc, argv);
    QTemporaryDir saved;

    ShownProgram shown;
    auto& [program, prog, store] = shown;
    StallMeter meter;
    Bench bench(program, meter);
    bench.Settle(300);

    std::printf("| %-34s | %9s | %9s | %8s | %8s | %9s | %6s |\n", "action", "wall ms", "stall ms", "peak +MB", "after MB", "rows",
                "paints");
    std::printf("|%s|%s|%s|%s|%s|%s|%s|\n", "------------------------------------", "-----------", "-----------", "----------",
                "----------", "-----------", "--------");
    bench.Measure("load (command line)", [&] { prog.HandleCommandLine({playlist}); });
    bench.Measure("Ctrl+A", [&] { QTest::keyClick(&bench.List(), Qt::Key_A, Qt::ControlModifier); });
    bench.ClickRow(0, Qt::NoModifier);
    bench.Measure("Shift+click over half the list", [&] { bench.ClickRow(int(store.SongList.size() / 2), Qt::ShiftModifier); });
    QTest::keyClick(&bench.List(), Qt::Key_A, Qt::ControlModifier);
    bench.Measure("Enter with all rows selected", [&] { QTest::keyClick(&bench.List(), Qt::Key_Return); });
    bench.Measure("header sort (Interpret)", [&] {
        prog.RunStoreJob(program.ColumnSort().HeaderClick(store, 1, bench.List().model()->rowCount()));
    });
    bench.Measure("header sort (Interpret) again", [&] {
        prog.RunStoreJob(program.ColumnSort().HeaderClick(store, 1, bench.List().model()->rowCount()));
    });
    // Enter in the search bar, until its result is shown.
    QLineEdit& suchwort = SearchBarWith(prog, QStringLiteral("love"));
    bench.Measure("search (\"love\", Enter)", [&] { SearchByEnter(suchwort); });
    bench.Measure("show all", [&] { program.Search().AlleClick(); });
    bench.SelectRows(0, int(store.SongList.size() / 2) - 1);
    bench.Measure("delete half the rows", [&] { store.LVDeleteSelected(bench.List().SelectedRanges()); });
    bench.AnswerDialog("SaveList", saved.filePath(QStringLiteral("saved.qbl")));
    bench.Measure("save (Playlist Speichern)", [&] {
        prog.findChild<QAction*>(QStringLiteral("mp2"))->trigger();
    });
    bench.AnswerDialog("LoadList", playlist);
    bench.Measure("Playlist Laden over the list", [&] { prog.findChild<QAction*>(QStringLiteral("mp1"))->trigger(); });
    // The export window over the whole list: opening it writes with the
    // default template; the lines fill its output box.
    bench.Measure("export window: open and write", [&] { prog.findChild<QAction*>(QStringLiteral("mtxtexport"))->trigger(); });
    auto* txtexport = prog.findChild<QWidget*>(QStringLiteral("txtexport"));
    bench.Measure("export window: Liste Schreiben", [&] {
        txtexport->findChild<QPushButton*>(QStringLiteral("Schreiben"))->click();
    });
    bench.Measure("export window: Zwischenablage", [&] {
        txtexport->findChild<QPushButton*>(QStringLiteral("Button14"))->click();
    });
    bench.AnswerDialog("sd", saved.filePath(QStringLiteral("export.txt")));
    bench.Measure("export window: Liste Speichern", [&] {
        txtexport->findChild<QPushButton*>(QStringLiteral("Speichern"))->click();
    });
    bench.Measure("export window: close", [&] { txtexport->close(); });
    bench.Measure("export window: Liste Löschen", [&] {
        txtexport->findChild<QPushButton*>(QStringLiteral("DelOutput"))->click();
    });
    // Which of these showed the progress bar (work that takes longer than
    // half a second does).
    EventCounter progressShows(QEvent::Show);
    prog.Player().WorkProgress().installEventFilter(&progressShows);
    QStringList progressShown;
    const auto measureWithProgress = [&](const char* name, const std::function<void()>& action) {
        progressShows.count = 0;
        bench.Measure(name, action);
        if (progressShows.count > 0) progressShown << QString::fromLatin1(name);
    };
    const QStringList tagged = WriteTaggedFiles(saved.filePath(QStringLiteral("tagged")), 10'000);
    measureWithProgress("drop of 10,000 files", [&] { bench.DropFiles(tagged); });
    bench.AnswerDialog("open_audio_files", saved.filePath(QStringLiteral("tagged")), int(tagged.size()));
    measureWithProgress("open of 10,000 files", [&] { prog.findChild<QAction*>(QStringLiteral("m_opendatei"))->trigger(); });
    bench.PrintSelecting("  selecting them in the dialog");
    // "nur neue Dateien": every file of the folder is in the list already.
    QWidget* addordner = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == u"addordner") addordner = top;
    }
    addordner->findChild<QLineEdit*>(QStringLiteral("ed_ort"))->setText(saved.filePath(QStringLiteral("tagged")));
    addordner->findChild<QCheckBox*>(QStringLiteral("nurneu"))->setChecked(true);
    bench.Measure("add folder, only new (10,000 files)", [&] {
        addordner->findChild<QPushButton*>(QStringLiteral("hinzufuegen"))->click();
    });
    measureWithProgress("header click (Album)", [&] { bench.ClickHeader(4); });
    bench.Measure("clear", [&] { store.Clear(); });
    measureWithProgress("drop of 10,000 files, empty list", [&] { bench.DropFiles(tagged); });
    bench.AnswerDialog("ImportList", WriteMissingFilesM3u(saved.filePath(QStringLiteral("missing.m3u")), 1'000'000));
    measureWithProgress("import of a 1,000,000-line M3U", [&] { prog.findChild<QAction*>(QStringLiteral("mp_import"))->trigger(); });

    // Keeping the list in order: a million rows over 100,000 real files,
    // every tenth row a file that is gone.
    bench.Measure("clear", [&] { store.Clear(); });
    const QString real = WriteListOverRealFiles(saved.filePath(QStringLiteral("real")), 100'000, 1'000'000);
    bench.Measure("load 1,000,000 rows over real files", [&] { prog.HandleCommandLine({real}); });
    QAction* undo = prog.findChild<QAction*>(QStringLiteral("mp_undo"));
    measureWithProgress("remove dead entries (a tenth)", [&] { prog.findChild<QAction*>(QStringLiteral("mp_tote"))->trigger(); });
    measureWithProgress("remove dead entries (none)", [&] { prog.findChild<QAction*>(QStringLiteral("mp_tote"))->trigger(); });
    bench.Measure("undo", [&] { undo->trigger(); });
    measureWithProgress("remove duplicate entries", [&] { prog.findChild<QAction*>(QStringLiteral("mp_doppelte"))->trigger(); });
    bench.Measure("undo", [&] { undo->trigger(); });
    bench.SelectRows(0, int(store.SongList.size() / 2) - 1);
    bench.Measure("delete half the rows (Del)", [&] { prog.findChild<QAction*>(QStringLiteral("mp8"))->trigger(); });
    bench.Measure("undo of deleting half", [&] { undo->trigger(); });
    bench.Measure("Playlist Löschen", [&] { prog.findChild<QAction*>(QStringLiteral("mp7"))->trigger(); });
    bench.Measure("undo of Playlist Löschen", [&] { undo->trigger(); });
    std::printf("\nprogress shown during: %s\n", qPrintable(progressShown.join(QStringLiteral(", "))));
    return 0;
}
