/*
 * Drives the add-folder dialog over a real store, with a plain widget in place of the main window
 * and a small music folder on disk. A click on the run button comes back when the run is over, but
 * the run keeps the event loop turning, so a timer can look at the windows or cancel in between. A
 * run has two stages: the scan counts the files it finds, then the adding stage reads them and
 * appends rows. Results are read from the store's list and the dialog's three counters.
 */
#include "library/song_store.h"
#include "library/store_job.h"
#include "library/song_store_view.h"
#include "support/nothing_wrong_as_nobody.h"
#include "support/qt_printers.h"
#include "support/temp_tree.h"
#include "text/language.h"
#include "ui/common/store_job_runner.h"
#include "ui/windows/taddordner.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The main window as the store sees it: disabled while a folder is added.
struct MainWindowView : SongStoreView {
    // Must be set before the store reports busy, because SetBusy uses it without a check.
    QWidget* window = nullptr;
    void SetRowCount(int) override {}
    void SetStatusText(const QString&) override {}
    void SetBusy(bool busy) override { window->setEnabled(!busy); }
    void AppendLogLine(const QString&) override {}
};

// The dialog over a store whose main window is a plain widget, and a music
// folder with 'b.wav', 'a.mp3' and 'Sub/c.mp3'.
class AddFolderDialog {
public:
    AddFolderDialog() {
        view.window = &mainWindow;
        store.SetView(&view);
        // The program folder lies beside the music folder and not above it, so the music files do
        // not count as files below the program.
        store.SetProgramFolder(tree.MakeDir(QStringLiteral("prog")));
        tree.Write(QStringLiteral("music/b.wav"));
        tree.Write(QStringLiteral("music/a.mp3"));
        tree.Write(QStringLiteral("music/Sub/c.mp3"));
        Edit("ed_ort")->setText(tree.Abs(QStringLiteral("music")));
    }

    template <class Control>
    Control* Find(const char* name) const {
        return dialog->findChild<Control*>(QString::fromLatin1(name));
    }
    QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
    QCheckBox* Box(const char* name) const { return Find<QCheckBox>(name); }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
    QString Text(const char* name) const { return Find<QLabel>(name)->text(); }
    // "Gefundene Dateien:", "Gelesene Dateien:", "Hinzugefügte Dateien:".
    QStringList Counters() const { return {Text("Label1"), Text("Label2"), Text("Label3")}; }

    // The stored paths, relative to the music folder.
    QStringList Paths() const {
        QStringList paths;
        const QString music = tree.Abs(QStringLiteral("music/"));
        // Cuts the prefix, so that a file in Sub reads as 'Sub/c.mp3'. A path from elsewhere, or
        // one stored relative, is left whole and shows up in the comparison.
        for (const TWideSong& song : store.SongList) paths << (song[path].startsWith(music) ? song[path].mid(music.size()) : song[path]);
        return paths;
    }
    // Puts a row into the playlist directly, without a file on disk behind it; the duplicate test
    // looks at the path.
    void Hold(const QString& relative) {
        TWideSong song;
        song.Set(path, tree.Abs(QStringLiteral("music/") + relative));
        store.SongList.push_back(song);
    }

    // Runs `look` at every turn of the event loop during the run.
    void RunWatching(const std::function<void()>& look) {
        // A timer with interval 0 fires whenever the event loop turns. The click below returns
        // after the run, and the timer then goes out of scope, so look is called many times during
        // the run and not afterwards.
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, look);
        watch.start();
        Button("hinzufuegen")->click();
    }

    TempTree tree;
    SongStore store;
    MainWindowView view;
    QWidget mainWindow;
    QProgressBar bar;
    StoreJobRunner jobs{bar, mainWindow};
    // Ends with the main window.
    Taddordner* dialog = new Taddordner(store, jobs, &mainWindow);
};

// The dialog belongs to a base class and is built before this constructor's body sets the
// language. It takes its texts from whatever language was left, which is why the destructor puts
// English back. AddFolderDialog is kept apart from the googletest fixture so that a plain function
// can use it too.
class TaddordnerTest : public ::testing::Test, public AddFolderDialog {
protected:
    TaddordnerTest() { Language::SetCode(QStringLiteral("en")); }
    ~TaddordnerTest() override { Language::SetCode(QStringLiteral("en")); }
};

TEST_F(TaddordnerTest, StartsWithTheOptionsOnAndTheCountersAtZero) {
    EXPECT_EQ(dialog->objectName(), u"addordner");
    EXPECT_EQ(dialog->windowTitle(), u"Add Folder");
    for (const char* box : {"uv", "nurneu", "cbMP3", "cbWAV", "cbOGG", "cbWMA", "cbFLAC", "cbOPUS", "cbOGA", "cbM4A", "cbAIFF"}) {
        EXPECT_TRUE(Box(box)->isChecked()) << box;
    }
    EXPECT_FALSE(Box("relativ")->isChecked());
    EXPECT_EQ(Counters(), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(Find<QProgressBar>("fs")->value(), 0);
    EXPECT_EQ(Button("Button1")->text(), u"Close");
    EXPECT_EQ(Button("Button3")->text(), u"...");
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);

    dialog->Open();
    EXPECT_TRUE(dialog->isVisible());
    // The dialog must leave the main window usable while it is open and nothing runs.
    EXPECT_FALSE(dialog->isModal());
    Button("Button1")->click();
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(TaddordnerTest, AddsInScanOrderOrOnlyNewFilesInKeyOrder) {
    struct Case {
        const char* what;
        // Set on the 'nurneu' box: false adds every file found, true skips paths the playlist
        // already holds.
        bool onlyNew;
        QStringList playlist;  // relative to the music folder
        QStringList added;
    };
    // With 'only new' over a filled playlist the order ignores letter case: 'b.wav' precedes
    // 'Sub/c.mp3', where comparing character codes would put the capital S first. The duplicate
    // test does heed case, so a held 'A.MP3' does not keep 'a.mp3' out.
    const Case cases[] = {
        {"plain: sub-folders first, then by type", false, {}, {"Sub/c.mp3", "a.mp3", "b.wav"}},
        {"only new skips what the playlist holds, 'b.wav' first", true, {"a.mp3"}, {"b.wav", "Sub/c.mp3"}},
        {"letter case counts in the duplicate test", true, {"A.MP3"}, {"a.mp3", "b.wav", "Sub/c.mp3"}},
    };
    for (const Case& c : cases) {
        store.SongList.clear();
        for (const QString& held : c.playlist) Hold(held);
        Box("nurneu")->setChecked(c.onlyNew);
        Button("hinzufuegen")->click();
        // New rows go behind the held ones, so skipping as many rows as were held leaves just the
        // added ones.
        EXPECT_EQ(Paths().mid(c.playlist.size()), c.added) << c.what;
        // Skipped files still count as found and read. The second case, for example, ends at 3, 3,
        // 2.
        EXPECT_EQ(Counters(), (QStringList{"3", "3", QString::number(c.added.size())})) << c.what;
        EXPECT_EQ(Find<QProgressBar>("fs")->value(), Find<QProgressBar>("fs")->maximum()) << c.what;
    }
}

TEST_F(TaddordnerTest, DuringARunTheMainWindowAndTheRunButtonAreDisabledAndNoSecondRunStarts) {
    Language::SetCode(QStringLiteral("de"));
    dialog->LocalSpr();
    bool looked = false;
    RunWatching([&] {
        // The first turn shows the counters at 0, before the run begins.
        if (looked || !dialog->Running() || mainWindow.isEnabled()) return;
        // Set before the key press, so that the checks run a single time although the timer keeps
        // firing.
        looked = true;
        EXPECT_TRUE(dialog->isEnabled());
        EXPECT_FALSE(Button("hinzufuegen")->isEnabled());
        // The same button closes the dialog when idle and cancels while a run is on.
        EXPECT_EQ(Button("Button1")->text(), u"Abbrechen");
        // Enter in the location starts nothing meanwhile.
        QTest::keyClick(Edit("ed_ort"), Qt::Key_Return);
    });
    // Without this the checks inside the lambda could have been passed over in silence.
    EXPECT_TRUE(looked) << "the main window was disabled during the run";
    // 'Only new' is ticked by default, yet with an empty playlist the files come in scan order;
    // sorting by key shows once rows are held.
    EXPECT_EQ(Paths(), (QStringList{"Sub/c.mp3", "a.mp3", "b.wav"}));
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_TRUE(Button("hinzufuegen")->isEnabled());
    EXPECT_EQ(Button("Button1")->text(), u"Schließen");

    // Enter runs when nothing runs.
    Box("nurneu")->setChecked(false);
    QTest::keyClick(Edit("ed_ort"), Qt::Key_Return);
    // With 'only new' off, the second run adds the same three files again: 3 + 3 = 6.
    EXPECT_EQ(store.SongList.size(), 6u);
}

TEST_F(TaddordnerTest, ARunWaitsWhileStoreJobsRun) {
    // The work is done at once, but the runner counts as busy until the result is applied, and
    // that waits for the event loop.
    jobs.Run(StoreJob::Make(JobOnClose::Cancel, [](JobProgress&) { return 0; }, [](int) {}));
    EXPECT_FALSE(Button("hinzufuegen")->isEnabled());
    // Enter does not go through the disabled button, so this way into a run has to be blocked
    // separately.
    QTest::keyClick(Edit("ed_ort"), Qt::Key_Return);
    EXPECT_TRUE(store.SongList.empty());
    jobs.WaitUntilIdle();
    EXPECT_TRUE(Button("hinzufuegen")->isEnabled());
}

TEST_F(TaddordnerTest, CancelWhileAddingKeepsTheRowsAddedSoFarAndTrueCounters) {
    // The numbers are padded to two digits, 00 to 39. With the three files of the music folder
    // that makes 43.
    for (int file = 0; file < 40; ++file) tree.Write(QStringLiteral("music/many/%1.mp3").arg(file, 2, 10, QChar(u'0')));
    Box("nurneu")->setChecked(false);
    RunWatching([&] {
        // Acts on the first turn that sees ten rows or more. With 8 rows the test still fails and
        // with 15 it holds, so the cancel lands there.
        if (store.SongList.size() >= 10 && dialog->Running()) Button("Button1")->click();
    });
    // The read counter is shown after the 1st, 8th and 15th file.
    EXPECT_EQ(store.SongList.size(), 15u);
    EXPECT_EQ(Counters(), (QStringList{"43", "15", "15"}));
    EXPECT_EQ(Button("Button1")->text(), u"Close");
    // The flag is down again after the run and does not carry over into the next one.
    EXPECT_FALSE(store.FolderOptions.cancelled);
    EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(TaddordnerTest, CancelDuringTheScanAddsNothing) {
    for (int file = 0; file < 40; ++file) tree.Write(QStringLiteral("music/many/%1.mp3").arg(file));
    int turns = 0;
    RunWatching([&] {
        // An equality, so the button is pressed once, early enough that the scan is still under
        // way.
        if (++turns == 5) Button("Button1")->click();
    });
    // Rows are appended after the scan, so a cancel during it leaves the list empty.
    EXPECT_TRUE(store.SongList.empty());
    const int found = Text("Label1").toInt();
    EXPECT_GT(found, 0);
    // Above 0 and below the full 43: the cancel fell inside the scan, neither before it nor after.
    EXPECT_LT(found, 43);
    EXPECT_EQ(Text("Label2"), u"0");
    EXPECT_EQ(Text("Label3"), u"0");
    EXPECT_EQ(Button("Button1")->text(), u"Close");
}

TEST_F(TaddordnerTest, ClosingTheDialogDuringARunCancelsIt) {
    for (int file = 0; file < 40; ++file) tree.Write(QStringLiteral("music/many/%1.mp3").arg(file));
    dialog->Open();
    RunWatching([&] {
        // The test for visibility keeps later turns from closing the dialog again while the run
        // winds down.
        if (dialog->Running() && dialog->isVisible()) dialog->close();
    });
    EXPECT_TRUE(store.SongList.empty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(TaddordnerTest, TypesSubFoldersAndListFiles) {
    struct Case {
        const char* what;
        QStringList unticked;
        QString location;
        QStringList added;
    };
    const QString music = tree.Abs(QStringLiteral("music"));
    // The list file is written while this table is built, so it lies in the music folder in all
    // the cases, and no scan picks it up. The boxes of the further types stay ticked but have no
    // files here to find.
    const Case cases[] = {
        {"only WAV", {"cbMP3", "cbOGG", "cbWMA"}, music, {"b.wav"}},
        {"only WMA", {"cbMP3", "cbWAV", "cbOGG"}, music, {}},
        {"no sub-folders", {"uv"}, music, {"a.mp3", "b.wav"}},
        {"no type", {"cbMP3", "cbWAV", "cbOGG", "cbWMA"}, music, {}},
        // A list file is not scanned: nothing is added, the window comes back.
        {"a location naming a .txt", {}, tree.Write(QStringLiteral("music/list.txt"), music.toUtf8() + "/a.mp3\n"), {}},
        {"a location that does not exist", {}, tree.Abs(QStringLiteral("missing")), {}},
    };
    for (const Case& c : cases) {
        store.SongList.clear();
        // Ticks all five again, so that a case does not inherit what the one before it unticked.
        for (const char* box : {"uv", "cbMP3", "cbWAV", "cbOGG", "cbWMA"}) Box(box)->setChecked(true);
        for (const QString& box : c.unticked) Box(qPrintable(box))->setChecked(false);
        Edit("ed_ort")->setText(c.location);
        Button("hinzufuegen")->click();
        EXPECT_EQ(Paths(), c.added) << c.what;
        EXPECT_EQ(Text("Label3"), QString::number(c.added.size())) << c.what;
        EXPECT_TRUE(mainWindow.isEnabled()) << c.what;
    }
}

// The further types have a row of boxes of their own, shown while the store
// takes more formats; hidden, they find nothing.
TEST_F(TaddordnerTest, TheFurtherTypeBoxesFollowTheFormats) {
    tree.Write(QStringLiteral("music/d.flac"));
    // This extension and '.aif' differ from the captions on the boxes: cbM4A has to find '.m4b' as
    // well, and cbAIFF '.aif'.
    tree.Write(QStringLiteral("music/e.m4b"));
    tree.Write(QStringLiteral("music/f.aif"));
    const char* further[] = {"cbFLAC", "cbOPUS", "cbOGA", "cbM4A", "cbAIFF"};
    dialog->show();
    // A child counts as visible when its window is shown too, so the checks on the boxes need the
    // dialog on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    struct Case { TagFormats formats; QStringList ticked; QStringList added; };
    // In the Classic case three further boxes are ticked but hidden, and their files are left out.
    // The case after it goes back to More to show that the boxes return. The WAV box is ticked in
    // none, so 'b.wav' stays out throughout.
    const Case cases[] = {
        {TagFormats::More, {"cbMP3", "cbFLAC", "cbM4A", "cbAIFF"}, {"Sub/c.mp3", "a.mp3", "d.flac", "e.m4b", "f.aif"}},
        {TagFormats::More, {"cbOPUS", "cbOGA"}, {}},
        {TagFormats::Classic, {"cbMP3", "cbFLAC", "cbM4A", "cbAIFF"}, {"Sub/c.mp3", "a.mp3"}},
        {TagFormats::More, {"cbM4A"}, {"e.m4b"}},
    };
    for (const Case& c : cases) {
        store.Formats = c.formats;
        dialog->ShowTypes();
        for (const char* name : further) {
            EXPECT_EQ(Box(name)->isVisible(), c.formats == TagFormats::More) << name;
            // The caption is the object name without its 'cb': cbFLAC reads FLAC.
            EXPECT_EQ(Box(name)->text(), QString::fromLatin1(name).mid(2)) << name;
        }
        store.SongList.clear();
        // Sets the type boxes both ways. The prefix leaves out uv, relativ and nurneu, which are
        // check boxes as well.
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
            if (box->objectName().startsWith(u"cb")) box->setChecked(c.ticked.contains(box->objectName()));
        }
        Button("hinzufuegen")->click();
        EXPECT_EQ(Paths(), c.added) << c.ticked.join(u' ').toStdString();
    }
}

TEST_F(TaddordnerTest, RelativPutsTheProgramFolderIntoTheLocationAndIsTheStoresOption) {
    Edit("ed_ort")->setText(QStringLiteral("/somewhere"));
    Box("relativ")->click();
    EXPECT_EQ(Edit("ed_ort")->text(), store.ProgramFolder());
    EXPECT_TRUE(store.FolderOptions.relativ);
    Edit("ed_ort")->setText(QStringLiteral("/somewhere"));
    Box("relativ")->click();
    // Ticking replaces the location, unticking leaves it as it stands.
    EXPECT_EQ(Edit("ed_ort")->text(), u"/somewhere");
    EXPECT_FALSE(store.FolderOptions.relativ);

    // Rows below the program folder are stored relative to it; a second
    // run with "only new" adds nothing.
    tree.Write(QStringLiteral("prog/Music/x.mp3"));
    // Ticked before the location is set, because the tick would overwrite it with the program
    // folder.
    Box("relativ")->click();
    Edit("ed_ort")->setText(tree.Abs(QStringLiteral("prog/Music")));
    Button("hinzufuegen")->click();
    Button("hinzufuegen")->click();
    ASSERT_EQ(store.SongList.size(), 1u);
    // The program folder is cut from the front: 'prog/Music/x.mp3' is kept as 'Music/x.mp3'.
    EXPECT_EQ(store.SongList[0][path], u"Music/x.mp3");
    // The counter belongs to the second run, which has to recognise the file by its relative path.
    EXPECT_EQ(Text("Label3"), u"0");
}

TEST_F(TaddordnerTest, TheFolderDialogReplacesTheLocationAndACancelKeepsIt) {
    for (const bool chosen : {false, true}) {
        Language::SetCode(chosen ? QStringLiteral("de") : QStringLiteral("en"));
        Edit("ed_ort")->setText(QStringLiteral("/kept"));
        QString title;
        // Set up before the click, since the click does not return until the folder dialog has
        // closed; the timer fires in that dialog's event loop.
        QTimer::singleShot(0, [&] {
            auto* folders = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(folders, nullptr);
            title = folders->windowTitle();
            if (!chosen) {
                folders->reject();
                return;
            }
            folders->setDirectory(tree.Abs(QStringLiteral("music/Sub")));
            // QFileDialog's own accept is protected. Called through QDialog, where it is public
            // and virtual, the same function runs.
            static_cast<QDialog*>(folders)->accept();  // as its Choose button
        });
        Button("Button3")->click();
        EXPECT_EQ(title, chosen ? u"Zielverzeichnis wählen" : u"Open Folder");
        EXPECT_EQ(Edit("ed_ort")->text(), chosen ? tree.Abs(QStringLiteral("music/Sub")) : QStringLiteral("/kept"));
    }
}

TEST_F(TaddordnerTest, TextsSwitchWithTheLanguageAndBack) {
    struct Text {
        const char* name;
        const char* german;
        const char* english;
    };
    const Text texts[] = {
        {"uv", "Auch alle Unterverzeichnisse durchsuchen", "Include all Subdirectories"},
        {"relativ", "Dateipfad relativ zum Programmpfad (wenn möglich)", "Filepath relative to Application Path (if possible)"},
        {"nurneu", "Nur hinzufügen wenn Datei noch nicht in Playlist enthalten", "Only add if File is not yet in PlayList"},
        {"Label7", "Suchen nach:", "Search for:"},
        {"Label4", "Gefundene Dateien:", "Files Found:"},
        {"Label5", "Gelesene Dateien:", "Files Read:"},
        {"Label6", "Hinzugefügte Dateien:", "Files Added:"},
        {"hinzufuegen", "Durchsuchen und Hinzufügen", "Search and Add"},
        {"Button1", "Schließen", "Close"},
    };
    // Labels and buttons share no base class with a text, so the name is tried as a label first
    // and then as a button, which covers the check boxes too.
    const auto caption = [&](const char* name) {
        if (auto* label = Find<QLabel>(name)) return label->text();
        return Find<QAbstractButton>(name)->text();
    };
    // The unknown code stands between the other two, so the texts it leaves alone are known to be
    // the German ones.
    for (const char* code : {"de", "fr", "en"}) {
        Language::SetCode(QString::fromLatin1(code));
        dialog->LocalSpr();
        // An unknown code changes nothing: the German texts stay.
        const bool german = QByteArray(code) != "en";
        EXPECT_EQ(dialog->windowTitle(), german ? u"Ordner Hinzufügen" : u"Add Folder") << code;
        for (const Text& text : texts) EXPECT_EQ(caption(text.name), QString::fromUtf8(german ? text.german : text.english)) << code << text.name;
    }
}

// As a user whom permissions stop (root reads everything): what a run over
// a tree with a closed sub-folder got wrong; empty when the folder counted as
// nothing, was reported and the run went on.
QString RunOverAClosedFolder() {
    // Makes its own dialog and returns what went wrong as text instead of asserting, since
    // ExpectNothingWrongAsNobody runs it and judges the result.
    AddFolderDialog window;
    window.tree.Write(QStringLiteral("music/closed/d.mp3"));
    const QString closed = window.tree.Abs(QStringLiteral("music/closed"));
    // Takes away all rights, so listing the folder fails and 'd.mp3' is not found.
    QFile::setPermissions(closed, {});
    QSignalSpy unlisted(window.dialog, &Taddordner::FolderUnlisted);
    window.Box("nurneu")->setChecked(false);
    window.Button("hinzufuegen")->click();
    // Given back right after the run, so that the folder can be listed and removed again.
    QFile::setPermissions(closed, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QString wrong;
    if (window.Paths() != QStringList({"Sub/c.mp3", "a.mp3", "b.wav"})) wrong += window.Paths().join(u'|') + u'\n';
    if (window.Counters() != QStringList({"3", "3", "3"})) wrong += window.Counters().join(u'|') + u'\n';
    // value(0) yields an empty default when no signal came, where an index would run past the end.
    const QString line = unlisted.value(0).value(0).toString();
    // The added line break makes the result non-empty even when the signal is missing and line is
    // blank.
    if (unlisted.size() != 1 || line != QStringLiteral("Cannot read folder: %1 (Permission denied)").arg(closed)) wrong += line + u'\n';
    return wrong;
}

TEST(TaddordnerRun, AFolderThatCannotBeReadCountsAsNothingAndTheRunGoesOn) { ExpectNothingWrongAsNobody(RunOverAClosedFolder); }

}  // namespace
