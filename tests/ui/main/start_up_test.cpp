/*
 * Starts the whole program on a temporary folder and follows it from the splash to the main window
 * and to its closing. Start shows the splash; a click or enough timer ticks bring up the main
 * window, and the playlists lying in the program folder decide whether the start window opens.
 * Arguments take the place of that choice and are loaded in turn. The first activation of the main
 * window then does work that must happen once. Tests set the folder and connect their observers
 * before starting.
 */
#include "playback/playback_control.h"
#include "playback/wav_file.h"
#include "support/qt_printers.h"
#include "support/temp_tree.h"
#include "text/language.h"
#include "ui/main/start_up.h"
#include "ui/main/tprog.h"
#include "ui/program.h"
#include "ui/windows/tstart.h"
#include "ui/windows/tstartfenster.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Eight fields parted by bars: artist, title, length, four empty ones and the path, for example
// A|One|0:01|||||/x/a.mp3.
QByteArray PlaylistLine(const char* artist, const char* title, const QString& path) {
    return QByteArray(artist) + '|' + title + "|0:01|||||" + path.toUtf8() + "\r\n";
}

// A program whose folder is a temporary one, started as main() starts it.
class StartUpTest : public ::testing::Test {
protected:
    // The language is fixed because tests compare English status texts. The folder must be set
    // before Start, so that the search for playlists sees this empty directory and what a test
    // puts there.
    StartUpTest() {
        Language::SetCode(QStringLiteral("en"));
        programFolder = tree.MakeDir(QStringLiteral("program"));
        program.Store().SetProgramFolder(programFolder);
    }

    QString ProgramPlaylist(const QString& name, const QByteArray& lines) {
        return tree.Write(QStringLiteral("program/") + name, lines);
    }
    // Starts and clicks the splash, which shows the main window at once.
    void StartAndClick(const QStringList& arguments = {}) {
        program.Start(arguments);
        QTest::mouseClick(&program.Splash(), Qt::LeftButton);
    }
    QStringList ShownTitles() {
        QStringList titles;
        for (const TWideSong& song : program.Store().ShownList()) titles << song[SongField::title];
        return titles;
    }
    QTreeWidget& StartRows() { return *program.StartWindow().findChild<QTreeWidget*>(QStringLiteral("stammordner")); }

    // Declared before the program, the tree outlives it, so the files are still there while the
    // program shuts down. The desktop size comes from a function, which lets a test choose its
    // own.
    TempTree tree;
    QString programFolder;
    Program program{[] { return QSize(1920, 1080); }};
};

TEST_F(StartUpTest, OnePlaylistBesideTheProgramLoadsWithoutTheStartWindow) {
    ProgramPlaylist(QStringLiteral("only.qbl"), PlaylistLine("A", "One", QStringLiteral("/x/a.mp3")));
    StartAndClick();
    EXPECT_TRUE(program.MainWindow().isVisible());
    EXPECT_EQ(ShownTitles(), QStringList{QStringLiteral("One")});
    // The second is taken from the length field 0:01 of the playlist line; the test writes no file
    // at /x/a.mp3.
    EXPECT_EQ(program.MainWindow().findChild<QLabel*>(QStringLiteral("status"))->text(), u"1 Files Loaded (1sec)");
    EXPECT_FALSE(program.StartWindow().isVisible());
    EXPECT_TRUE(program.StartWindow().StartPlaylists.isEmpty());
}

TEST_F(StartUpTest, TwoPlaylistsBesideTheProgramAreOfferedInTheStartWindow) {
    // 12345 bytes divided by 1024 give 12.0557, shown as 12.056 KB. The file is written before
    // a.qbl but expected after it. The text file and the playlist in the subfolder must not be
    // offered.
    const QString b = ProgramPlaylist(QStringLiteral("b.qbl"), QByteArray(12345, 'x'));
    const QString a = ProgramPlaylist(QStringLiteral("a.qbl"), PlaylistLine("A", "One", QStringLiteral("/x/a.mp3")));
    tree.Write(QStringLiteral("program/notes.txt"));
    tree.Write(QStringLiteral("program/sub/deeper.qbl"));
    StartAndClick();
    ASSERT_TRUE(program.StartWindow().isVisible());
    EXPECT_TRUE(program.Store().SongList.empty());
    QTreeWidget& rows = StartRows();
    ASSERT_EQ(rows.topLevelItemCount(), 2);
    EXPECT_EQ(rows.topLevelItem(0)->text(0), u"a.qbl");
    EXPECT_EQ(rows.topLevelItem(0)->text(1), a);
    EXPECT_EQ(rows.topLevelItem(1)->text(0), u"b.qbl");
    EXPECT_EQ(rows.topLevelItem(1)->text(1), b);
    EXPECT_EQ(rows.topLevelItem(1)->text(2), u"12.056 KB");

    // Clicking into the main window gives the focus back to the start window.
    program.MainWindow().activateWindow();
    // Activation comes through the window system and the event loop, so it needs waiting for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.StartWindow().isActiveWindow(); }, 2000));
    program.StartWindow().findChild<QPushButton*>(QStringLiteral("Button2"))->click();
    EXPECT_FALSE(program.StartWindow().isVisible());
    EXPECT_TRUE(program.StartWindow().StartPlaylists.isEmpty());
}

TEST_F(StartUpTest, ArgumentsSuppressTheStartWindowAndAreAddedInOrderWithARefreshAfterEach) {
    ProgramPlaylist(QStringLiteral("a.qbl"), PlaylistLine("P", "Beside", QStringLiteral("/x/p.mp3")));
    ProgramPlaylist(QStringLiteral("b.qbl"), PlaylistLine("P", "Beside", QStringLiteral("/x/p.mp3")));
    const QString song = tree.Write(QStringLiteral("Solo - First.mp3"));
    const QString folder = tree.MakeDir(QStringLiteral("folder"));
    tree.Write(QStringLiteral("folder/sub/Deep - Second.wav"));
    tree.Write(QStringLiteral("folder/Top - Third.ogg"));
    const QString playlist = tree.Write(QStringLiteral("list.qbl"), PlaylistLine("L", "Fourth", QStringLiteral("/x/l.mp3")) +
                                                                      PlaylistLine("L", "Fifth", QStringLiteral("/x/m.mp3")));
    // Not a playlist by its extension (exact case): a file of its own.
    const QString upper = tree.Write(QStringLiteral("x.QBL"), PlaylistLine("U", "Never", QStringLiteral("/x/u.mp3")));

    // Zero counts are left out, because a refresh passes through an empty model first. The
    // expected counts are 1 after the song, 3 twice for the folder with its two files, 5 after the
    // playlist's two lines and 6 after the last file.
    QList<int> shownCounts;
    auto* lv = program.MainWindow().findChild<QTableView*>(QStringLiteral("lv"));
    QObject::connect(lv->model(), &QAbstractItemModel::modelReset, [&] {
        if (lv->model()->rowCount() > 0) shownCounts << lv->model()->rowCount();
    });
    StartAndClick({song, folder, playlist, upper});
    // The folder's songs may still be arriving when Start returns, so the test runs the event loop
    // until 1 + 2 + 2 + 1 songs are there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.Store().SongList.size() == 6; }, 5000));
    EXPECT_FALSE(program.StartWindow().isVisible());
    EXPECT_TRUE(program.StartWindow().StartPlaylists.isEmpty());
    EXPECT_EQ(ShownTitles(), (QStringList{"First", "Second", "Third", "Fourth", "Fifth", "x.QBL"}));
    // The entry points to the file itself, so its line titled "Never" was not read as a playlist.
    EXPECT_EQ(program.Store().SongList[5][SongField::path], upper);
    // The folder refreshes once by itself and once as an argument.
    EXPECT_EQ(shownCounts, (QList<int>{1, 3, 3, 5, 6}));
}

TEST_F(StartUpTest, ASmallDesktopMaximizesTheWindowAtItsFirstActivation) {
    for (const auto& [desktop, maximized] : {std::pair{QSize(800, 600), true}, std::pair{QSize(1024, 768), false}}) {
        // The first activation happens once in a program, so each desktop size needs a fresh one.
        Program each([desktop] { return desktop; });
        each.Store().SetProgramFolder(programFolder);
        each.Start({});
        QTest::mouseClick(&each.Splash(), Qt::LeftButton);
        // Tag is read before waiting for the activation: 0 means that maximizing is still due. At
        // 800 by 600 it goes from 0 to 1 with the activation; at 1024 by 768 it is 1 already.
        EXPECT_EQ(each.Starting().Tag, maximized ? 0 : 1) << desktop.width();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&each.MainWindow()));
        EXPECT_EQ(each.MainWindow().isMaximized(), maximized) << desktop.width();
        EXPECT_EQ(each.Starting().Tag, 1);
        each.MainWindow().close();
    }
}

TEST_F(StartUpTest, TheSettingsHookRunsAtTheFirstActivationOnly) {
    int loads = 0;
    // Connected before the start, or the single signal could be missed.
    QObject::connect(&program.Starting(), &StartUp::AutoloadSettings, [&] { ++loads; });
    StartAndClick();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.MainWindow()));
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(program.Starting().FirstActivation);
    // Moving to the start window and back gives the main window a second activation, which must
    // not load the settings again.
    program.StartWindow().ShowInFront();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.StartWindow()));
    program.MainWindow().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.MainWindow()));
    EXPECT_EQ(loads, 1);
}

TEST_F(StartUpTest, TheSplashBringsUpTheMainWindowFromItsEighthTickAndLeavesAtTheEleventh) {
    Tstart& splash = program.Splash();
    program.Start({});
    ASSERT_TRUE(splash.isVisible());
    auto* timer = splash.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->interval(), 350);
    EXPECT_TRUE(timer->isActive());
    // The test gives the ticks: a slow run must not get one of the timer's own between them.
    timer->setInterval(std::numeric_limits<int>::max());
    for (int tick = 1; tick <= 11; ++tick) {
        // Calling the handler directly stands for one tick. During ticks 8 to 10 both windows are
        // visible; the eleventh hides the splash and stops the timer.
        splash.Timer1Timer();
        EXPECT_EQ(program.MainWindow().isVisible(), tick >= 8) << tick;
        EXPECT_EQ(splash.isVisible(), tick < 11) << tick;
    }
    EXPECT_FALSE(timer->isActive());
}

TEST_F(StartUpTest, AClickOnTheSplashShowsTheMainWindowAtOnce) {
    program.Start({});
    // The click goes to the picture, a child widget, where the other tests click the splash
    // itself; both must end the wait. The timer has to stop as well, or later ticks would still
    // run.
    QTest::mouseClick(program.Splash().findChild<QWidget*>(QStringLiteral("Image1")), Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_TRUE(program.MainWindow().isVisible());
    EXPECT_FALSE(program.Splash().isVisible());
    EXPECT_FALSE(program.Splash().findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
}

TEST_F(StartUpTest, BeendenClosesTheMainWindowAndTheSplashAndReleasesThePlayer) {
    program.Start({tree.Write(QStringLiteral("A - B.wav"), ToneWav(0.5))});
    // Eight ticks and no click, so that the splash is still open beside the main window and
    // closing has both to deal with.
    for (int tick = 1; tick <= 8; ++tick) program.Splash().Timer1Timer();
    ASSERT_TRUE(program.MainWindow().isVisible());
    ASSERT_TRUE(program.Splash().isVisible());
    program.Playback().lvDblClick(0);
    // Makes sure a player exists, since otherwise its absence after closing would prove nothing.
    ASSERT_TRUE(program.Playback().AudioPlayer);

    program.MainWindow().findChild<QAction*>(QStringLiteral("mclose"))->trigger();
    EXPECT_FALSE(program.MainWindow().isVisible());
    EXPECT_FALSE(program.Splash().isVisible());
    EXPECT_FALSE(program.Playback().AudioPlayer);
    EXPECT_EQ(program.MainWindow().findChild<QLabel*>(QStringLiteral("lblDuration"))->text(), u"00:00:00:000");
    // The playlist is never written at the end.
    EXPECT_EQ(QDir(programFolder).entryList(QDir::Files), QStringList());
}

}  // namespace
