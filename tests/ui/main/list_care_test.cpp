// Removing dead and repeated entries, taking changes back, and the row of
// the song playing, through the window's items.
#include "base/background_release.h"
#include "playback/playback_control.h"
#include "support/heap_in_use.h"
#include "playback/wav_file.h"
#include "ui/main/answer_dialog.h"
#include "ui/main/list_window.h"
#include "ui/main/song_table_model.h"

#include <QFont>
#include <QItemSelectionModel>
#include <QMenu>

#include <functional>

namespace {

using namespace Qt::Literals::StringLiterals;

// Drives the main window through its menu items and keys on a small list, then compares the rows,
// search mode and status line it shows. SetUp gives each test the same five songs, one with a
// missing file and two that name a file an earlier row already has. The undo tests take a Seen
// snapshot, make a change, trigger mp_undo and expect an equal snapshot. Removing entries and
// loading a playlist run as store jobs, so WaitForJobs() has to come before their result is read,
// while undo is checked as soon as its trigger returns.
class ListCareTest : public ListWindow {
protected:
    void SetUp() override {
        a_ = tree_.Write(u"a.wav"_s, ToneWav(30));
        b_ = tree_.Write(u"b.wav"_s, ToneWav(30));
        // Only the path is made; no file is written there, which is what makes row Two a dead
        // entry.
        gone_ = tree_.Abs(u"gone.wav"_s);
        // Four repeats One's a.wav, and Five reaches Three's b.wav by way of "./", so a plain
        // comparison of differently spelled paths would miss it. The artists are out of order, so
        // that a sort shows, and "abba" finds exactly Two and Four.
        AddRows({Song(u"Zed"_s, u"One"_s, {}, {}, a_), Song(u"Abba"_s, u"Two"_s, {}, {}, gone_), Song(u"Mia"_s, u"Three"_s, {}, {}, b_),
                 Song(u"Abba"_s, u"Four"_s, {}, {}, a_), Song(u"Kim"_s, u"Five"_s, {}, {}, tree_.Abs(u"./b.wav"_s))});
    }
    // The result has to be in place when this returns: callers read the rows straight afterwards,
    // without waiting.
    void Search(const QString& word) {
        program->Search().SearchWord = word;
        program->Search().SuchenClick();
    }
    QStringList Titles() const { return Shown(title); }
    // What the user sees: the rows, search mode and the count in the status line.
    struct Seen {
        QStringList titles;
        bool searchMode;
        QString status;
        // Compares all three members, so one EXPECT_EQ covers the whole visible state. Rows alone
        // would not tell a search that finds every song from the full list.
        bool operator==(const Seen&) const = default;
    };
    Seen Now() { return {Titles(), Store().SearchMode, status->text()}; }
    // Emits the signal without opening a popup. The tests that change the store directly do this
    // before they read whether mp_undo is enabled.
    void ShowMenu() { Q_EMIT prog->findChild<QMenu*>(u"mp0"_s)->aboutToShow(); }

    TempTree tree_;
    QString a_, b_, gone_;
};

TEST_F(ListCareTest, DeadAndRepeatedEntriesGoAndTheStatusLineSaysHowMany) {
    // In search mode only the found rows go, as a deletion there does.
    Search(u"abba"_s);
    ASSERT_EQ(Titles(), (QStringList{u"Two"_s, u"Four"_s}));
    Item("mp_tote")->trigger();
    WaitForJobs();
    EXPECT_EQ(Titles(), QStringList{u"Four"_s});
    // Two has left the result but not the playlist, which is why the same item finds it again
    // after ShowAll().
    EXPECT_EQ(Store().SongList.size(), 5u);

    Store().ShowAll();
    Item("mp_tote")->trigger();
    WaitForJobs();
    EXPECT_EQ(Titles(), (QStringList{u"One"_s, u"Three"_s, u"Four"_s, u"Five"_s}));
    EXPECT_EQ(status->text(), u"1 Entry Removed"_s);
    Item("mp_doppelte")->trigger();
    WaitForJobs();
    // The first row of each file stays: One keeps a.wav against Four, Three keeps b.wav against
    // Five.
    EXPECT_EQ(Titles(), (QStringList{u"One"_s, u"Three"_s}));
    EXPECT_EQ(status->text(), u"2 Entries Removed"_s);
}

TEST_F(ListCareTest, TheStatusLineNamesOneRemovedEntryInTheSingular) {
    // The rows hold one dead entry and two repeated ones.
    const struct {
        const char* code;
        QString one;
        QString two;
    } languages[] = {
        {"de", u"1 Eintrag entfernt"_s, u"2 Einträge entfernt"_s},
        {"en", u"1 Entry Removed"_s, u"2 Entries Removed"_s},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.code);
        program->SetLanguage(QString::fromLatin1(language.code));
        Item("mp_tote")->trigger();
        WaitForJobs();
        EXPECT_EQ(status->text(), language.one);
        // Puts Two back, so the next removal and the next language start from the same five rows
        // and the counts stay 1 and 2.
        Item("mp_undo")->trigger();
        Item("mp_doppelte")->trigger();
        WaitForJobs();
        EXPECT_EQ(status->text(), language.two);
        Item("mp_undo")->trigger();
    }
}

TEST_F(ListCareTest, EscapeStopsTheCheckOfFilesAndLeavesTheListAsItWas) {
    const Seen before = Now();
    Item("mp_tote")->trigger();
    // The job must still be under way here, or the Escape below would have nothing to stop.
    ASSERT_TRUE(prog->StoreJobs().Busy());
    EXPECT_TRUE(Item("jobcancel")->isEnabled());
    QTest::keyClick(lv, Qt::Key_Escape);
    WaitForJobs();
    EXPECT_EQ(Now(), before);
    // A stopped check changed nothing, so it must not leave an undo step either.
    EXPECT_FALSE(Item("mp_undo")->isEnabled());
    EXPECT_FALSE(Item("jobcancel")->isEnabled());
}

TEST_F(ListCareTest, UndoGivesBackTheRowsTheirOrderAndTheSearchModeOfEachChange) {
    // A playlist of a single song, so loading it cannot look like the five rows it replaces.
    const QString other = tree_.Write(u"other.qbl"_s, "\xEF\xBB\xBFNew|Song|1:00|||||/x.mp3\r\n");
    const struct {
        const char* what;
        bool inSearch;
        std::function<void()> change;
    } changes[] = {
        {"Del", false, [&] { lv->selectRow(1); Item("mp8")->trigger(); }},
        {"Del of found rows", true, [&] { lv->selectRow(0); Item("mp8")->trigger(); }},
        {"Playlist Löschen", false, [&] { Item("mp7")->trigger(); }},
        {"Playlist Löschen in search mode", true, [&] { Item("mp7")->trigger(); }},
        {"header sort", false, [&] { ClickHeader(1); }},
        {"header sort of found rows", true, [&] { ClickHeader(2); }},
        {"Playlist Laden", false, [&] { AnswerDialog(*prog, "LoadList", other); Item("mp1")->trigger(); WaitForJobs(); }},
        {"Playlist Laden, cancelled", false, [&] { AnswerDialog(*prog, "LoadList", QString()); Item("mp1")->trigger(); WaitForJobs(); }},
        {"dead entries", true, [&] { Item("mp_tote")->trigger(); WaitForJobs(); }},
        {"repeated entries", false, [&] { Item("mp_doppelte")->trigger(); WaitForJobs(); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        if (c.inSearch) {
            Search(u"abba"_s);
        } else {
            Store().ShowAll();
        }
        const Seen before = Now();
        c.change();
        // Guards against a case that does nothing, for which the undo check would pass by itself.
        // It holds for the cancelled load too: that one also alters something visible, which undo
        // must take back.
        EXPECT_NE(Now(), before);
        ASSERT_TRUE(Item("mp_undo")->isEnabled());
        Item("mp_undo")->trigger();
        EXPECT_EQ(Now(), before);
        // Counts the whole playlist, since in search mode the rows shown are only part of it.
        EXPECT_EQ(Store().SongList.size(), 5u);
        // One change is kept; taken back, there is nothing more.
        EXPECT_FALSE(Item("mp_undo")->isEnabled());
        Item("mp_undo")->trigger();
        EXPECT_EQ(Now(), before);
    }
}

TEST_F(ListCareTest, UndoOfDelGivesBackTheRowsTheResultTheCurrentRowAndThePlayingRow) {
    AddRows({Song(u"Abba"_s, u"Six"_s, {}, {}, b_), Song(u"Abba"_s, u"Seven"_s, {}, {}, a_)});
    auto& model = *static_cast<SongTableModel*>(lv->model());
    // The titles of the rows in bold, the mark of the playing song's file. With a.wav playing
    // these are One, Four and Seven in the full list, and Four and Seven among the rows "abba"
    // finds.
    const auto boldTitles = [&] {
        QStringList titles;
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row, 1).data(Qt::FontRole).value<QFont>().bold()) titles << model.index(row, 2).data().toString();
        }
        return titles;
    };
    program->Playback().lvDblClick(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boldTitles().isEmpty(); }, 5000));
    // Rows of the shown list: all seven songs, or the four that "abba" finds.
    const struct {
        const char* what;
        bool inSearch;
        // Both ends of a range belong to it: {0, 6} is all seven rows.
        QList<RowRange> selected;
        bool searchedMeanwhile;
    } cases[] = {
        {"the first row", false, {{0, 0}}, false},
        {"the last row", false, {{6, 6}}, false},
        {"every other row", false, {{0, 0}, {2, 2}, {4, 4}, {6, 6}}, false},
        {"all rows", false, {{0, 6}}, false},
        {"every other row, searched meanwhile", false, {{1, 1}, {3, 3}, {5, 5}}, true},
        {"the first found row", true, {{0, 0}}, false},
        {"the last found row", true, {{3, 3}}, false},
        {"every other found row", true, {{0, 0}, {2, 2}}, false},
        {"all found rows", true, {{0, 3}}, false},
        {"all found rows, searched meanwhile", true, {{0, 3}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.inSearch) {
            Search(u"abba"_s);
        } else {
            Store().ShowAll();
        }
        // Set after the search or ShowAll(), so that each case starts from a known current row.
        // Some cases delete row 2 itself, and undo must still bring the index back.
        Store().CurrentIndex = 2;
        const Seen before = Now();
        const QStringList playingBefore = boldTitles();
        ASSERT_FALSE(playingBefore.isEmpty());
        QItemSelection selection;
        for (const RowRange& range : c.selected) selection.select(model.index(range.first, 0), model.index(range.last, 0));
        // One call with all ranges: ClearAndSelect drops the previous case's selection, and Rows
        // widens the column 0 ranges to whole rows.
        lv->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        Item("mp8")->trigger();
        EXPECT_NE(Now(), before);
        // The view now shows another result; undo must return to the one the deletion was made in,
        // not to this one.
        if (c.searchedMeanwhile) Search(u"kim"_s);
        ASSERT_TRUE(Item("mp_undo")->isEnabled());
        Item("mp_undo")->trigger();
        EXPECT_EQ(Now(), before);
        EXPECT_EQ(Store().SongList.size(), 7u);
        EXPECT_EQ(Store().CurrentIndex, 2);
        EXPECT_EQ(boldTitles(), playingBefore);
    }
}

TEST_F(ListCareTest, NothingToUndoAfterAnotherChangeOfTheList) {
    EXPECT_FALSE(Item("mp_undo")->isEnabled());
    lv->selectRow(0);
    Item("mp8")->trigger();
    ASSERT_TRUE(Item("mp_undo")->isEnabled());
    // Files added since: taking the deletion back would lose them.
    Store().AppendSong(Song(u"New"_s, u"Six"_s));
    Store().RefreshList();
    ShowMenu();
    EXPECT_FALSE(Item("mp_undo")->isEnabled());
    const QStringList now = Titles();
    // Triggered all the same: the added song must survive even then.
    Item("mp_undo")->trigger();
    EXPECT_EQ(Titles(), now);
}

// The copy kept to take a deletion back goes once the list changed
// otherwise: it could never be put back.
TEST_F(ListCareTest, ACopyThatCanNoLongerBePutBackIsGivenBack) {
    // Enough rows for the memory they hold to stand out from the other changes in the heap.
    for (int row = 0; row < 20'000; ++row) Store().AppendSong(Song(u"Artist"_s, u"A title that takes room "_s + QString::number(row)));
    Store().RefreshList();
    lv->selectAll();
    Item("mp8")->trigger();
    WaitForJobs();
    ASSERT_TRUE(Item("mp_undo")->isEnabled());
    // Memory still being released in the background would otherwise count as kept, and its later
    // release would pass for that of the copy.
    WaitForBackgroundReleases();
    // At the end the heap must be more than 2,000,000 bytes below this. The margin is added to the
    // later figure because an unsigned subtraction would wrap if the heap had grown.
    const size_t keeping = HeapInUse();
    Store().AppendSong(Song(u"New"_s, u"Six"_s));
    Store().RefreshList();
    ShowMenu();
    EXPECT_FALSE(Item("mp_undo")->isEnabled());
    WaitForBackgroundReleases();
    // The deleted rows' texts and the copy's array: some 3 MB.
    EXPECT_LT(HeapInUse() + 2'000'000, keeping);
}

TEST_F(ListCareTest, TheRowOfThePlayingSongIsMarkedAndFound) {
    // Makes the list long enough to scroll row 3 out of sight. The fillers use b.wav, so they stay
    // unmarked while a.wav plays.
    for (int row = 0; row < 400; ++row) Store().AppendSong(Song(u"Filler"_s, QString::number(row), {}, {}, b_));
    Store().RefreshList();
    auto& model = *static_cast<SongTableModel*>(lv->model());
    const auto bold = [&](int row) { return model.index(row, 1).data(Qt::FontRole).value<QFont>().bold(); };

    // Nothing plays: nothing to go to.
    Item("akp_laufend")->trigger();
    EXPECT_EQ(lv->FirstSelectedRow(), -1);

    lv->selectRow(3);
    program->Playback().lvDblClick(3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bold(3); }, 5000));
    EXPECT_TRUE(bold(0)) << "the same file in another row";
    EXPECT_FALSE(bold(2));

    lv->scrollToBottom();
    // Moves the selection away as well, so that both the selected row and the scroll position have
    // to come from the item triggered next.
    lv->selectRow(200);
    Item("akp_laufend")->trigger();
    EXPECT_EQ(lv->FirstSelectedRow(), 3);
    EXPECT_TRUE(lv->viewport()->rect().intersects(lv->visualRect(model.index(3, 1))));

    // In search mode the found row that holds it.
    Search(u"abba"_s);
    Item("akp_laufend")->trigger();
    // Of the found rows Two and Four, the second holds the playing song: row 3 of the full list is
    // row 1 here.
    EXPECT_EQ(lv->FirstSelectedRow(), 1);

    // Following playback, the next song's row is selected when it starts.
    Store().ShowAll();
    Item("mp_folgen")->setChecked(true);
    // Selects a row other than the one about to play, so that row 2 can become selected only by
    // following playback.
    lv->selectRow(0);
    program->Playback().lvDblClick(2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return lv->FirstSelectedRow() == 2; }, 5000));
    EXPECT_TRUE(bold(2));
    // Row 3 holds a.wav, so its mark must go once b.wav plays.
    EXPECT_FALSE(bold(3));
}

}  // namespace
