/*
 * Makes the complete Program and checks how its parts work together: which windows exist and who
 * owns them, how search, store and playback pass changes on, how the language reaches the windows,
 * and where tag errors are shown. The tests act through the program's accessors or through widgets
 * found by name. The media commands are called directly, without a bus. Songs are short tones
 * written into a temporary folder and loaded as if from the command line.
 */
#include "playback/wav_file.h"
#include "support/temp_tree.h"
#include "system/mpris_service.h"
#include "tags/tag_errors.h"
#include "text/language.h"
#include "ui/main/tprog.h"
#include "ui/program.h"
#include "ui/windows/tfehler.h"
#include "ui/windows/tstart.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class ProgramTest : public ::testing::Test {
protected:
    // The language is shared by the whole process, so it is set before each test and put back
    // afterwards, even when a test stops halfway.
    void SetUp() override { Language::SetCode(QStringLiteral("en")); }
    void TearDown() override { Language::SetCode(QStringLiteral("en")); }

    template <typename T>
    static T* Child(QObject& parent, const char* name) {
        return parent.findChild<T*>(QString::fromLatin1(name));
    }

    TempTree tree;
};

TEST_F(ProgramTest, TheWindowTestsRunOutsideTheFolderOfThePlayerTheyTest) {
    // A player started from the build saves its settings, and offers the
    // playlists that lie, beside itself; a test program in the same folder
    // would load them into every window it tests.
    Program program;
    // Canonical paths resolve links and dots, so two spellings of one folder cannot pass as two
    // folders.
    EXPECT_NE(QDir(program.Store().ProgramFolder()).canonicalPath(), QDir(QStringLiteral(TB_BIN_DIR)).canonicalPath());
}

TEST_F(ProgramTest, TheWindowsExistWithTheirNamesInTheOrderTheyAreMade) {
    Program program;
    Tprog& prog = program.MainWindow();
    EXPECT_EQ(prog.objectName(), u"prog");
    EXPECT_FALSE(prog.isVisible());
    // The other windows belong to the main window, which ends them: first
    // the main window's own dialogs, then the windows made after it.
    QStringList windows;
    // Qt keeps children in the order they were added, so this list shows the order in which the
    // windows were made.
    for (QWidget* child : prog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Direct children also include the parts laid out inside the main window; they are no
        // windows of their own.
        if (!child->isWindow()) continue;
        windows << child->objectName();
        EXPECT_FALSE(child->isVisible()) << child->objectName().toStdString();
    }
    EXPECT_EQ(windows, (QStringList{"LoadList", "SaveList", "ImportList", "ExportList", "open_audio_files", "suchopt", "startfenster", "lastfiles", "info",
                                    "dateiinfo", "txtexport", "fehler", "dateiquellen", "einstausgabe", "bugreport_de", "bugreport_en",
                                    "einstshortcuts"}));
    // The add-folder dialog stays usable while a run disables the main
    // window: a window of its own, which ends with the main window.
    QWidget* addordner = nullptr;
    // Without a parent the dialog cannot be found among the main window's children, so it is
    // looked up by name among the application's top-level widgets.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"addordner") addordner = window;
    }
    ASSERT_NE(addordner, nullptr);
    EXPECT_FALSE(addordner->parent());
    EXPECT_FALSE(addordner->isVisible());
    // The splash comes first and is no child: closing it ends the program.
    EXPECT_EQ(program.Splash().objectName(), u"start");
    EXPECT_FALSE(program.Splash().parent());
    EXPECT_FALSE(program.Splash().isVisible());
    // The accessor and the child named fehler have to be one object, not two logs.
    EXPECT_EQ(&program.ErrorLog(), Child<Tfehler>(prog, "fehler"));
    EXPECT_TRUE(program.ErrorLog().windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(program.ErrorLog().isVisible());
}

TEST_F(ProgramTest, ANewSearchForgetsTheSongQueuedToPlayNext) {
    Program program;
    program.MainWindow().HandleCommandLine(
        {tree.Write(QStringLiteral("Alpha - One.wav"), ToneWav(0.5)), tree.Write(QStringLiteral("Beta - Two.wav"), ToneWav(0.5))});
    // Row 1 is the second song, Beta; the menu action queues the selected row.
    Child<QTableView>(program.MainWindow(), "lv")->selectRow(1);
    Child<QAction>(program.MainWindow(), "pop_title_next")->trigger();
    ASSERT_EQ(program.Playback().NextPath, tree.Abs(QStringLiteral("Beta - Two.wav")));

    program.Search().SearchWord = QStringLiteral("Alpha");
    // Alpha matches one of the two songs. The queued Beta is forgotten and the found list keeps a
    // single entry.
    program.Search().SuchenClick();
    EXPECT_TRUE(program.Playback().NextPath.isEmpty());
    EXPECT_EQ(program.Store().FoundList.size(), 1u);
    EXPECT_TRUE(program.Store().SearchMode);
}

// The store's refresh in search mode reaches both its listeners: the search
// runs again, and playback plans the next song from the new result.
TEST_F(ProgramTest, ARefreshInSearchModeSearchesAgainAndPlaybackPlansFromTheResult) {
    Program program;
    const QString one = tree.Write(QStringLiteral("Alpha - One.wav"), ToneWav(2));
    const QString two = tree.Write(QStringLiteral("Beta - Two.wav"), ToneWav(2));
    const QString three = tree.Write(QStringLiteral("Alpha - Three.wav"), ToneWav(2));
    program.MainWindow().HandleCommandLine({one, two, three});
    PlaybackControl& playback = program.Playback();
    // Without random play the next song is simply the following row, which makes NextFile
    // predictable.
    playback.SetRandom(false);
    playback.SetGapless(true);
    program.Search().SearchWord = QStringLiteral("Alpha");
    program.Search().SuchenClick();
    playback.lvDblClick(0);
    ASSERT_EQ(playback.CurrentSongPath, one);
    // The search result holds One and Three, so the song after One is Three although Two lies
    // between them in the full list.
    EXPECT_EQ(playback.NextFile(), three);

    // Changes the row in the store and not the file. Two now matches the search word as well, but
    // the found list does not know that until the refresh.
    program.Store().SongList[1].Set(SongField::artist, QStringLiteral("Alpha"));
    program.Store().RefreshList();
    EXPECT_EQ(program.Store().FoundList.size(), 3u);
    // The result has become One, Two, Three, so the song planned after One moves from Three to
    // Two.
    EXPECT_EQ(playback.NextFile(), two);
    // Ends the song that the double click started.
    playback.ClosePlayer();
}

TEST_F(ProgramTest, SetLanguageSwitchesEveryWindowAndOtherCodesChangeNothing) {
    Program program;
    Tprog& prog = program.MainWindow();
    auto* status = Child<QLabel>(prog, "status");
    // A lambda, so that each call reads the texts anew after a switch.
    const auto texts = [&] {
        return QStringList{Child<QMenu>(prog, "mwiedergabe")->title(), Child<QAction>(prog, "mp1")->text(), status->text(),
                           program.ErrorLog().windowTitle()};
    };
    const QStringList english = {QStringLiteral("Play"), QStringLiteral("Load Playlist"), QStringLiteral("No Files Loaded"),
                                 QStringLiteral("Error Messages")};
    const QStringList german = {QStringLiteral("Wiedergabe"), QStringLiteral("Playlist Laden"), QStringLiteral("Keine Dateien geladen"),
                                QStringLiteral("Fehlermeldungen")};
    EXPECT_EQ(texts(), english);
    program.SetLanguage(QStringLiteral("de"));
    EXPECT_EQ(Language::Code(), u"de");
    EXPECT_EQ(texts(), german);
    EXPECT_EQ(program.Store().LoadedSuffix, u" Dateien geladen");
    // The code is taken as it is, but there are no texts for it, so the windows keep the German
    // ones they showed before.
    program.SetLanguage(QStringLiteral("fr"));
    EXPECT_EQ(Language::Code(), u"fr");
    EXPECT_EQ(texts(), german);
    program.SetLanguage(QStringLiteral("en"));
    EXPECT_EQ(texts(), english);
}

// Reads and closes the next message box from the event loop it runs.
void CloseNextMessageBox(QString* caption, QString* text, QWidget** parent) {
    // Has to be called before the box opens, because the box blocks its caller and the timer fires
    // inside the box's own event loop. The pointers are copied, so what they point to must live
    // until then.
    QTimer::singleShot(0, [=] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                *caption = box->windowTitle();
                *text = box->text();
                *parent = box->parentWidget();
                // Ends the box's event loop, so that the call which opened it can return.
                box->accept();
            }
        }
    });
}

TEST_F(ProgramTest, UnexpectedTagErrorsShowInAMessageBoxCaptionedErrorWhileAnyProgramLives) {
    Program first;
    first.MainWindow().show();
    // A second program that ends leaves the first one's reporter in place.
    std::make_unique<Program>().reset();
    QString caption;
    QString text;
    QWidget* parent = nullptr;
    // Armed first: Report does not come back before the box is closed.
    CloseNextMessageBox(&caption, &text, &parent);
    TagErrors::Report(QStringLiteral("/music/a.mp3: Input/output error"));
    EXPECT_EQ(caption, u"Error");
    EXPECT_EQ(text, u"/music/a.mp3: Input/output error");
    // The parent shows whose reporter answered: the first program's, not one left behind by the
    // program that has ended.
    EXPECT_EQ(parent, &first.MainWindow());
}

TEST_F(ProgramTest, TheDesktopsMediaControlsRunThePlayersCommands) {
    Program program;
    program.MainWindow().HandleCommandLine(
        {tree.Write(QStringLiteral("A - 1.wav"), ToneWav(0.5)), tree.Write(QStringLiteral("B - 2.wav"), ToneWav(0.5))});
    program.Playback().zufall = false;
    // The actions are the functions a bus command would call. Nothing is registered on a bus here.
    const MprisActions& actions = program.Mpris().Actions();
    EXPECT_EQ(program.Mpris().PlaybackStatusText(), u"Stopped");
    // Nothing has been played yet, so playPause starts with the first row.
    actions.playPause();
    EXPECT_EQ(program.Playback().CurrentSongPath, tree.Abs(QStringLiteral("A - 1.wav")));
    EXPECT_EQ(program.Mpris().PlaybackStatusText(), u"Playing");
    actions.next();
    EXPECT_EQ(program.Playback().CurrentSongPath, tree.Abs(QStringLiteral("B - 2.wav")));
    actions.stop();
    // The desktop's stop leaves the song loaded and reports Paused; Stopped was the state before
    // the first song.
    EXPECT_EQ(program.Mpris().PlaybackStatusText(), u"Paused");
    EXPECT_EQ(Child<QWidget>(program.MainWindow(), "BtPlay")->property("text").toString(), u">");
    actions.previous();
    // Going back from the paused second song leaves B current and does not return to A.
    EXPECT_EQ(program.Playback().CurrentSongPath, tree.Abs(QStringLiteral("B - 2.wav")));
    // The commands so far have worked with a window that was never shown; raise is the one that
    // brings it up.
    EXPECT_FALSE(program.MainWindow().isVisible());
    actions.raise();
    EXPECT_TRUE(program.MainWindow().isVisible());
}

}  // namespace
