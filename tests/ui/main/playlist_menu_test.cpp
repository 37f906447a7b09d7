/*
 * Drives the main window's playlist items from trigger to result and checks what reaches the
 * store, the status line and the disk. A test builds a Program, fills its store, arranges the file
 * dialog's answer and then triggers the item by its object name. The order matters: the answer,
 * and the closing of an expected message box, are set up before the trigger. RunItem also waits
 * for the store job, while tests about a running job trigger the item themselves and look at the
 * window before they wait or close it. Files live in the fixture's temporary tree and are compared
 * as raw bytes, so encoding marks and line ends count.
 */
#include "library/playlist_file.h"
#include "output/output_settings.h"
#include "support/message_boxes.h"
#include "support/temp_tree.h"
#include "text/language.h"
#include "text/text_encoding.h"
#include "ui/common/store_job_runner.h"
#include "ui/main/answer_dialog.h"
#include "ui/main/player_panel.h"
#include "ui/main/tprog.h"
#include "ui/program.h"
#include "ui/windows/tfehler.h"

#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTest>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// The UTF-8 byte order mark. It is put in front of the playlists the tests write and expected at
// the start of those saved with the default output encoding.
const QByteArray Utf8Marker("\xEF\xBB\xBF");

// A file that cannot be opened gives a text of its own, so a failed comparison tells a missing
// file from an empty one.
QByteArray FileBytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A function that returns a value cannot use ASSERT_TRUE, so a name that finds nothing is recorded
// as a failure and the null pointer is still returned.
QAction* Item(Tprog& prog, const char* name) {
    auto* action = prog.findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_TRUE(action) << name;
    return action;
}

// The label is looked up afresh on each call and dereferenced unchecked, so the window must have a
// child label named "status".
QString StatusText(Tprog& prog) { return prog.findChild<QLabel*>(QStringLiteral("status"))->text(); }

// Triggers the item and waits for the store job it starts.
void RunItem(Tprog& prog, const char* name) {
    // A dialog this item opens must have its answer arranged before the call, as nothing here
    // answers it.
    Item(prog, name)->trigger();
    prog.StoreJobs().WaitUntilIdle();
}

// The four empty fields lie between length and path, which is why a saved row reads
// A|a|1:00|||||x.mp3 with five bars in a row. One minute per song keeps the sums in the status
// line easy to follow.
TWideSong Song(const char* artistName, const char* titleText) {
    return {QString::fromUtf8(artistName), QString::fromUtf8(titleText), QStringLiteral("1:00"), {}, {}, {}, {}, QStringLiteral("x.mp3")};
}

// GoogleTest makes a new fixture object for each test, so the files of one test are not seen by
// the next.
class PlaylistMenuTest : public ::testing::Test {
protected:
    // The code is set through a static call, not on a Program, and so before a test creates its
    // window. Status lines and messages are compared as English text unless a test switches the
    // language itself.
    void SetUp() override { Language::SetCode(QStringLiteral("en")); }
    TempTree tree;
};

TEST_F(PlaylistMenuTest, ItemsCarryTheirNamesShortcutsAndTextsInBothLanguages) {
    // An empty QKeySequence in the table is an expectation too: that item must have no shortcut.
    struct Case { const char* name; const char* german; const char* english; QKeySequence shortcut; };
    const Case cases[] = {
        {"mp1", "Playlist Laden", "Load Playlist", {}},
        {"mp3", "Playlist Hinzuladen", "Add Playlist", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"mp2", "Playlist Speichern", "Save Playlist", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"ergalsqbl", "Ergebnis als Playlist speichern", "Save Result as Playlist", {}},
    };
    Program program;
    Tprog& prog = program.MainWindow();
    auto* playlist = prog.findChild<QMenu*>(QStringLiteral("mp0"));
    ASSERT_TRUE(playlist);
    EXPECT_EQ(playlist->title(), u"Playlist");
    // value(0) gives null for an empty menu where at(0) would assert, so the failure is reported
    // as a plain mismatch.
    EXPECT_EQ(playlist->actions().value(0), Item(prog, "mp1"));
    // Saving the result is reached from the search menu, unlike the other three items.
    EXPECT_TRUE(prog.findChild<QMenu*>(QStringLiteral("Suche1"))->actions().contains(Item(prog, "ergalsqbl")));
    for (const char* code : {"de", "en"}) {
        program.SetLanguage(QString::fromLatin1(code));
        for (const Case& c : cases) {
            // The std::string makes this a comparison of characters; two const char pointers would
            // be compared by address.
            EXPECT_EQ(Item(prog, c.name)->text(), QString::fromUtf8(code == std::string("de") ? c.german : c.english));
            EXPECT_EQ(Item(prog, c.name)->shortcut(), c.shortcut) << c.name;
        }
    }
    for (const char* name : {"LoadList", "SaveList"}) {
        auto* dialog = prog.findChild<QFileDialog*>(QString::fromLatin1(name));
        ASSERT_TRUE(dialog) << name;
        EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Playlist Tunebarrow (*.qbl)")});
    }
}

// Saves twice to one file. The bar separates the fields of a row, so the one inside the title
// "A|B" comes out as a small L: "AlB". The chosen name "party" has no type and gets ".qbl".
TEST_F(PlaylistMenuTest, SaveWritesTheWholePlaylistInTheOutputEncodingWithTheQblName) {
    Program program;
    Tprog& prog = program.MainWindow();
    program.Store().AppendSong(Song("A", "A|B"));
    program.Store().AppendSong(Song("C", "D"));
    AnswerDialog(prog, "SaveList", tree.Abs(QStringLiteral("party")));
    RunItem(prog, "mp2");
    EXPECT_EQ(FileBytes(tree.Abs(QStringLiteral("party.qbl"))),
              Utf8Marker + "A|AlB|1:00|||||x.mp3\r\nC|D|1:00|||||x.mp3\r\n");

    // Set between the two saves on the same Program, which shows that the encoding is read at the
    // time of saving. The second name already has its type and must not get another.
    program.Output().OutputEncoding = TextEncoding::Utf16LE;
    AnswerDialog(prog, "SaveList", tree.Abs(QStringLiteral("party.qbl")));
    RunItem(prog, "mp2");
    // The literal is split after the mark because a hex escape takes in all hex digits that follow
    // it; joined up, the A would be read as part of \xFE.
    EXPECT_TRUE(FileBytes(tree.Abs(QStringLiteral("party.qbl"))).startsWith("\xFF\xFE" "A\x00|\x00"));

    // Cancel writes nothing.
    AnswerDialog(prog, "SaveList", QString());
    RunItem(prog, "mp2");
    // The single name covers the earlier saves as well: neither a "party" without type nor a
    // "party.qbl.qbl" is there.
    EXPECT_EQ(QDir(tree.Path()).entryList(QDir::Files), QStringList{QStringLiteral("party.qbl")});
}

// FoundList keeps the rows of the last search even while SearchMode is false and the window shows
// SongList. The two lists hold different songs here, so the saved bytes tell which one was read.
TEST_F(PlaylistMenuTest, SaveResultWritesTheLastSearchEvenWhenAllSongsAreShown) {
    Program program;
    Tprog& prog = program.MainWindow();
    program.Store().AppendSong(Song("A", "all"));
    // The rows are put in directly, with no search run, so the test does not depend on how
    // searching works.
    program.Store().FoundList.SetOwnRows({Song("F", "found")});
    program.Store().SearchMode = false;
    AnswerDialog(prog, "SaveList", tree.Abs(QStringLiteral("result.qbl")));
    RunItem(prog, "ergalsqbl");
    EXPECT_EQ(FileBytes(tree.Abs(QStringLiteral("result.qbl"))), Utf8Marker + "F|found|1:00|||||x.mp3\r\n");
}

TEST_F(PlaylistMenuTest, LoadReplacesAndAddAppendsBothShowingTheCount) {
    const QString list = tree.Write(QStringLiteral("l.qbl"), Utf8Marker + "A|a|1:00|||||a.mp3\r\nB|b|2:00|||||b.mp3\r\n");
    Program program;
    Tprog& prog = program.MainWindow();
    program.Store().AppendSong(Song("old", "old"));
    // Switched on first so that the check after loading can see it being switched off.
    program.Store().SearchMode = true;
    AnswerDialog(prog, "LoadList", list);
    RunItem(prog, "mp1");
    EXPECT_FALSE(program.Store().SearchMode);
    EXPECT_EQ(program.Store().SongList.size(), 2u);
    // The row "old" is gone, so the time is 1:00 + 2:00 = 3 minutes.
    EXPECT_EQ(StatusText(prog), u"2 Files Loaded (3min )");

    program.Store().SearchMode = true;
    AnswerDialog(prog, "LoadList", list);
    RunItem(prog, "mp3");
    EXPECT_FALSE(program.Store().SearchMode);
    EXPECT_EQ(program.Store().SongList.size(), 4u);
    // A folder is noted once per playlist read, with a closing slash and without merging
    // duplicates: the same list read by "mp1" and then "mp3" leaves two equal entries.
    EXPECT_EQ(program.Store().FileSources, (QStringList{tree.Path() + u'/', tree.Path() + u'/'}));
    // The same two rows are added again without a check for duplicates: 2 + 2 songs, 3 + 3
    // minutes.
    EXPECT_EQ(StatusText(prog), u"4 Files Loaded (6min )");

    // Cancel after "Playlist Laden" leaves the emptied playlist; after "Hinzuladen" the playlist as it was.
    AnswerDialog(prog, "LoadList", QString());
    RunItem(prog, "mp3");
    EXPECT_EQ(program.Store().SongList.size(), 4u);
    AnswerDialog(prog, "LoadList", QString());
    RunItem(prog, "mp1");
    EXPECT_TRUE(program.Store().SongList.empty());
    // With no songs the time in brackets is left out, but the blank after "Loaded" stays.
    EXPECT_EQ(StatusText(prog), u"0 Files Loaded ");
}

// A name typed with its completion box up and taken with Enter: the box
// goes with the dialog instead of staying over the list.
TEST_F(PlaylistMenuTest, TheNameCompletionBoxClosesWithTheDialog) {
    // A playlist of nothing but the mark has no rows; these two files matter for their names,
    // which both begin with the typed "party".
    tree.Write(QStringLiteral("party one.qbl"), Utf8Marker);
    tree.Write(QStringLiteral("party two.qbl"), Utf8Marker);
    Program program;
    Tprog& prog = program.MainWindow();
    prog.show();
    for (const char* name : {"LoadList", "SaveList"}) {
        auto* dialog = prog.findChild<QFileDialog*>(QString::fromLatin1(name));
        ASSERT_TRUE(dialog) << name;
        dialog->setDirectory(tree.Path());
        QWidget* popup = nullptr;
        // Queued before the item is triggered, so that it runs once events are handled with the
        // dialog open. It captures locals by reference, and so has to run before this round of the
        // loop ends.
        QTimer::singleShot(0, &prog, [&] {
            // "fileNameEdit" is the name Qt gives the line edit in its own file dialog; a native
            // dialog of the platform has no such child.
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // An ASSERT in here returns from the lambda, not from the test.
            ASSERT_TRUE(edit && edit->completer());
            popup = edit->completer()->popup();
            // The folder is read in the background; the box has rows once it is.
            QTRY_VERIFY(dialog->findChild<QFileSystemModel*>()->rowCount(dialog->findChild<QFileSystemModel*>()->index(tree.Path())) == 2);
            edit->setFocus();
            QTest::keyClicks(edit, QStringLiteral("party"));
            QTRY_VERIFY(popup->isVisible());
            // setText does not send the textEdited signal that typing does, so the full path is
            // put in without starting another completion.
            edit->setText(tree.Abs(QStringLiteral("party one.qbl")));
            QTest::keyClick(edit, Qt::Key_Return);
            // Should Enter have left the dialog open, rejecting it lets the test go on to its
            // check of the box.
            if (dialog->isVisible()) dialog->reject();
        });
        Item(prog, name == std::string("LoadList") ? "mp1" : "mp2")->trigger();
        prog.StoreJobs().WaitUntilIdle();
        ASSERT_TRUE(popup) << name;
        EXPECT_FALSE(popup->isVisible()) << name;
    }
}

// Other players' playlists: imported entries are appended, the shown list
// exported in the format of the name's type, or of the chosen filter.
TEST_F(PlaylistMenuTest, ImportAppendsAnotherPlayersPlaylistAndExportWritesTheShownList) {
    const QString m3u = tree.Write(QStringLiteral("mix.m3u"), "#EXTM3U\r\n#EXTINF:61,A - One\r\n/m/one.mp3\r\n");
    Program program;
    Tprog& prog = program.MainWindow();
    for (const char* code : {"de", "en"}) {
        program.SetLanguage(QString::fromLatin1(code));
        const bool german = code == std::string("de");
        EXPECT_EQ(Item(prog, "mp_import")->text(), german ? u"Playlist importieren.." : u"Import Playlist..");
        EXPECT_EQ(Item(prog, "mp_export")->text(), german ? u"Playlist exportieren.." : u"Export Playlist..");
    }
    auto* playlist = prog.findChild<QMenu*>(QStringLiteral("mp0"));
    EXPECT_TRUE(playlist->actions().contains(Item(prog, "mp_import")));
    EXPECT_TRUE(playlist->actions().contains(Item(prog, "mp_export")));
    program.Store().AppendSong(Song("old", "old"));
    AnswerDialog(prog, "ImportList", m3u);
    RunItem(prog, "mp_import");
    ASSERT_EQ(program.Store().SongList.size(), 2u);
    // Index 1, because the import appends behind "old" at index 0.
    EXPECT_EQ(program.Store().SongList[1][title], u"One");
    EXPECT_EQ(program.Store().SongList[1][length], u"1:01");
    // 1:00 for "old" and 1:01 for the import make 2 minutes and 1 second.
    EXPECT_EQ(StatusText(prog), u"2 Files Loaded (2min 1sec)");

    AnswerDialog(prog, "ExportList", tree.Abs(QStringLiteral("out.pls")));
    RunItem(prog, "mp_export");
    const QByteArray pls = FileBytes(tree.Abs(QStringLiteral("out.pls")));
    EXPECT_TRUE(pls.startsWith("[playlist]\n")) << pls.toStdString();
    // Entries in a .pls are numbered from 1, so the song at index 1 is File2.
    EXPECT_TRUE(pls.contains("File2=/m/one.mp3\nTitle2=A - One\nLength2=61\n")) << pls.toStdString();
    // An existing file is replaced once the new one is written whole (a
    // window of its own: the dialog keeps its first choice).
    Program second;
    Tprog& secondProg = second.MainWindow();
    // The imported row is copied over, so the second window exports the same song under a
    // different type.
    second.Store().AppendSong(program.Store().SongList[1]);
    // Write both creates the file with its old text and returns the full path used as the dialog's
    // answer.
    AnswerDialog(secondProg, "ExportList", tree.Write(QStringLiteral("out.xspf"), "old"));
    RunItem(secondProg, "mp_export");
    // The path becomes a file address; its own leading slash is the third one after "file:".
    EXPECT_TRUE(FileBytes(tree.Abs(QStringLiteral("out.xspf"))).contains("<location>file:///m/one.mp3</location>"));
}

// What an import or export leaves out or cannot write as asked is said: the
// web addresses skipped go to the error log, in the window's language, and
// a .m3u's entries outside Latin-1 to a message.
TEST_F(PlaylistMenuTest, SkippedWebAddressesAndEntriesOutsideLatin1AreReported) {
    const QString m3u = tree.Write(QStringLiteral("radio.m3u"), "http://radio.example/live\n/m/one.mp3\nhttps://x.example/2\n");
    Program program;
    Tprog& prog = program.MainWindow();
    auto* log = program.ErrorLog().findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    ASSERT_TRUE(log);
    for (const char* code : {"en", "de"}) {
        program.SetLanguage(QString::fromLatin1(code));
        // Emptied in each round because the whole text of the log is compared; the line of the
        // first language would otherwise still stand there.
        log->clear();
        AnswerDialog(prog, "ImportList", m3u);
        RunItem(prog, "mp_import");
        EXPECT_EQ(log->toPlainText(), m3u + (code == std::string("de") ? QStringLiteral(": 2 Einträge übersprungen, die Webadressen statt Dateien sind")
                                                                       : QStringLiteral(": 2 entries skipped that are web addresses, not files")));
    }
    program.SetLanguage(QStringLiteral("en"));
    // The list was imported once per language, with one usable row each time.
    ASSERT_EQ(program.Store().SongList.size(), 2u);

    // The title is a single character outside Latin-1, written as its UTF-8 bytes. The two
    // imported rows can be written, so the message must count 1 and not 3.
    program.Store().AppendSong(Song("A", "\xE6\x9D\xB1"));
    program.Store().RefreshList();
    QString message;
    CloseMessageBox(&message);
    AnswerDialog(prog, "ExportList", tree.Abs(QStringLiteral("out.m3u")));
    RunItem(prog, "mp_export");
    // The message is waited for with events running, as it need not have been shown by the time
    // the job has ended.
    EXPECT_TRUE(QTest::qWaitFor([&message] { return !message.isEmpty(); }));
    EXPECT_TRUE(message.startsWith(tree.Abs(QStringLiteral("out.m3u")) + QStringLiteral(": 1 entries have characters outside Latin-1")))
        << message.toStdString();
}

// A long playlist of missing files is read in the background: the old rows
// stay shown and the items that change the store wait until it is done.
TEST_F(PlaylistMenuTest, ImportingALongPlaylistKeepsTheWindowUsableAndAppendsEveryEntry) {
    constexpr int Lines = 20000;
    // Nothing creates the folder "gone", so no entry leads to an existing file; the entries must
    // be appended all the same.
    const auto entry = [this](int i) { return tree.Abs(QStringLiteral("gone/song %1.mp3").arg(i)); };
    QByteArray text;
    for (int i = 0; i < Lines; ++i) text += entry(i).toUtf8() + '\n';
    const QString m3u = tree.Write(QStringLiteral("long.m3u"), text);
    Program program;
    Tprog& prog = program.MainWindow();
    prog.show();
    program.Store().AppendSong(Song("old", "old"));
    program.Store().RefreshList();
    auto* lv = prog.findChild<QTableView*>(QStringLiteral("lv"));
    // Gives the enabled state of the six items in the order of their names, so one comparison
    // covers them all.
    const auto storeItems = [&prog] {
        std::vector<bool> enabled;
        for (const char* name : {"mp_import", "mp1", "mp3", "m_opendatei", "m_openordner", "einstload"}) {
            enabled.push_back(Item(prog, name)->isEnabled());
        }
        return enabled;
    };
    EXPECT_EQ(storeItems(), std::vector<bool>(6, true));

    AnswerDialog(prog, "ImportList", m3u);
    // Triggered without RunItem, whose wait would let the job end before the window could be
    // checked.
    Item(prog, "mp_import")->trigger();
    // The job's end is taken up between events, so it is still running here.
    ASSERT_TRUE(prog.StoreJobs().Busy());
    EXPECT_EQ(storeItems(), std::vector<bool>(6, false));
    EXPECT_TRUE(lv->isEnabled());
    // The one old row is still shown, although the import may already have read part of the list.
    EXPECT_EQ(lv->model()->rowCount(), 1);

    prog.StoreJobs().WaitUntilIdle();
    EXPECT_EQ(storeItems(), std::vector<bool>(6, true));
    EXPECT_FALSE(prog.Player().WorkProgress().isVisible());
    const TWideSongArray& rows = program.Store().SongList;
    ASSERT_EQ(rows.size(), size_t(Lines) + 1);
    EXPECT_EQ(rows[1][path], entry(0));
    // "old" takes index 0 and the entries take 1 to 20000, so the last one, entry(19999), is at
    // index 20000.
    EXPECT_EQ(rows[Lines][path], entry(Lines - 1));
    EXPECT_EQ(lv->model()->rowCount(), Lines + 1);
    EXPECT_TRUE(StatusText(prog).startsWith(u"20001 Files Loaded")) << StatusText(prog).toStdString();
}

// Covers both directions: a list that is not there, and a save that breaks off after it has begun.
// In both cases what was there before must survive.
TEST_F(PlaylistMenuTest, FilesThatCannotBeReadOrWrittenAreShownInAMessageBox) {
    Program program;
    Tprog& prog = program.MainWindow();
    program.Store().AppendSong(Song("A", "a"));
    const QString missing = tree.Abs(QStringLiteral("missing.qbl"));
    QString message;
    AnswerDialog(prog, "LoadList", missing);
    CloseMessageBox(&message);
    RunItem(prog, "mp3");
    EXPECT_EQ(message, QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(missing));
    // The failed add leaves the one song in place.
    EXPECT_EQ(program.Store().SongList.size(), 1u);

    // The system refuses the write half-way (a file size limit stands in for a full disk).
    const QString fileName = tree.Write(QStringLiteral("list.qbl"), "old contents");
    // A row of these is 29 bytes, so with the first song and the mark the file would have 5823
    // bytes, far more than the 64 allowed below.
    for (int i = 0; i < 200; ++i) program.Store().AppendSong(Song("Artist", "Title"));
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // By default SIGXFSZ ends the process. With the signal ignored, the write fails with an error
    // instead, and that error's text, "File too large", ends up in the message.
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Lowers the soft limit alone. An unprivileged process cannot raise a lowered hard limit
    // again, so touching it would rule out the restore below.
    small.rlim_cur = 64;
    AnswerDialog(prog, "SaveList", fileName);
    CloseMessageBox(&message);
    // The limit holds for the whole process, so it is set last, after the test's own files have
    // been written.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    RunItem(prog, "mp2");
    // Put back before the checks, so that nothing written from here on runs into the limit.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousSignal);
    EXPECT_EQ(message, QStringLiteral("Cannot write file \"%1\". File too large").arg(fileName));
    // The old text is still whole, so the partial output did not go over the existing file.
    EXPECT_EQ(FileBytes(fileName), "old contents");
}

// One path can be read and the other does not exist. The missing one is named in the message and
// does not keep the good one from being loaded.
TEST_F(PlaylistMenuTest, CommandLinePlaylistsAreReadAndTheirErrorsShown) {
    const QString list = tree.Write(QStringLiteral("l.qbl"), Utf8Marker + "A|a|1:00|||||a.mp3\r\n");
    Program program;
    Tprog& prog = program.MainWindow();
    QString message;
    // Arranged before the command line is handled, since the error box can come up while the job
    // is waited for.
    CloseMessageBox(&message);
    prog.HandleCommandLine({list, tree.Abs(QStringLiteral("gone.qbl"))});
    prog.StoreJobs().WaitUntilIdle();
    EXPECT_EQ(program.Store().SongList.size(), 1u);
    EXPECT_TRUE(message.contains(tree.Abs(QStringLiteral("gone.qbl")))) << message.toStdString();
    EXPECT_EQ(StatusText(prog), u"1 Files Loaded (1min )");
}

TEST_F(PlaylistMenuTest, WhileAJobRunsTheLoadingItemsAreDisabled) {
    Program program;
    Tprog& prog = program.MainWindow();
    program.Store().AppendSong(Song("A", "a"));
    AnswerDialog(prog, "SaveList", tree.Abs(QStringLiteral("busy.qbl")));
    Item(prog, "mp2")->trigger();
    // The job's end is taken up between events, so it is still running here.
    ASSERT_TRUE(prog.StoreJobs().Busy());
    // A search would rebuild the found list the save is reading.
    const auto searchParts = [&prog] {
        // Takes in the loading items as well as the search panel and one quick search from each
        // popup menu. The order is fixed by this list, and the expected vectors need the same
        // length of six.
        return std::vector<bool>{Item(prog, "mp1")->isEnabled(), Item(prog, "mp3")->isEnabled(),
                                 prog.findChild<QWidget*>(QStringLiteral("pa_suche"))->isEnabled(),
                                 Item(prog, "pss0")->isEnabled(), Item(prog, "akp5")->isEnabled(), Item(prog, "einstload")->isEnabled()};
    };
    EXPECT_EQ(searchParts(), std::vector<bool>(6, false));
    prog.StoreJobs().WaitUntilIdle();
    EXPECT_EQ(searchParts(), std::vector<bool>(6, true));
    // The save that kept the items disabled still wrote its complete row.
    EXPECT_EQ(FileBytes(tree.Abs(QStringLiteral("busy.qbl"))), Utf8Marker + "A|a|1:00|||||x.mp3\r\n");
}

// Closing the window treats the two kinds of job differently: a load is given up without a trace
// in the store, while a save is carried through to the last byte.
TEST_F(PlaylistMenuTest, ClosingCancelsALoadLeavingTheStoreAsItWasAndFinishesASave) {
    QByteArray rows = Utf8Marker;
    // The rows have the exact form in which the program writes them, mark and line ends included,
    // so the second half can compare the saved file with this same array.
    for (int i = 0; i < 200000; ++i) rows += "Artist|Title " + QByteArray::number(i) + "|3:00|Album|1|2000|Pop|/m/x.mp3\r\n";
    const QString big = tree.Write(QStringLiteral("big.qbl"), rows);
    {
        // Each half has a block of its own, so the first Program is destroyed before the second
        // one is created.
        Program program;
        Tprog& prog = program.MainWindow();
        prog.show();
        program.Store().AppendSong(Song("old", "old"));
        program.Store().RefreshList();
        AnswerDialog(prog, "LoadList", big);
        Item(prog, "mp3")->trigger();
        ASSERT_TRUE(prog.StoreJobs().Busy());
        prog.close();
        // Delivers what the cancelled job may still have queued; rows appended late would show up
        // in the checks below.
        QApplication::processEvents();
        EXPECT_EQ(program.Store().SongList.size(), 1u);
        EXPECT_TRUE(program.Store().FileSources.isEmpty());
        EXPECT_EQ(StatusText(prog), u"1 Files Loaded (1min )");
    }
    {
        Program program;
        Tprog& prog = program.MainWindow();
        prog.show();
        QString error;
        // Read by a direct call instead of the menu item, which leaves the save as the job that is
        // running when the window closes.
        ASSERT_TRUE(ReadPlaylist(program.Store(), big, &error));
        AnswerDialog(prog, "SaveList", tree.Abs(QStringLiteral("saved.qbl")));
        Item(prog, "mp2")->trigger();
        ASSERT_TRUE(prog.StoreJobs().Busy());
        prog.close();
        // Checked right after close() with no wait in between, so close() itself must not return
        // before the file is complete.
        EXPECT_EQ(FileBytes(tree.Abs(QStringLiteral("saved.qbl"))), rows);
    }
}

}  // namespace
