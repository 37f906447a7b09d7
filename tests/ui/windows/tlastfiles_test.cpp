/*
 * Drives the window of recently played songs with keys and mouse clicks and compares its rows with
 * the history behind it. The fixture builds the window over the history, store and playback it
 * inherits; songs go in through Play, and the rows are read back with Column. The checks rest on
 * one split: the history holds its entries oldest first, while the tree shows a copy, newest
 * first, that ShowWindow builds anew. The last case reaches the same window through a whole
 * Program.
 */
#include "support/qt_printers.h"
#include "support/temp_tree.h"
#include "text/language.h"
#include "ui/main/tprog.h"
#include "ui/program.h"
#include "ui/windows/scripted_playback.h"
#include "ui/windows/tlastfiles.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TlastfilesTest : public ::testing::Test, public ScriptedPlayback {
protected:
    void SetUp() override {
        // The code has to be German before the window is built, because the text checks expect
        // German captions without a LocalSpr call first.
        Language::SetCode(u"de"_s);
        window = std::make_unique<Tlastfiles>(recent, store, playback, nullptr);
        lf = window->findChild<QTreeWidget*>(u"lf"_s);
        ASSERT_TRUE(lf);
    }
    void TearDown() override {
        window.reset();
        // The language code is shared by the whole process, so it goes back to English for
        // whatever runs next.
        Language::SetCode(u"en"_s);
    }

    QString Song(const char* name) { return files.Write(QString::fromLatin1(name)); }
    void Play(const QString& path) {
        playback.PlaySong(path);
        // An ASSERT in a helper leaves only the helper: the failure is recorded, but the calling
        // case runs on.
        ASSERT_EQ(script.created.last(), path);
    }
    QStringList Column(int column) const {
        QStringList texts;
        for (int row = 0; row < lf->topLevelItemCount(); ++row) texts << lf->topLevelItem(row)->text(column);
        return texts;
    }
    void DoubleClickRow(int row) {
        const QRect place = lf->visualItemRect(lf->topLevelItem(row));
        QTest::mouseClick(lf->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(lf->viewport(), Qt::LeftButton, {}, place.center());
    }
    void ClickHeader(int column) {
        QHeaderView* header = lf->header();
        // Aims at the middle of the section, away from the edges where a press would start a
        // resize: column 0, at position 0 and 225 wide, is hit at x = 112.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2));
    }

    std::unique_ptr<Tlastfiles> window;
    // Owned by the window, so it dangles once TearDown has reset the window.
    QTreeWidget* lf = nullptr;
};

TEST_F(TlastfilesTest, ThreeSongsShowNewestFirstWithTheirStatusTextAndPath) {
    const QString a = Song("Abba - Waterloo.wav"), b = Song("Bee Gees - Stayin Alive.wav"), c = Song("Cher - Believe.wav");
    for (const QString& path : {a, b, c}) Play(path);
    window->ShowWindow();
    EXPECT_EQ(Column(1), (QStringList{c, b, a}));
    // Entries()[0] is the song played first, A, so the three texts are read from index 2 down to
    // 0.
    EXPECT_EQ(Column(0), (QStringList{recent.Entries()[2].Text, recent.Entries()[1].Text, recent.Entries()[0].Text}));
    EXPECT_EQ(Column(0).first(), u"Cher - Believe"_s);
}

TEST_F(TlastfilesTest, TheDeleteKeyRemovesOnlyTheSelectedRowAndTheNextRebuildBringsItBack) {
    const QString a = Song("a.wav"), b = Song("b.wav"), c = Song("c.wav");
    for (const QString& path : {a, b, c}) Play(path);
    window->ShowWindow();
    lf->setCurrentItem(lf->topLevelItem(1));
    QTest::keyClick(lf, Qt::Key_Delete);
    EXPECT_EQ(Column(1), (QStringList{c, a}));
    EXPECT_EQ(recent.Entries().size(), 3u) << "the history keeps the row";
    window->ShowWindow();
    EXPECT_EQ(Column(1), (QStringList{c, b, a}));

    // Several selected rows go together.
    lf->selectAll();
    QTest::keyClick(lf, Qt::Key_Delete);
    EXPECT_EQ(lf->topLevelItemCount(), 0);
    EXPECT_EQ(recent.Entries().size(), 3u);
}

TEST_F(TlastfilesTest, LoeschenEmptiesTheHistoryForGood) {
    for (const char* name : {"a.wav", "b.wav"}) Play(Song(name));
    window->ShowWindow();
    window->findChild<QPushButton*>(u"Delete"_s)->click();
    EXPECT_EQ(lf->topLevelItemCount(), 0);
    EXPECT_TRUE(recent.IsEmpty());
    window->ShowWindow();
    EXPECT_EQ(lf->topLevelItemCount(), 0);
}

TEST_F(TlastfilesTest, ASongStartedWhileTheWindowShowsAppearsAtTheNextRebuild) {
    const QString a = Song("a.wav"), b = Song("b.wav"), c = Song("c.wav"), d = Song("d.wav");
    for (const QString& path : {a, b, c}) Play(path);
    window->ShowWindow();
    Play(d);
    EXPECT_EQ(Column(1), (QStringList{c, b, a}));
    // One step back starts D again and takes it off the history.
    playback.zurueckClick();
    EXPECT_EQ(Column(1), (QStringList{c, b, a}));
    // The step back took D off the history, so the rebuild finds A, B and C again.
    window->ShowWindow();
    EXPECT_EQ(Column(1), (QStringList{c, b, a}));
}

TEST_F(TlastfilesTest, ADoubleClickPlaysTheRowAgainFromTheFirstRowUnlessTheFileIsGone) {
    const QString a = Song("a.wav"), b = Song("b.wav");
    Play(a);
    Play(b);
    // Any value but 0 would do here; it lets the check below see that the double click sets the
    // index to 0.
    store.CurrentIndex = 7;
    window->ShowWindow();
    // The clicks need real row positions, which a window not yet on screen may lack.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    DoubleClickRow(1);
    EXPECT_EQ(script.created.last(), a);
    EXPECT_EQ(playback.CurrentSongPath, a);
    EXPECT_EQ(store.CurrentIndex, 0);
    EXPECT_EQ(recent.Entries().size(), 3u) << "played again, so in the history again";

    // The list was rebuilt before A was appended: B, A. A moved away starts nothing.
    ASSERT_EQ(Column(1), (QStringList{b, a}));
    ASSERT_TRUE(QFile::remove(a));
    // The count is taken before the click, since the last path created is already A and could not
    // show a second start.
    const qsizetype created = script.created.size();
    DoubleClickRow(1);
    EXPECT_EQ(script.created.size(), created);
    EXPECT_TRUE(view.log.isEmpty()) << "nothing was tried, so nothing failed";
}

TEST_F(TlastfilesTest, HeaderClicksSortTheShownRowsOnly) {
    // The folders run against the titles: by title the order is A, B, C, by path C, A, B.
    const QString a = Song("x/Zaz - alpha.wav"), b = Song("y/Zaz - Beta.wav"), c = Song("w/Zaz - gamma.wav");
    for (const QString& path : {a, b, c}) Play(path);
    window->ShowWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Song column remembered at start: the first click sorts descending, letter case aside.
    ClickHeader(0);
    // By character code Beta would come before alpha, as capitals sort first, and the result would
    // be gamma, alpha, Beta.
    EXPECT_EQ(Column(0), (QStringList{u"Zaz - gamma"_s, u"Zaz - Beta"_s, u"Zaz - alpha"_s}));
    ClickHeader(0);
    EXPECT_EQ(Column(0), (QStringList{u"Zaz - alpha"_s, u"Zaz - Beta"_s, u"Zaz - gamma"_s}));
    // Another column starts ascending: w/, x/, y/.
    ClickHeader(1);
    EXPECT_EQ(Column(1), (QStringList{c, a, b}));
    EXPECT_EQ(recent.Entries()[0].Path, a) << "the history keeps its order";
    window->Aktualisieren();
    EXPECT_EQ(Column(1), (QStringList{c, b, a})) << "newest first again";
}

TEST_F(TlastfilesTest, RecentVisibleFollowsShowingAndHiding) {
    EXPECT_FALSE(recent.RecentVisible);
    window->ShowWindow();
    EXPECT_TRUE(recent.RecentVisible);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    window->findChild<QPushButton*>(u"Button1"_s)->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(recent.RecentVisible);
}

TEST_F(TlastfilesTest, TextsSwitchWithTheLanguageAndBack) {
    // A lambda, so each comparison reads the captions as they are at that moment.
    const auto texts = [this] {
        return QStringList{window->windowTitle(), lf->headerItem()->text(0), lf->headerItem()->text(1),
                           window->findChild<QPushButton*>(u"Button1"_s)->text(), window->findChild<QPushButton*>(u"Delete"_s)->text()};
    };
    const QStringList german{u"Letzte Songs"_s, u"Song"_s, u"Dateipfad"_s, u"Schließen"_s, u"Löschen"_s};
    EXPECT_EQ(texts(), german);
    Language::SetCode(u"en"_s);
    window->LocalSpr();
    EXPECT_EQ(texts(), (QStringList{u"Last Songs"_s, u"Song"_s, u"File"_s, u"Close"_s, u"Delete"_s}));
    // An unknown code leaves the captions of the language before it, here English.
    Language::SetCode(u"xx"_s);
    window->LocalSpr();
    EXPECT_EQ(texts().first(), u"Last Songs"_s);
    Language::SetCode(u"de"_s);
    window->LocalSpr();
    EXPECT_EQ(texts(), german);
    EXPECT_EQ(lf->columnWidth(0), 225);
    EXPECT_EQ(lf->columnWidth(1), 160);
}

TEST(TlastfilesMenu, ShowLastSongsOpensTheWindowOverTheProgramsHistory) {
    Program program;
    program.Recent().Append({u"Abba - Waterloo"_s, u"/music/Waterloo.mp3"_s});
    // The window is already a child of the main window before the menu item is triggered.
    auto* window = program.MainWindow().findChild<Tlastfiles*>();
    ASSERT_TRUE(window);
    program.MainWindow().findChild<QAction*>(u"mw5"_s)->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(program.Recent().RecentVisible);
    auto* lf = window->findChild<QTreeWidget*>(u"lf"_s);
    ASSERT_EQ(lf->topLevelItemCount(), 1);
    EXPECT_EQ(lf->topLevelItem(0)->text(1), u"/music/Waterloo.mp3"_s);
}

}  // namespace
