#pragma once

// What the window benchmarks do as a user would: answer a file dialog,
// click a header, select rows, and let the event loop run a while; and one
// measured action.
#include "resident_memory.h"
#include "stall_meter.h"
#include "base/background_release.h"
#include "ui/common/store_job_runner.h"
#include "ui/main/tprog.h"
#include "ui/program.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

// Before the QApplication: offscreen unless a display is asked for, and
// playback into a sink that plays nothing.
inline void UseBenchEnvironment() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TUNEBARROW_AUDIO_SINK", "fakesink sync=true");
}

// The program with its main window shown, as a user starts it.
struct ShownProgram {
    Program program;
    Tprog& prog = program.MainWindow();
    SongStore& store = program.Store();
    ShownProgram() { prog.show(); }
};

// Handles events for `ms` milliseconds.
inline void SettleEvents(int ms) {
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Answers the file dialog `name` below `window` with `fileName` once it
// shows, typed into its edit; `accepting` runs just before it is accepted,
// so a clock started there leaves the dialog itself out.
inline void AnswerFileDialog(QWidget& window, const char* name, const QString& fileName, std::function<void()> accepting) {
    auto* poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, poll, [&window, poll, name, fileName, accepting = std::move(accepting)] {
        auto* dialog = window.findChild<QFileDialog*>(QString::fromLatin1(name));
        if (!dialog->isVisible()) return;
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(fileName);
        accepting();
        QMetaObject::invokeMethod(dialog, "accept");
        // A dialog still settling may not take the name yet: tried again.
        if (!dialog->isVisible()) poll->deleteLater();
    });
    poll->start(1);
}

inline void ClickHeader(QTableView& view, int column) {
    QHeaderView* header = view.horizontalHeader();
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
}

inline void SelectRows(QAbstractItemView& view, int first, int last) {
    QAbstractItemModel* model = view.model();
    view.selectionModel()->select(QItemSelection(model->index(first, 0), model->index(last, model->columnCount() - 1)),
                                  QItemSelectionModel::ClearAndSelect);
}

// The main window's search bar, shown, with `word` in it.
inline QLineEdit& SearchBarWith(QWidget& window, const QString& word) {
    window.findChild<QAction*>(QStringLiteral("msuche"))->trigger();
    auto* suchwort = window.findChild<QLineEdit*>(QStringLiteral("suchwort"));
    suchwort->setText(word);
    return *suchwort;
}

// Enter in the search bar, until its result is shown.
inline void SearchByEnter(QLineEdit& suchwort) {
    QSignalSpy searched(suchwort.parent(), SIGNAL(Searched()));
    QTest::keyClick(&suchwort, Qt::Key_Return);
    if (searched.isEmpty() && !searched.wait(60000)) std::fprintf(stderr, "the search showed no result\n");
}

struct MeasuredRun {
    double wallMs;
    double residentBefore;  // bytes
};

// Runs `action` as one measured step: the meter reset before it, then the
// event loop until no store job runs, the clock read, a moment more for the
// paint that follows, and the frees handed to the background done.
// `started` points at the clock meanwhile, so that a dialog answered later
// can restart it.
inline MeasuredRun RunMeasured(StoreJobRunner& jobs, StallMeter& meter, QElapsedTimer*& started, const std::function<void()>& action) {
    SettleEvents(100);
    meter.Reset();
    const double residentBefore = ResidentBytes();
    QElapsedTimer wall;
    wall.start();
    started = &wall;
    action();
    jobs.WaitUntilIdle();
    const double wallMs = wall.nsecsElapsed() / 1e6;
    SettleEvents(50);
    started = nullptr;
    WaitForBackgroundReleases();
    return {wallMs, residentBefore};
}
