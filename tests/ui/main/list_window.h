#pragma once

// The main window of a whole program, shown, for the tests of what the
// playlist view does with clicks, keys, drops and drags.
#include "library/song_store.h"
#include "support/temp_tree.h"
#include "text/file_uri.h"
#include "text/language.h"
#include "ui/main/song_list_view.h"
#include "ui/common/store_job_runner.h"
#include "ui/main/tprog.h"
#include "ui/program.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

class ListWindow : public ::testing::Test {
protected:
    ListWindow() {
        Language::SetCode(QStringLiteral("en"));
        program = std::make_unique<Program>();
        prog = &program->MainWindow();
        prog->show();
        lv = prog->findChild<SongListView*>(QStringLiteral("lv"));
        status = prog->findChild<QLabel*>(QStringLiteral("status"));
        EXPECT_TRUE(lv && status);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(prog));
    }
    ~ListWindow() override { Language::SetCode(QStringLiteral("en")); }

    SongStore& Store() { return program->Store(); }
    QAction* Item(const char* name) {
        auto* action = prog->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_TRUE(action) << name;
        return action;
    }
    void WaitForJobs() { prog->StoreJobs().WaitUntilIdle(); }

    static TWideSong Song(const QString& artistName, const QString& titleText, const QString& albumName = {},
                          const QString& trackText = {}, const QString& pathText = QStringLiteral("x.mp3")) {
        return {artistName, titleText, QStringLiteral("1:00"), albumName, trackText, {}, {}, pathText};
    }
    void AddRows(const TWideSongArray& rows) {
        for (const TWideSong& row : rows) Store().AppendSong(row);
        Store().RefreshList();
    }
    // A field of every row the view shows, in its order.
    QStringList Shown(int field) const {
        QStringList texts;
        for (int row = 0; row < lv->model()->rowCount(); ++row) texts << lv->model()->index(row, field + 1).data().toString();
        return texts;
    }

    void ClickHeader(int column) {
        QHeaderView* header = lv->horizontalHeader();
        const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
        WaitForJobs();
    }
    QPoint RowPoint(int row) const { return lv->visualRect(lv->model()->index(row, 1)).center(); }
    // As a user's double click comes: a click, then the second press.
    void DoubleClick(QPoint at) {
        QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(lv->viewport(), Qt::LeftButton, {}, at);
    }
    // Below the last row, where no row is.
    QPoint EmptyPoint() const { return QPoint(10, lv->viewport()->height() - 5); }

    // Drags `uriList` over the list and drops it there, as a file manager
    // would; whether the list took it.
    bool Drop(const QByteArray& uriList) {
        QMimeData data;
        data.setData(QStringLiteral("text/uri-list"), uriList);
        const QPoint at = lv->viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(lv->viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(lv->viewport(), &move);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(lv->viewport(), &drop);
        WaitForJobs();
        return enter.isAccepted() && move.isAccepted() && drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
    }

    // Answers the open dialog `open_audio_files` once it shows: the files
    // (typed as the dialog takes several), or Cancel for none. `shown`
    // tells whether it showed.
    void AnswerOpenDialog(const QStringList& files, bool* shown) {
        *shown = false;
        auto* poll = new QTimer(prog);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, files, shown] {
            auto* dialog = prog->findChild<QFileDialog*>(QStringLiteral("open_audio_files"));
            if (!dialog || !dialog->isVisible()) return;
            poll->deleteLater();
            *shown = true;
            if (files.isEmpty()) {
                dialog->reject();
                return;
            }
            QStringList quoted;
            for (const QString& file : files) quoted << u'"' + file + u'"';
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(quoted.join(u' '));
            QMetaObject::invokeMethod(dialog, "accept");
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the open dialog did not take the files";
                dialog->reject();
            }
        });
        poll->start(5);
    }

    TempTree tree;
    std::unique_ptr<Program> program;
    Tprog* prog = nullptr;
    SongListView* lv = nullptr;
    QLabel* status = nullptr;
};
