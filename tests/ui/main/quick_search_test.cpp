/*
 * Checks the quick searches of the two popup menus: the "pss" items take their value from the
 * selected row of the list, the "akp" ones from the file of the song being played. The fixture
 * builds on SearchWindow and adds five rows whose values nearly match, so the titles shown reveal
 * how a search compared. Tests select a row or start a song, trigger an item and then check the
 * search word, the rows shown and the user's search criteria, which a quick search must leave as
 * they were.
 */
#include "playback/playback_control.h"
#include "playback/wav_file.h"
#include "support/mpeg_bytes.h"
#include "support/temp_tree.h"
#include "ui/main/search_window.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

// Object names of a menu's items in order, "-" for a separator.
QStringList ItemNames(const QMenu& menu) {
    QStringList names;
    for (const QAction* action : menu.actions()) names << (action->isSeparator() ? u"-"_s : action->objectName());
    return names;
}

// Asks a widget for its context menu as a right click does.
void RightClick(QWidget* widget) {
    // Sent without a mouse press before it, so the selection stays as the test left it.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), widget->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(widget, &event);
}

class QuickSearchTest : public SearchWindow {
protected:
    QuickSearchTest() {
        // Three artists differ in case alone, "Abba Tribute" merely contains the name, and "Queen"
        // has it as album. The folder "/m/AbbaX" begins like "/m/Abba", and "Help" lacks the mark
        // of "Help!". Tests select these rows by position, so their order matters.
        AddRows({
            {.artist = u"Abba"_s, .title = u"Waterloo"_s, .length = u"2:45"_s, .album = u"Gold"_s, .path = u"/m/Abba/Waterloo.mp3"_s},
            {.artist = u"ABBA"_s, .title = u"Help!"_s, .length = u"3:00"_s, .path = u"/m/Abba/Live/x.mp3"_s},
            {.artist = u"abba"_s, .title = u"Song (Live)"_s, .length = u"3:00"_s, .path = u"/M/ABBA/y.mp3"_s},
            {.artist = u"Abba Tribute"_s, .title = u"Cover"_s, .album = u"Abba"_s, .path = u"/m/AbbaX/z.mp3"_s},
            {.artist = u"Queen"_s, .title = u"Help"_s, .album = u"abba"_s, .path = u"/m/Queen/q.mp3"_s},
        });
    }
    QMenu* Popup() { return Child<QMenu>(*prog, "popup"); }
    QMenu* StatusPopup() { return Child<QMenu>(*prog, "akpopup"); }
};

TEST_F(QuickSearchTest, ThePopupMenusHoldTheirItemsInOrderWithTheirTextsAndKeys) {
    QStringList list = {u"p1"_s, u"pop_title_next"_s, u"-"_s, u"p3"_s, u"p6"_s, u"-"_s, u"p_copyfile"_s, u"p5"_s, u"-"_s};
    QStringList status = {u"akp1"_s, u"akp2"_s, u"akp3"_s, u"akp4"_s};
    // Both menus have one item per song field, with the "akp" numbers five higher: column 7 gives
    // "pss7" and "akp12".
    for (int column = 0; column < 8; ++column) {
        list << u"pss%1"_s.arg(column);
        status << u"akp%1"_s.arg(column + 5);
    }
    list << u"-"_s << u"p4"_s;
    status << u"akp_laufend"_s;
    EXPECT_EQ(ItemNames(*Popup()), list);
    EXPECT_EQ(ItemNames(*StatusPopup()), status);
    EXPECT_EQ(Item("p_copyfile")->shortcut(), QKeySequence(u"Ctrl+C"_s));
    EXPECT_EQ(Item("p5")->shortcut(), QKeySequence(u"Ctrl+Q"_s));
    EXPECT_EQ(Item("p4")->shortcut(), QKeySequence(Qt::Key_Delete));

    const LanguageTexts texts[] = {
        {"p1", "Titel abspielen", "Play Song"},
        {"pop_title_next", "Als nächsten Titel abspielen", "Play as Next Song"},
        {"p3", "Informationen über Datei anzeigen", "Show File Information"},
        {"p6", "Datei Eigenschaften", "Properties"},
        {"p_copyfile", "Datei(en) in die Zwischenablage kopieren", "Copy File(s) to Clipboard"},
        {"p5", "Übergeordneten Ordner öffnen", "Open File Folder"},
        {"pss0", "Songs von diesem Interpreten..", "Songs by this Artist.."},
        {"pss1", "Songs mit diesem Titel..", "Songs with this Title.."},
        {"pss2", "Songs mit dieser Länge..", "Songs with this Length.."},
        {"pss3", "Songs von diesem Album..", "Songs from this Album.."},
        {"pss4", "Songs mit dieser Tracknummer..", "Songs with this Track Number.."},
        {"pss5", "Songs aus diesem Jahr..", "Songs composed in this Year.."},
        {"pss6", "Songs mit diesem Genre..", "Songs with this Genre.."},
        {"pss7", "Songs im selben Ordner..", "Songs in same Folder.."},
        {"p4", "Song aus Playlist löschen", "Delete Song from Playlist"},
        {"akp1", "Informationen über Datei anzeigen", "Show File Information"},
        {"akp2", "Datei Eigenschaften", "Properties"},
        {"akp3", "Übergeordneten Ordner öffnen", "Open File Folder"},
        {"akp4", "Datei in Zwischenablage kopieren", "Copy File To Clipboard"},
        {"akp5", "Songs von diesem Interpreten..", "Songs by this Artist.."},
        {"akp9", "Songs mit dieser Tracknummer..", "Songs with this Track Number.."},
        {"akp12", "Songs im selben Ordner..", "Songs in same Folder.."},
    };
    for (const bool german : {true, false}) {
        program->SetLanguage(german ? u"de"_s : u"en"_s);
        for (const auto& t : texts) EXPECT_EQ(Item(t.name)->text(), QString::fromUtf8(german ? t.german : t.english)) << t.name;
    }
}

// The event is the same both times; the selected row is what makes the difference.
TEST_F(QuickSearchTest, TheListPopupOpensOnlyWithASelectedRow) {
    RightClick(lv->viewport());
    EXPECT_FALSE(Popup()->isVisible());
    SelectRow(3);
    RightClick(lv->viewport());
    EXPECT_TRUE(Popup()->isVisible());
    Popup()->hide();
}

TEST_F(QuickSearchTest, ByArtistFindsTheArtistInAnyCaseUnderAnyUserCriteriaAndPutsThemBack) {
    // The user's criteria: every word, inverse, the album only.
    Item("suchoptpanel")->trigger();
    Click(PanelControl("sp_rbnix"));
    Click(PanelControl("s_album"));
    Click(PanelControl("s_invers"));
    Click(PanelControl("s_und"));
    Item("suchoptpanel")->trigger();
    // Leaves the search bar hidden, which the next line makes sure of, so that the quick search
    // can be seen to open it.
    Item("msuche")->trigger();
    ASSERT_FALSE(bar->isVisible());
    // Kept for comparison: the quick search uses settings of its own, and these must be in force
    // again afterwards.
    const TSearchCriteria users = Criteria();

    SelectRow(2);
    Item("pss0")->trigger();
    // The whole artist is compared, in any case: "Abba Tribute" is left out, and so is "Queen",
    // which has the word as album only.
    EXPECT_EQ(ShownTitles(), (QStringList{u"Waterloo"_s, u"Help!"_s, u"Song (Live)"_s}));
    // 2:45 + 3:00 + 3:00 = 8:45.
    EXPECT_EQ(status->text(), u"3 Files Found (8min 45sec)"_s);
    EXPECT_EQ(suchwort->text(), u"abba"_s);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(Item("msuche")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), suchwort);
    EXPECT_EQ(program->Store().CurrentIndex, 2);
    EXPECT_EQ(Criteria(), users);
    EXPECT_TRUE(PanelControl("s_und")->isChecked() && PanelControl("s_invers")->isChecked());
    EXPECT_TRUE(WindowControl("s_album")->isChecked());
    EXPECT_FALSE(WindowControl("s_interpret")->isChecked());

    // A refresh searches the word with the user's criteria: albums without "abba".
    program->Store().RefreshList();
    // The same titles, reached in another way: the inverse album search drops the two rows with
    // album "Abba" or "abba" and keeps "Gold" and the two without album.
    EXPECT_EQ(ShownTitles(), (QStringList{u"Waterloo"_s, u"Help!"_s, u"Song (Live)"_s}));
}

TEST_F(QuickSearchTest, ByFolderFindsTheSubFoldersButNoLongerName) {
    SelectRow(0);
    Item("pss7")->trigger();
    // The closing slash belongs to the search word. It lets "/m/Abba/Live/" match but not
    // "/m/AbbaX/", and "/M/ABBA/" is found because case is ignored.
    EXPECT_EQ(suchwort->text(), u"/m/Abba/"_s);
    EXPECT_EQ(ShownTitles(), (QStringList{u"Waterloo"_s, u"Help!"_s, u"Song (Live)"_s}));
    // In search mode the row comes from the result.
    SelectRow(1);
    Item("pss7")->trigger();
    EXPECT_EQ(suchwort->text(), u"/m/Abba/Live/"_s);
    EXPECT_EQ(ShownTitles(), QStringList{u"Help!"_s});
    EXPECT_EQ(program->Store().CurrentIndex, 1);
}

TEST_F(QuickSearchTest, WithRegexTheValueIsTheExpression) {
    Item("msuche")->trigger();
    Click(Child<QCheckBox>(*bar, "regexsuche"));
    SelectRow(1);
    Item("pss1")->trigger();
    // As an expression "Help!" needs its exclamation mark, so the title "Help" is not found.
    EXPECT_EQ(ShownTitles(), QStringList{u"Help!"_s});
}

// The brackets form a group and match no bracket themselves: the expression finds "Song Live" but
// not the title "Song (Live)" it was taken from.
TEST_F(QuickSearchTest, WithRegexBracketsInTheValueAreAGroup) {
    Item("m_regexsuche")->trigger();
    SelectRow(2);
    Item("pss1")->trigger();
    EXPECT_EQ(suchwort->text(), u"Song (Live)"_s);
    EXPECT_TRUE(ShownTitles().isEmpty());
    EXPECT_EQ(status->text(), u"0 Files Found "_s);
    EXPECT_TRUE(Criteria().regex);
}

TEST_F(QuickSearchTest, WithoutASelectedRowNothingHappens) {
    const TSearchCriteria before = Criteria();
    // Makes sure that no row is selected, whatever the fixture's setup has left.
    lv->clearSelection();
    Item("pss0")->trigger();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(program->Store().SearchMode);
    EXPECT_EQ(Criteria(), before);
}

// The status popup reads the playing song's file anew: its length comes
// from the file, not from the row.
TEST_F(QuickSearchTest, TheStatusPopupSearchesWithTheSongThePlayerHolds) {
    TempTree tree;
    // So many frames that their average rate is 1 kbit/s, which makes
    // 465625 bytes of audio 3725 seconds long.
    QByteArray mp3 = XingFrame(142598, true) + Frames(Cbr128Header, Cbr128FrameLength, 40);
    // Fills up with zero bytes behind the real frames until the audio has exactly 465625 bytes;
    // the Xing frame in front is counted extra. 465625 × 8 = 3725000 bits, which at 1000 bits per
    // second last 3725 seconds, or 1:02:05.
    mp3.resize(Cbr128FrameLength + 465625, '\0');
    const QString song = tree.Write(u"Abba/Abba - Long.mp3"_s, mp3);
    prog->HandleCommandLine({song});
    // The file from the command line is appended, so its row is the last one.
    const int row = lv->model()->rowCount() - 1;
    ASSERT_EQ(lv->model()->index(row, 3).data().toString(), u"1:02:05"_s);

    QWidget* panelBelow = Child<QWidget>(*prog, "pa_unten");
    RightClick(status);
    EXPECT_FALSE(StatusPopup()->isVisible());
    // Without a song the item does nothing even when triggered directly, past the popup that does
    // not open.
    Item("akp7")->trigger();
    EXPECT_FALSE(program->Store().SearchMode);

    program->Playback().zufall = false;
    program->Playback().PlaySong(song);
    ASSERT_TRUE(program->Playback().AudioPlayer);
    RightClick(status);
    EXPECT_TRUE(StatusPopup()->isVisible());
    StatusPopup()->hide();
    RightClick(panelBelow);
    EXPECT_TRUE(StatusPopup()->isVisible());
    StatusPopup()->hide();

    // The row now gives a wrong length on purpose. If the search took its value from the row, the
    // word would be "0:01".
    program->Store().SongList[row].Set(length, u"0:01"_s);
    AddRows({{.artist = u"Other"_s, .title = u"Same Length"_s, .length = u"1:02:05"_s}});
    const int currentIndex = program->Store().CurrentIndex;
    // "akp7" is column 2, the length. The added row is the one match, as the playing song's own
    // row no longer has that length.
    Item("akp7")->trigger();
    EXPECT_EQ(suchwort->text(), u"1:02:05"_s);
    EXPECT_EQ(ShownTitles(), QStringList{u"Same Length"_s});
    // A search from the status popup does not move the current index, whereas the list's quick
    // searches set it to the selected row.
    EXPECT_EQ(program->Store().CurrentIndex, currentIndex);
    EXPECT_EQ(Criteria(), TSearchCriteria());

    Item("akp12")->trigger();
    EXPECT_EQ(suchwort->text(), tree.Abs(u"Abba/"_s));
    EXPECT_EQ(ShownTitles(), QStringList{u"Long"_s});
    // The file has no tags: the artist the row took from the file name is
    // not the file's, and an empty value shows all songs.
    Item("akp5")->trigger();
    EXPECT_TRUE(suchwort->text().isEmpty());
    EXPECT_FALSE(program->Store().SearchMode);
    // The fixture's five rows, the file from the command line and the row added above.
    EXPECT_EQ(ShownTitles().size(), 7);
}

}  // namespace
