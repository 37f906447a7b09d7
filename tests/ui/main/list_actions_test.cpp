/*
 * Drives the song list of a running main window through menu items, keys and mouse events, and
 * checks the rows, the status text and the store behind them. ListWindow supplies the window and
 * the helpers; the fixture here activates the window first. Tests that open the file dialog
 * arrange its answer before they trigger the item, and then check a flag to be sure that the
 * dialog really appeared. Work done as store jobs has to be waited for before the rows are read.
 */
#include "ui/main/list_window.h"

#include "playback/playback_control.h"
#include "playback/wav_file.h"
#include "search/song_search.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>

#include <algorithm>

namespace {

class ListActionsTest : public ListWindow {
protected:
    ListActionsTest() {
        // Keys and shortcuts go to the active window.
        prog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(prog));
    }
    QStringList Titles() const { return Shown(title); }
    QFileDialog* OpenDialog() { return prog->findChild<QFileDialog*>(QStringLiteral("open_audio_files")); }
};

TEST_F(ListActionsTest, OpenedFilesAreAddedInTheDialogsOrderAndTheListShowsItsLastRow) {
    // Enough rows to need a scroll bar; together with scrollToTop() below, this makes the final
    // position at the bottom a real change.
    for (int row = 0; row < 100; ++row) Store().AppendSong(Song("A", QString::number(row)));
    Store().RefreshList();
    const QString second = tree.Write(QStringLiteral("Band - Second.wav"));
    const QString first = tree.Write(QStringLiteral("Band - First.mp3"));
    lv->scrollToTop();
    bool shown = false;
    // The files are given with "Second" before "First", so a list that sorted them by name would
    // fail.
    AnswerOpenDialog({second, first}, &shown);
    Item("m_opendatei")->trigger();
    WaitForJobs();

    ASSERT_TRUE(shown);
    EXPECT_EQ(Titles().mid(100), (QStringList{"Second", "First"}));
    EXPECT_EQ(Shown(path).mid(100), (QStringList{second, first}));
    // The 100 songs count one minute each, which makes 1h 40min; the two opened files add no
    // minute to it.
    EXPECT_EQ(status->text(), u"102 Files Loaded (1h 40min )");
    // With a maximum of 0 the next comparison would hold without any scrolling.
    EXPECT_GT(lv->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(lv->verticalScrollBar()->value(), lv->verticalScrollBar()->maximum());
    EXPECT_EQ(OpenDialog()->fileMode(), QFileDialog::ExistingFiles);
}

// The dialog's filter is the audio filter of the menu in the current
// language, its first entry as wide as "Weitere Formate" says; "*.*" takes
// every file.
TEST_F(ListActionsTest, TheOpenDialogFilterFollowsTheLanguageAndTheFormats) {
    const QString classic = QStringLiteral("Audio (*.mp3,*.wav,*.ogg,*.wma) (*.mp3 *.wav *.ogg *.wma)");
    const QString more = QStringLiteral("Audio (*.mp3,*.wav,*.ogg,*.wma,*.flac,*.opus,*.oga,*.m4a,*.m4b,*.mp4,*.aif,*.aiff) "
                                        "(*.mp3 *.wav *.ogg *.wma *.flac *.opus *.oga *.m4a *.m4b *.mp4 *.aif *.aiff)");
    struct Case { const char* code; bool switchFormats; const QString& first; };
    // The item starts checked; each case may switch it.
    const Case cases[] = {{"de", false, more}, {"en", true, classic}, {"de", false, classic}, {"en", true, more}};
    // The cases build on each other, so their order matters. The wide filter holds at first, the
    // second case switches to the classic one, the third keeps it under another language, and the
    // fourth switches back.
    for (const Case& c : cases) {
        program->SetLanguage(QString::fromLatin1(c.code));
        if (c.switchFormats) Item("m_weitereformate")->trigger();
        bool shown = false;
        AnswerOpenDialog({}, &shown);
        Item("m_opendatei")->trigger();
        ASSERT_TRUE(shown);
        // Compared as std::string, because == on two char pointers would compare addresses.
        const QString all = c.code == std::string("de") ? QStringLiteral("Alle Dateien (*.*) (*)") : QStringLiteral("All Files (*.*) (*)");
        EXPECT_EQ(OpenDialog()->nameFilters(), (QStringList{c.first, "Audio (*.mp3) (*.mp3)", "Audio (*.wav) (*.wav)",
                                                            "Audio (*.ogg) (*.ogg)", "Audio (*.wma) (*.wma)", all}))
            << c.code;
        EXPECT_EQ(Store().Formats, c.first == more ? TagFormats::More : TagFormats::Classic) << c.code;
    }
}

// The press of a double click below the rows takes the selection away, so
// it opens files; the dialog cancelled, the list and status are refreshed
// all the same, also after "Alle Songs verbergen" emptied them.
TEST_F(ListActionsTest, ADoubleClickWhereNoRowIsSelectedOpensFilesAndACancelRefreshes) {
    AddRows({Song("A", "one"), Song("B", "two")});
    lv->selectRow(0);
    // Empties the view but not the playlist: both songs are back after the cancelled dialog below.
    Item("mp6")->trigger();
    EXPECT_EQ(lv->model()->rowCount(), 0);
    EXPECT_EQ(status->text(), u"No Files Loaded");
    // The first round starts from the emptied view, the second from a view with row 1 selected.
    for (int shows = 0; shows < 2; ++shows) {
        bool shown = false;
        AnswerOpenDialog({}, &shown);
        DoubleClick(EmptyPoint());
        ASSERT_TRUE(shown) << shows;
        EXPECT_EQ(Titles(), (QStringList{"one", "two"}));
        EXPECT_EQ(status->text(), u"2 Files Loaded (2min )");
        // Gives the next round a selection that the press of its double click has to take away.
        lv->selectRow(1);
    }
}

TEST_F(ListActionsTest, ADoubleClickOnARowPlaysIt) {
    // This row has a real WAV file to play. It is the second row, so the index 1 expected below
    // cannot be mistaken for the first row.
    const QString song = tree.Write(QStringLiteral("Alpha - One.wav"), ToneWav(0.5));
    AddRows({Song("A", "one"), Song("Alpha", "One", {}, {}, song)});
    DoubleClick(RowPoint(1));
    EXPECT_EQ(Store().CurrentIndex, 1);
    EXPECT_EQ(program->Playback().CurrentSongPath, song);
    EXPECT_FALSE(OpenDialog()->isVisible());
}

TEST_F(ListActionsTest, DeletingRemovesExactlyTheSelectedRowsAndNothingWithoutASelection) {
    struct Case {
        const char* how;
        std::function<void()> remove;
    };
    // The key, the main menu item and the popup's item must behave alike.
    const Case cases[] = {
        {"Del", [this] { QTest::keyClick(lv, Qt::Key_Delete); }},
        {"mp8", [this] { Item("mp8")->trigger(); }},
        {"p4", [this] { Item("p4")->trigger(); }},
    };
    for (const Case& c : cases) {
        Store().Clear();
        AddRows({Song("A", "1"), Song("A", "2"), Song("A", "3"), Song("A", "4"), Song("A", "5")});
        // Nothing is selected yet, so all five rows must stay.
        c.remove();
        EXPECT_EQ(Titles().size(), 5) << c.how;
        lv->selectRow(1);
        // Adds row 3 to the selection, where another selectRow() would replace row 1. Two separate
        // rows check that the row between them survives: "2" and "4" go, "3" stays.
        lv->selectionModel()->select(lv->model()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        c.remove();
        EXPECT_EQ(Titles(), (QStringList{"1", "3", "5"})) << c.how;
        // The position of the first removed row, now held by "3".
        EXPECT_EQ(Store().CurrentIndex, 1) << c.how;
        EXPECT_FALSE(lv->selectionModel()->hasSelection()) << c.how;
    }
}

TEST_F(ListActionsTest, CtrlASelectsEveryRowAndCtrlDelClearsThePlaylist) {
    AddRows({Song("A", "1"), Song("A", "2"), Song("A", "3")});
    QTest::keyClick(lv, Qt::Key_A, Qt::ControlModifier);
    // Neighbouring rows come as one range with both ends included, so three rows end at 2.
    EXPECT_EQ(lv->SelectedRanges().size(), 1u);
    EXPECT_EQ(lv->SelectedRanges().front().last, 2);
    QTest::keyClick(lv, Qt::Key_Delete, Qt::ControlModifier);
    // Here the playlist itself is emptied, while "mp6" above empties just the view.
    EXPECT_TRUE(Store().SongList.empty());
    EXPECT_EQ(status->text(), u"0 Files Loaded ");
}

// "Alle Songs zeigen" and the two add-folder items leave search mode and
// show the whole playlist; the add-folder items then open its dialog.
TEST_F(ListActionsTest, ShowAllAndTheAddFolderItemsLeaveSearchMode) {
    for (const char* name : {"mp5", "mp4", "m_openordner"}) {
        AddRows({Song("Alpha", "1"), Song("Beta", "2")});
        program->Search().SearchWord = QStringLiteral("Alpha");
        program->Search().SuchenClick();
        // Makes sure that the search really narrowed the list; otherwise the checks after the item
        // would prove nothing.
        ASSERT_EQ(Titles(), QStringList{"1"});
        Item(name)->trigger();
        WaitForJobs();
        EXPECT_FALSE(Store().SearchMode) << name;
        EXPECT_EQ(Titles(), (QStringList{"1", "2"})) << name;
        EXPECT_EQ(status->text(), u"2 Files Loaded (2min )") << name;
        const QWidgetList windows = QApplication::topLevelWidgets();
        // The add-folder dialog is looked up among the top-level widgets, as it is no child of the
        // main window.
        const auto addordner =
            std::find_if(windows.begin(), windows.end(), [](QWidget* window) { return window->objectName() == u"addordner"; });
        ASSERT_NE(addordner, windows.end());
        EXPECT_EQ((*addordner)->isVisible(), std::string(name) != "mp5") << name;
        (*addordner)->hide();
        // The next round adds the same two songs again and expects exactly two rows.
        Store().Clear();
    }
}

// A right press on a row selects it; one beside the rows keeps the
// selection as it is. The menu comes with the press, as on this desktop.
TEST_F(ListActionsTest, ThePopupOpensOnARightClickOnlyWithASelectedRow) {
    AddRows({Song("A", "1"), Song("A", "2")});
    auto* popup = prog->findChild<QMenu*>(QStringLiteral("popup"));
    ASSERT_TRUE(popup);
    struct Case {
        const char* what;
        int selectedBefore;  // -1 for none
        bool onRow;
        bool opens;
    };
    const Case cases[] = {
        {"beside the rows, none selected", -1, false, false},
        {"on a row, none selected", -1, true, true},
        {"beside the rows, one selected", 0, false, true},
    };
    for (const Case& c : cases) {
        // The cases share one window, so the selection left by the case before must go first.
        lv->clearSelection();
        if (c.selectedBefore >= 0) lv->selectRow(c.selectedBefore);
        const QPoint at = c.onRow ? RowPoint(1) : EmptyPoint();
        QTest::mousePress(lv->viewport(), Qt::RightButton, {}, at);
        // The context menu event is sent by hand between press and release. The press comes first
        // because it can select the row on which the popup depends.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, lv->viewport()->mapToGlobal(at));
        QApplication::sendEvent(lv->viewport(), &menu);
        QTest::mouseRelease(lv->viewport(), Qt::RightButton, {}, at);
        EXPECT_EQ(popup->isVisible(), c.opens) << c.what;
        // An open popup would make the next case look as if it had opened one.
        popup->close();
    }
}

}  // namespace
