/*
 * Drives the start window, which offers a list of playlists and loads the chosen ones into a song
 * store. The fixture writes small playlists into a temporary folder, hands their paths over
 * through StartPlaylists and shows the window. Clicks on headers, rows and buttons follow, and the
 * titles in the store then tell which playlists were read and in which order. Loading or closing
 * has to hide the window and empty StartPlaylists, so most tests look at both afterwards. The
 * store keeps its songs between two showings within a test.
 */
#include "library/song_store.h"
#include "support/message_boxes.h"
#include "support/qt_printers.h"
#include "support/temp_tree.h"
#include "text/language.h"
#include "ui/windows/tstartfenster.h"

#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The title also names the song's file: "One" gives "A|One|0:01|||||/x/One.mp3" and CR LF, one
// complete playlist line.
QByteArray PlaylistLine(const char* title) { return QByteArray("A|") + title + "|0:01|||||/x/" + title + ".mp3\r\n"; }

// The start window over a store, offering playlists of a temporary folder.
class TstartfensterTest : public ::testing::Test {
protected:
    TstartfensterTest() { Language::SetCode(QStringLiteral("en")); }
    // Puts English back after a test that switched. The next fixture builds its window before its
    // constructor body runs, so that window starts in English too.
    ~TstartfensterTest() override { Language::SetCode(QStringLiteral("en")); }

    // The paths are set before the window is shown, so that the rows belong to this offer. A test
    // may call it again once the window is hidden.
    void Offer(const QStringList& paths) {
        window.StartPlaylists = paths;
        window.show();
    }
    // Reads the rows from top to bottom, so the result shows the sorted order and not the order
    // offered.
    QStringList Column(int column) {
        QStringList texts;
        for (int row = 0; row < rows->topLevelItemCount(); ++row) texts << rows->topLevelItem(row)->text(column);
        return texts;
    }
    // Songs are added at the end of the store, which makes this the order in which the playlists
    // were loaded.
    QStringList Titles() const {
        QStringList titles;
        for (const TWideSong& song : store.SongList) titles << song[SongField::title];
        return titles;
    }
    QPushButton* Button(const char* name) { return window.findChild<QPushButton*>(QString::fromLatin1(name)); }
    // Raises the header's signal directly, so the click needs no mouse position.
    void ClickHeader(int column) { rows->header()->sectionClicked(column); }

    TempTree tree;
    SongStore store;
    // Declared after the store it works on, and so destroyed before it.
    Tstartfenster window{store, nullptr};
    QTreeWidget* rows = window.findChild<QTreeWidget*>(QStringLiteral("stammordner"));
};

TEST_F(TstartfensterTest, SizesAreKilobytesWithThreeDecimalsInTheLocalesForm) {
    // 12345 / 1024 is 12.0557, rounded to 12.056. Five megabytes give 5120.000, with no separator
    // for the thousands.
    EXPECT_EQ(Tstartfenster::SizeText(12345), u"12.056 KB");
    EXPECT_EQ(Tstartfenster::SizeText(0), u"0.000 KB");
    EXPECT_EQ(Tstartfenster::SizeText(5 * 1024 * 1024), u"5120.000 KB");
    // The default locale belongs to the whole process, so it is kept here and put back at the end
    // for the tests that follow.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Tstartfenster::SizeText(12345), u"12,056 KB");
    EXPECT_EQ(Tstartfenster::SizeText(5 * 1024 * 1024), u"5120,000 KB");
    QLocale::setDefault(previous);
}

TEST_F(TstartfensterTest, HeaderClicksSortByNamePathOrSizeAndTheSameColumnTurnsTheOrderRound) {
    // Names, folders and sizes differ in all three files. The lower-case "alpha" comes before
    // "Beta" only when case is ignored.
    Offer({tree.Write(QStringLiteral("b/Beta.qbl"), QByteArray(3000, 'x')), tree.Write(QStringLiteral("a/alpha.qbl"), QByteArray(20000, 'x')),
           tree.Write(QStringLiteral("c/Gamma.qbl"), QByteArray(900, 'x'))});
    ClickHeader(0);
    EXPECT_EQ(Column(0), (QStringList{"alpha.qbl", "Beta.qbl", "Gamma.qbl"}));
    ClickHeader(0);
    EXPECT_EQ(Column(0), (QStringList{"Gamma.qbl", "Beta.qbl", "alpha.qbl"}));
    // Sizes as numbers, not as texts: 0.879 before 2.930 before 19.531.
    ClickHeader(2);
    // A different column starts ascending, although the names were last sorted descending: 900,
    // 3000, 20000 bytes.
    EXPECT_EQ(Column(0), (QStringList{"Gamma.qbl", "Beta.qbl", "alpha.qbl"}));
    ClickHeader(2);
    EXPECT_EQ(Column(0), (QStringList{"alpha.qbl", "Beta.qbl", "Gamma.qbl"}));
    ClickHeader(1);
    EXPECT_EQ(Column(0), (QStringList{"alpha.qbl", "Beta.qbl", "Gamma.qbl"}));
}

TEST_F(TstartfensterTest, LoadSelectedIsEnabledExactlyWhileARowIsSelectedAndLoadsThoseInTheListsOrder) {
    Offer({tree.Write(QStringLiteral("one.qbl"), PlaylistLine("One")), tree.Write(QStringLiteral("two.qbl"), PlaylistLine("Two")),
           tree.Write(QStringLiteral("three.qbl"), PlaylistLine("Three"))});
    EXPECT_FALSE(Button("Button1")->isEnabled());
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->topLevelItem(2)).center());
    EXPECT_TRUE(Button("Button1")->isEnabled());
    // With Ctrl each click turns one row round: the first row on, the first row off, the third row
    // off. Nothing is selected after that, so the button has to be disabled again.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::ControlModifier, rows->visualItemRect(rows->topLevelItem(0)).center());
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::ControlModifier, rows->visualItemRect(rows->topLevelItem(0)).center());
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::ControlModifier, rows->visualItemRect(rows->topLevelItem(2)).center());
    EXPECT_FALSE(Button("Button1")->isEnabled());
    // The third row is selected before the first, yet "One" is loaded before "Three": the rows'
    // order counts, not that of the selection.
    rows->topLevelItem(2)->setSelected(true);
    rows->topLevelItem(0)->setSelected(true);
    Button("Button1")->click();
    EXPECT_EQ(Titles(), (QStringList{"One", "Three"}));
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.StartPlaylists.isEmpty());
}

TEST_F(TstartfensterTest, LoadAllReadsEveryRowInTheShownOrderAndADoubleClickReadsOne) {
    const QStringList playlists = {tree.Write(QStringLiteral("a.qbl"), PlaylistLine("One")), tree.Write(QStringLiteral("b.qbl"), PlaylistLine("Two"))};
    Offer(playlists);
    // The second click on the same header makes the order descending, so b.qbl with "Two" is read
    // first.
    ClickHeader(0);
    ClickHeader(0);
    Button("Button5")->click();
    EXPECT_EQ(Titles(), (QStringList{"Two", "One"}));
    EXPECT_FALSE(window.isVisible());

    Offer(playlists);
    ASSERT_EQ(rows->topLevelItemCount(), 2);  // the rows of this showing only
    // The second row is b.qbl again, so the descending order of the first showing is not carried
    // over. Its song joins the two already in the store.
    const QPoint second = rows->visualItemRect(rows->topLevelItem(1)).center();
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(Titles(), (QStringList{"Two", "One", "Two"}));
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.StartPlaylists.isEmpty());
}

TEST_F(TstartfensterTest, TheOtherButtonsCloseTheWindowFirstAndTheCloseBoxEmptiesTheList) {
    const QString playlist = tree.Write(QStringLiteral("a.qbl"), PlaylistLine("One"));
    QSignalSpy otherPlaylist(&window, &Tstartfenster::OtherPlaylistWanted);
    QSignalSpy folder(&window, &Tstartfenster::FolderWanted);
    // The two numbers are running totals of the spies, which are not reset between rounds.
    // "Button3" therefore still expects the one OtherPlaylistWanted that "Button4" caused.
    struct Case {
        const char* button;
        int otherPlaylists;
        int folders;
    };
    for (const Case& test : {Case{"Button4", 1, 0}, Case{"Button3", 1, 1}, Case{"Button2", 1, 1}}) {
        Offer({playlist});
        bool closedFirst = false;
        // Runs while the signal is being sent and so records whether the window was hidden and the
        // list empty by then, which the checks after the click could not tell.
        const auto check = [&] { closedFirst = !window.isVisible() && window.StartPlaylists.isEmpty(); };
        auto first = QObject::connect(&window, &Tstartfenster::OtherPlaylistWanted, check);
        auto second = QObject::connect(&window, &Tstartfenster::FolderWanted, check);
        Button(test.button)->click();
        // The lambda refers to variables of this round, so it must be disconnected before they go
        // out of scope.
        QObject::disconnect(first);
        QObject::disconnect(second);
        EXPECT_FALSE(window.isVisible()) << test.button;
        EXPECT_TRUE(window.StartPlaylists.isEmpty()) << test.button;
        EXPECT_EQ(otherPlaylist.count(), test.otherPlaylists) << test.button;
        EXPECT_EQ(folder.count(), test.folders) << test.button;
        // "Button2" sends neither signal, so nothing sets closedFirst in its round.
        if (test.button != std::string("Button2")) {
            EXPECT_TRUE(closedFirst) << test.button;
        }
    }
    Offer({playlist});
    window.close();
    EXPECT_TRUE(window.StartPlaylists.isEmpty());
    // Holds for the whole test: none of the buttons pressed above loaded a playlist.
    EXPECT_TRUE(store.SongList.empty());
}

TEST_F(TstartfensterTest, APlaylistThatVanishedIsReportedAndTheOthersStillLoad) {
    const QString gone = tree.Write(QStringLiteral("gone.qbl"), PlaylistLine("Gone"));
    Offer({gone, tree.Write(QStringLiteral("kept.qbl"), PlaylistLine("Kept"))});
    // Removed only after the window has listed it, so the failure comes up while loading.
    QFile::remove(gone);
    QString message;
    // Prepared before the click, because the message appears during it and its text is read right
    // after.
    CloseMessageBox(&message);
    Button("Button5")->click();
    EXPECT_TRUE(message.contains(gone)) << message.toStdString();
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Kept")});

    // EinzigeLaden takes its playlist from StartPlaylists with no row selected. A failed load
    // empties the list just as a successful one does.
    window.StartPlaylists = {gone};
    message.clear();
    CloseMessageBox(&message);
    window.EinzigeLaden();
    EXPECT_TRUE(message.contains(gone)) << message.toStdString();
    EXPECT_TRUE(window.StartPlaylists.isEmpty());
}

TEST_F(TstartfensterTest, TextsInBothLanguages) {
    struct Text {
        const char* button;
        const char* german;
        const char* english;
    };
    const Text texts[] = {{"Button5", "Alle Laden", "Load All"},
                          {"Button1", "Gewählte Laden", "Load Selected"},
                          {"Button4", "Andere Playlist..", "Other Playlist.."},
                          {"Button3", "Ordner Öffnen..", "Open Folder.."},
                          {"Button2", "Zum Player", "Close Window"}};
    for (const char* code : {"de", "en"}) {
        // Compared as std::string, because two const char pointers would compare addresses and not
        // the text.
        const bool german = code == std::string("de");
        Language::SetCode(QString::fromLatin1(code));
        // The controls that already exist get their texts of the new language from this call, so
        // it follows SetCode.
        window.sprache();
        EXPECT_EQ(window.windowTitle(), german ? u"Playlist Öffnen" : u"Open Playlist");
        for (const Text& text : texts) EXPECT_EQ(Button(text.button)->text(), QString::fromUtf8(german ? text.german : text.english));
        const QTreeWidgetItem* header = rows->headerItem();
        EXPECT_EQ(header->text(0), u"Playlist");
        EXPECT_EQ(header->text(1), german ? u"Dateipfad" : u"File");
        EXPECT_EQ(header->text(2), german ? u"Größe" : u"Size");
    }
    EXPECT_EQ(rows->columnWidth(0), 150);
    EXPECT_EQ(rows->columnWidth(1), 250);
    EXPECT_EQ(rows->columnWidth(2), 80);
    EXPECT_EQ(rows->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
}

}  // namespace
