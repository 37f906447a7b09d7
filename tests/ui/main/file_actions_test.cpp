// The file items of the window over the offscreen clipboard.
#include "library/song_store.h"
#include "support/temp_tree.h"
#include "system/file_clipboard.h"
#include "text/language.h"
#include "ui/main/song_list_view.h"
#include "ui/common/store_job_runner.h"
#include "ui/main/tprog.h"
#include "ui/program.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets a new Program with its main window and song list, and starts with English texts
// and an empty clipboard. The clipboard belongs to the application and not to the Program, so
// without the clearing a test could see what the one before it copied.
class FileActionsTest : public ::testing::Test {
protected:
    FileActionsTest() {
        Language::SetCode(QStringLiteral("en"));
        program = std::make_unique<Program>();
        prog = &program->MainWindow();
        lv = prog->findChild<SongListView*>(QStringLiteral("lv"));
        EXPECT_TRUE(lv);
        QGuiApplication::clipboard()->clear();
    }

    void AddRows(const QStringList& paths) {
        // The path is the last of the eight fields. The list is refreshed once, after the last
        // row.
        for (const QString& file : paths) program->Store().AppendSong({QStringLiteral("A"), QStringLiteral("T"), {}, {}, {}, {}, {}, file});
        program->Store().RefreshList();
    }
    void Select(std::initializer_list<int> rows) {
        // Adds to the selection instead of replacing it, so {3, 2, 0} really selects row 3 first.
        for (int row : rows) lv->selectionModel()->select(lv->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    void Trigger(const char* name) {
        auto* item = prog->findChild<QAction*>(QString::fromLatin1(name));
        // In a helper this ends the helper and not the test, which goes on after the failure is
        // recorded.
        ASSERT_TRUE(item) << name;
        item->trigger();
    }
    static QStringList ClipboardPaths() {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        // No clipboard data and data without files both give an empty list.
        return data ? FileClipboard::PathsOf(*data) : QStringList();
    }

    TempTree tree;
    // Declared after tree and so destroyed before it. prog and lv point into this Program and own
    // nothing.
    std::unique_ptr<Program> program;
    Tprog* prog = nullptr;
    SongListView* lv = nullptr;
};

TEST_F(FileActionsTest, CopyPutsTheSelectedRowsFilesOnTheClipboardInRowOrder) {
    const QString first = tree.Write(QStringLiteral("a.mp3"));
    const QString second = tree.Write(QStringLiteral("b.mp3"));
    const QString third = tree.Write(QStringLiteral("c.mp3"));
    const QString missing = tree.Abs(QStringLiteral("gone.mp3"));
    AddRows({first, second, third, missing});
    // Selected last row first: the list's order counts; several rows are
    // copied all, the missing file too.
    Select({3, 2, 0});
    for (const char* item : {"mp10", "p_copyfile"}) {
        SCOPED_TRACE(item);
        // Without this the second item could pass on what the first one copied.
        QGuiApplication::clipboard()->clear();
        Trigger(item);
        EXPECT_EQ(ClipboardPaths(), (QStringList{first, third, missing}));
    }
}

// The shortcut the popup shows for "Übergeordneten Ordner öffnen" works
// with the popup closed; the item takes the first selected row (its file
// is missing here, so no file manager is asked).
TEST_F(FileActionsTest, CtrlQOpensTheFolderOfTheSelectedRowWithThePopupClosed) {
    AddRows({tree.Write(QStringLiteral("a.mp3")), tree.Abs(QStringLiteral("gone.mp3"))});
    prog->show();
    prog->activateWindow();
    // A shortcut is matched against the active window, so the key must not be sent earlier.
    ASSERT_TRUE(QTest::qWaitForWindowActive(prog));
    auto* p5 = prog->findChild<QAction*>(QStringLiteral("p5"));
    ASSERT_TRUE(p5);
    EXPECT_EQ(p5->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    QSignalSpy triggered(p5, &QAction::triggered);
    Select({1});
    // Differs from the selected row 1, so the 1 expected below shows that the item took the row
    // from the selection.
    program->Store().CurrentIndex = 0;
    lv->setFocus();
    QTest::keyClick(lv, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(program->Store().CurrentIndex, 1);
}

TEST_F(FileActionsTest, OneSelectedRowWhoseFileIsMissingLeavesTheClipboardAsItWas) {
    const QString kept = tree.Write(QStringLiteral("kept.mp3"));
    AddRows({tree.Abs(QStringLiteral("gone.mp3"))});
    // A known file is put there first, so that a clipboard left alone can be told from one that
    // was emptied.
    QGuiApplication::clipboard()->setMimeData(FileClipboard::MimeDataOf({kept}));
    Select({0});
    Trigger("mp10");
    EXPECT_EQ(ClipboardPaths(), QStringList{kept});
}

TEST_F(FileActionsTest, PasteAddsTheFilesOfAFolderAndTheSongsOfAPlaylistAsADropDoes) {
    const QString song = tree.Write(QStringLiteral("folder/Band - Deep.wav"));
    // The listed song's file is not created, and its row is expected all the same, after the
    // folder's song because the folder comes first on the clipboard.
    const QString playlist = tree.Write(QStringLiteral("list.qbl"), "A|Listed|0:01|||||/x/Listed.mp3\r\n");
    QGuiApplication::clipboard()->setMimeData(FileClipboard::MimeDataOf({tree.Abs(QStringLiteral("folder")), playlist}));
    Trigger("mp11");
    // The rows are added by a store job, so they can be read only once the jobs are done.
    prog->StoreJobs().WaitUntilIdle();
    QStringList rows;
    for (const TWideSong& row : program->Store().SongList) rows << row[path];
    EXPECT_EQ(rows, (QStringList{song, QStringLiteral("/x/Listed.mp3")}));
}

TEST_F(FileActionsTest, PasteOfAClipboardWithoutFilesAddsNothing) {
    // Plain text that looks like a playlist's path is still not a file on the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("/not/a/file/list.mp3"));
    Trigger("mp11");
    prog->StoreJobs().WaitUntilIdle();
    EXPECT_TRUE(program->Store().SongList.empty());
}

}  // namespace
