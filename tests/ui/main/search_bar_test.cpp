/*
 * Drives the search bar of a whole main window by keys, clicks and menu items, and checks the
 * titles listed, the status line, the note beside the edit and the store's search mode. The
 * fixture starts each test with three songs, two of them by the same artist in different letter
 * case. A search by hand runs on a worker, so the tests go through PressEnter and ClickSuchen,
 * which return once the bar has signalled Searched. Search while typing hangs on a pause timer
 * instead, which its test ends by hand.
 */
#include "playback/wav_file.h"
#include "support/temp_tree.h"
#include "ui/common/store_job_runner.h"
#include "ui/main/live_search.h"
#include "ui/main/search_bar.h"
#include "ui/main/search_window.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <chrono>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Counts the key presses that reach a widget.
class KeyPresses : public QObject {
public:
    // The filter returns false for every event, so counting does not change what the widget does
    // with the key.
    explicit KeyPresses(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) ++count;
        return false;
    }
};

class SearchBarTest : public SearchWindow {
protected:
    SearchBarTest() {
        // The lengths are chosen for the status line: 2:45 and 3:21 make 6min 6sec for the two
        // Abba songs, and 5:55 more makes 12min 1sec for all three.
        AddRows({{.artist = u"Abba"_s, .title = u"Waterloo"_s, .length = u"2:45"_s},
                 {.artist = u"Queen"_s, .title = u"Bohemian Rhapsody"_s, .length = u"5:55"_s},
                 {.artist = u"ABBA"_s, .title = u"Mamma Mia"_s, .length = u"3:21"_s}});
    }
    QLabel* Note() { return Child<QLabel>(*bar, "suchhinweis"); }
    // Clears first, so the edit then holds exactly this word; the keys are sent one by one, as a
    // user types them. An empty word just clears the edit.
    void Type(const QString& word) {
        suchwort->clear();
        QTest::keyClicks(suchwort, word);
    }
};

TEST_F(SearchBarTest, CtrlFShowsTheBarEnterSearchesAndHidingItShowsAllAgain) {
    QAction* msuche = Item("msuche");
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(msuche->isChecked());
    EXPECT_EQ(msuche->shortcut(), QKeySequence(u"Ctrl+F"_s));

    QTest::keyClick(prog, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(msuche->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), suchwort);

    Type(u"abba"_s);
    // Qt hands a key press that a widget leaves unaccepted on to its parent. The counters are
    // installed after the typing, so a sum of 0 means that Enter stopped at the edit and reached
    // neither the bar nor the window.
    KeyPresses atTheBar(bar);
    KeyPresses atTheWindow(prog);
    PressEnter();
    EXPECT_EQ(atTheBar.count + atTheWindow.count, 0);
    EXPECT_TRUE(program->Store().SearchMode);
    // "abba" finds both "Abba" and "ABBA": letter case does not count unless that criterion is
    // set.
    EXPECT_EQ(ShownTitles(), (QStringList{u"Waterloo"_s, u"Mamma Mia"_s}));
    EXPECT_EQ(status->text(), u"2 Files Found (6min 6sec)"_s);
    EXPECT_EQ(suchwort->text(), u"abba"_s);
    program->SetLanguage(u"de"_s);
    // Searches again so that the status line is written anew in German.
    PressEnter();
    EXPECT_EQ(status->text(), u"2 Dateien gefunden (6min 6sec)"_s);
    program->SetLanguage(u"en"_s);

    // The same shortcut hides the bar, which must also end search mode and bring back all three
    // songs with their total time.
    QTest::keyClick(prog, Qt::Key_F, Qt::ControlModifier);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(msuche->isChecked());
    EXPECT_FALSE(program->Store().SearchMode);
    EXPECT_EQ(ShownTitles().size(), 3);
    EXPECT_EQ(status->text(), u"3 Files Loaded (12min 1sec)"_s);
}

TEST_F(SearchBarTest, AnEmptyWordAndShowAllLeaveSearchModeAndKeepTheResult) {
    Item("msuche")->trigger();
    Type(u"queen"_s);
    ClickSuchen();
    ASSERT_EQ(ShownTitles(), QStringList{u"Bohemian Rhapsody"_s});

    Click(Child<QPushButton>(*bar, "Alle"));
    EXPECT_FALSE(program->Store().SearchMode);
    EXPECT_EQ(ShownTitles().size(), 3);
    EXPECT_EQ(suchwort->text(), u"queen"_s);

    // Enters search mode again with "queen", so that the empty word below has a mode to leave. The
    // second Enter is the one of the number pad, and it too must end in Searched, which PressEnter
    // waits for.
    PressEnter();
    Type(QString());
    PressEnter(Qt::Key_Enter);
    EXPECT_FALSE(program->Store().SearchMode);
    EXPECT_EQ(ShownTitles().size(), 3);
    // The list shows all songs again, yet the one song found for "queen" stays in the store.
    EXPECT_EQ(program->Store().FoundList.size(), 1u);
}

// Each new list shows from its first row, as a list view whose count went
// to 0 does: after Ctrl+End on a long list a search, "Alle Zeigen" and a
// header sort all start at the top.
TEST_F(SearchBarTest, ASearchShowAllAndASortShowTheNewListFromItsFirstRow) {
    for (int row = 0; row < 3000; ++row) {
        program->Store().AppendSong(Row({.artist = row % 2 ? u"Abba"_s : u"Queen"_s, .title = QString::number(row)}));
    }
    // AppendSong alone does not bring the rows into the view; one refresh after the loop does it
    // for all 3000.
    program->Store().RefreshList();
    Item("msuche")->trigger();
    const auto scrollToEnd = [this] {
        lv->setFocus();
        QTest::keyClick(lv, Qt::Key_End, Qt::ControlModifier);
        // Without this the checks for the first row would prove nothing, as a list that never
        // scrolled is at 0 anyway.
        ASSERT_GT(lv->verticalScrollBar()->value(), 0);
    };
    // The view lays itself out on the next pass of the event loop.
    const auto firstRowShown = [this] {
        QApplication::processEvents();
        return lv->verticalScrollBar()->value() == 0 && lv->rowAt(0) == 0;
    };

    scrollToEnd();
    Type(u"abba"_s);
    ClickSuchen();
    // The odd rows from 1 to 2999 are 1500 songs by Abba; with the two of the fixture that makes
    // 1502. The titles added are plain numbers and match nothing.
    ASSERT_EQ(lv->model()->rowCount(), 1502);
    EXPECT_TRUE(firstRowShown());

    scrollToEnd();
    Click(Child<QPushButton>(*bar, "Alle"));
    ASSERT_EQ(lv->model()->rowCount(), 3003);
    EXPECT_TRUE(firstRowShown());

    scrollToEnd();
    QHeaderView* header = lv->horizontalHeader();
    // Clicks 5 pixels inside the header of column 1, the artist, at half its height; the viewport
    // position allows for sideways scrolling.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    // The sort is a store job, so the rows may be read only after the jobs have finished.
    prog->StoreJobs().WaitUntilIdle();
    EXPECT_EQ(lv->model()->index(0, 1).data().toString(), u"Abba"_s);
    EXPECT_TRUE(firstRowShown());
}

TEST_F(SearchBarTest, TheRegexBoxAndMenuItemMirrorEachOther) {
    Item("msuche")->trigger();
    auto* regexsuche = Child<QCheckBox>(*bar, "regexsuche");
    QAction* m_regexsuche = Item("m_regexsuche");
    EXPECT_EQ(regexsuche->text(), u"RegEx"_s);
    EXPECT_FALSE(regexsuche->isChecked() || m_regexsuche->isChecked());

    Click(regexsuche);
    EXPECT_TRUE(m_regexsuche->isChecked());
    EXPECT_TRUE(Criteria().regex);
    // The caret anchors the match to the start of a text, so "^wat" finds "Waterloo" as an
    // expression; taken literally it occurs in none of the songs.
    Type(u"^wat"_s);
    PressEnter();
    EXPECT_EQ(ShownTitles(), QStringList{u"Waterloo"_s});

    // The first trigger switches the box off from the menu, the second switches it on again, so
    // the mirroring is checked in both directions.
    m_regexsuche->trigger();
    EXPECT_FALSE(regexsuche->isChecked());
    EXPECT_FALSE(Criteria().regex);
    m_regexsuche->trigger();
    EXPECT_TRUE(regexsuche->isChecked());
}

// The search still finds nothing and says so as usual; the reason stands
// beside the edit and in its tooltip.
TEST_F(SearchBarTest, AnExpressionThatDoesNotCompileShowsPcresReasonWhereTheUserLooks) {
    Item("msuche")->trigger();
    Click(Child<QCheckBox>(*bar, "regexsuche"));
    // The panel under the bar stays where it is when the note comes.
    Click(Child<QPushButton>(*bar, "Opt"));
    ASSERT_TRUE(panel->isVisible());
    const QRect panelBefore = panel->geometry();
    // Typing is enough to bring the note, with no Enter. The expression has four characters and
    // the closing parenthesis is missed at its end, hence offset 4.
    Type(u"(abc"_s);
    EXPECT_EQ(panel->geometry(), panelBefore);
    const QString english = u"Invalid regular expression at offset 4: missing closing parenthesis"_s;
    EXPECT_TRUE(Note()->isVisible());
    EXPECT_EQ(Note()->text(), english);
    EXPECT_EQ(suchwort->toolTip(), english);
    PressEnter();
    EXPECT_EQ(status->text(), u"0 Files Found "_s);
    EXPECT_EQ(Note()->text(), english);

    // German for every language but English; a reason without a German
    // text is left out rather than given in English.
    for (const QString& code : {u"de"_s, u"fr"_s}) {
        program->SetLanguage(code);
        EXPECT_EQ(Note()->text(), u"Ungültiger regulärer Ausdruck bei Position 4: schließende Klammer fehlt"_s) << code.toStdString();
    }
    // Two groups with the same name are an error too. Offset 12 lies just behind the second "<n>":
    // seven characters of the first group and five of the next. This reason has no German text, so
    // the message ends after the number.
    Type(u"(?<n>a)(?<n>b)"_s);
    EXPECT_EQ(Note()->text(), u"Ungültiger regulärer Ausdruck bei Position 12"_s);
    program->SetLanguage(u"en"_s);
    // Where the user looks next: once the window has laid out the new texts.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->geometry() == panelBefore; }, 2000)) << panel->geometry().width();

    Type(u"(abba)"_s);
    EXPECT_FALSE(Note()->isVisible());
    EXPECT_TRUE(suchwort->toolTip().isEmpty());
    Type(u"("_s);
    EXPECT_TRUE(Note()->isVisible());
    // With the box off, "(" is an ordinary character and there is nothing left to complain about.
    Click(Child<QCheckBox>(*bar, "regexsuche"));
    EXPECT_FALSE(Note()->isVisible());
}

TEST_F(SearchBarTest, ASearchThatRunsOutOfTimeSaysSoUntilSearchModeEnds) {
    // A budget of zero is used up at once, so the search stops before it finds a song, although
    // "a" occurs in several of them.
    program->Search().TimeBudget = std::chrono::milliseconds(0);
    Item("msuche")->trigger();
    Click(Child<QCheckBox>(*bar, "regexsuche"));
    Type(u"a"_s);
    // The expression compiles, so no note may show before Enter; the one that follows can come
    // only from the stopped search.
    EXPECT_FALSE(Note()->isVisible());
    PressEnter();
    EXPECT_TRUE(program->Search().Stopped());
    EXPECT_EQ(status->text(), u"0 Files Found "_s);
    EXPECT_TRUE(Note()->isVisible());
    EXPECT_EQ(Note()->text(), u"Search stopped because it took too long: not every song was searched"_s);
    // The note is already on show and must change its language without a new search.
    program->SetLanguage(u"de"_s);
    EXPECT_EQ(Note()->text(), u"Suche abgebrochen, weil sie zu lange dauerte: nicht alle Titel wurden durchsucht"_s);
    program->SetLanguage(u"en"_s);

    Click(Child<QPushButton>(*bar, "Alle"));
    EXPECT_FALSE(Note()->isVisible());
}

TEST_F(SearchBarTest, SongsAddedInSearchModeAreSearchedWithTheWordAndCriteriaOfThatMoment) {
    TempTree tree;
    Item("msuche")->trigger();
    Type(u"abba"_s);
    PressEnter();
    ASSERT_EQ(ShownTitles().size(), 2);

    // The word as it stands now, and the path column ticked meanwhile.
    Type(u"new"_s);
    Item("suchoptpanel")->trigger();
    Click(PanelControl("s_datei"));
    // The file matches "new" through its folder, which counts because the path column was ticked;
    // its title "Song" comes from the file name. No Enter is pressed, so the adding itself must
    // search with the word now in the edit, not with "abba".
    prog->HandleCommandLine({tree.Write(u"new/Other - Song.wav"_s, ToneWav(0.1))});
    EXPECT_TRUE(program->Store().SearchMode);
    EXPECT_EQ(ShownTitles(), QStringList{u"Song"_s});
    // The refresh's own count: the songs found, the whole playlist's time.
    EXPECT_EQ(status->text(), u"1 Files Loaded (12min 1sec)"_s);
}

TEST_F(SearchBarTest, TheBarAndTheMenuCarryTheirTextsInBothLanguages) {
    const struct {
        const char* name;
        const char* german;
        const char* english;
        const char* germanHint;
        const char* englishHint;
    } buttons[] = {
        {"Suchen", "Suchen", "Search", "Nach diesem Begriff Suchen", "Search for this Term"},
        {"Opt", "Optionen", "Options", "Suchoptionen Anzeigen", "Show Search Options"},
        {"Alle", "Alle Zeigen", "Show All", "Alle Titel der Playlist Zeigen", "Show All Songs from Playlist"},
    };
    // In the order of the menu: the loop below compares by position, so an item added to the menu
    // needs its row at the same place here.
    const LanguageTexts items[] = {
        {"msuche", "Suche", "Search"},
        {"suchoptpanel", "Suchoptionen (auf Panel)", "Search Options (on panel)"},
        {"Suchoptionen1", "Suchoptionen (in neuem Fenster)", "Search Options (in new window)"},
        {"m_regexsuche", "Suchen mit Regulären Ausdrücken (RegEx)", "Search with Regular Expressions (RegEx)"},
        {"m_suchetippen", "Suchen beim Tippen", "Search while typing"},
        {"ergalsqbl", "Ergebnis als Playlist speichern", "Save Result as Playlist"},
    };
    for (const bool german : {true, false}) {
        program->SetLanguage(german ? u"de"_s : u"en"_s);
        for (const auto& b : buttons) {
            auto* button = Child<QPushButton>(*bar, b.name);
            EXPECT_EQ(button->text(), QString::fromUtf8(german ? b.german : b.english));
            EXPECT_EQ(button->toolTip(), QString::fromUtf8(german ? b.germanHint : b.englishHint));
        }
        const QList<QAction*> menu = Child<QMenu>(*prog, "Suche1")->actions();
        // The sizes must agree before the loop uses one index for both lists.
        ASSERT_EQ(menu.size(), qsizetype(std::size(items)));
        for (size_t i = 0; i < std::size(items); ++i) {
            EXPECT_EQ(menu[i]->objectName(), QString::fromLatin1(items[i].name));
            EXPECT_EQ(menu[i]->text(), QString::fromUtf8(german ? items[i].german : items[i].english));
        }
    }
    EXPECT_TRUE(Item("msuche")->isCheckable() && Item("suchoptpanel")->isCheckable() && Item("m_regexsuche")->isCheckable());
}

TEST_F(SearchBarTest, SearchWhileTypingSearchesTheLastWordOfABurst) {
    QAction* typing = Item("m_suchetippen");
    EXPECT_TRUE(typing->isCheckable());
    EXPECT_FALSE(typing->isChecked());
    Item("msuche")->trigger();
    // The bar is held as a plain QWidget, which declares no such signal, so the spy names it by
    // its string.
    QSignalSpy searches(bar, SIGNAL(Searched()));
    typing->trigger();
    // The test is the pause's clock: only EndPause ends it.
    auto* pause = bar->findChild<QTimer*>(u"typingPause"_s);
    ASSERT_TRUE(pause);
    // The largest int is about 24 days in milliseconds, so the timer cannot run out during the
    // test.
    pause->setInterval(std::numeric_limits<int>::max());
    // Fails when typing did not start the timer. It is stopped first, as a timer that ran out
    // would be, and its signal is then raised by name because QTimer keeps it from being emitted
    // directly by others.
    const auto EndPause = [pause] {
        ASSERT_TRUE(pause->isActive());
        pause->stop();
        QMetaObject::invokeMethod(pause, "timeout");
    };
    auto* live = bar->findChild<LiveSearch*>();
    ASSERT_TRUE(live);

    // Ten keys: a word that finds two songs on the way, then one that finds
    // another; the burst searches once, when its pause ends.
    QTest::keyClicks(suchwort, u"abba"_s);
    for (int key = 0; key < 4; ++key) QTest::keyClick(suchwort, Qt::Key_Backspace);
    QTest::keyClicks(suchwort, u"qu"_s);
    EXPECT_EQ(searches.count(), 0);
    EndPause();
    // The search ends on the event loop some time after the pause, so its signal is waited for;
    // the exact count after it shows that the burst gave one search and not one for each key.
    EXPECT_TRUE(QTest::qWaitFor([&] { return searches.count() > 0; }, 5000));
    EXPECT_EQ(searches.count(), 1);
    EXPECT_TRUE(program->Store().SearchMode);
    EXPECT_EQ(ShownTitles(), QStringList{u"Bohemian Rhapsody"_s});

    // A pause that ends while other work has the bar disabled searches nothing
    // (a store job makes it wait instead).
    QTest::keyClicks(suchwort, u"e"_s);
    bar->setEnabled(false);
    EndPause();
    // Gives a search that was wrongly queued the chance to start before Running is asked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(live->Running());
    bar->setEnabled(true);
    EXPECT_EQ(searches.count(), 1);

    // Unchecked, typing waits for Enter again.
    typing->trigger();
    // "abba" would change the list if it were searched, so the unchanged title below shows that it
    // was not.
    Type(u"abba"_s);
    EXPECT_FALSE(pause->isActive());
    EXPECT_FALSE(live->Running());
    EXPECT_EQ(searches.count(), 1);
    EXPECT_EQ(ShownTitles(), QStringList{u"Bohemian Rhapsody"_s});
}

}  // namespace
