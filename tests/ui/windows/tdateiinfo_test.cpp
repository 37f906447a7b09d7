/*
 * Drives the song file window through its public calls and named child widgets, then checks its
 * three line edits, its picture, the clipboard, the URLs it asks the desktop to open, its place on
 * the screen and its texts. Data enters as a path given to DateiAuslesen, as the song in the
 * player, or as a row of the store picked by p3Click. The fixture cases run on a German window
 * built over a store and a playback they can set up directly. The final case builds a whole
 * Program instead and reaches the window through its menu actions.
 */
#include "support/qt_printers.h"
#include "support/temp_tree.h"
#include "text/file_uri.h"
#include "text/language.h"
#include "ui/main/tprog.h"
#include "ui/program.h"
#include "ui/common/song_picture_loader.h"
#include "ui/windows/scripted_playback.h"
#include "ui/windows/tdateiinfo.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTableView>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// What QDesktopServices is asked to open.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    // The handler is process-wide and finds its target by the name "Open", so that method has to
    // stay a slot under that name, and the destructor has to unregister it before the object is
    // gone.
    OpenedUrls() { QDesktopServices::setUrlHandler(u"file"_s, this, "Open"); }
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(u"file"_s); }
    QList<QUrl> urls;

public Q_SLOTS:
    void Open(const QUrl& url) { urls << url; }
};

// Gives a case a fresh window; store, playback and files are inherited, so a case changes what the
// window works on by changing those.
class TdateiinfoTest : public ::testing::Test, public ScriptedPlayback {
protected:
    void SetUp() override {
        // The language is set before the window is built, so that its first texts are already
        // German.
        Language::SetCode(u"de"_s);
        window = std::make_unique<Tdateiinfo>(store, playback, nullptr);
    }
    void TearDown() override {
        // The language code outlives the case; it goes back to English so that later cases do not
        // start in German.
        window.reset();
        Language::SetCode(u"en"_s);
    }

    // The name must be that of an existing QLineEdit, as the lookup result is used without a
    // check.
    QString Field(const char* name) const { return window->findChild<QLineEdit*>(QString::fromLatin1(name))->text(); }
    // The order is bare file name, folder, whole path. The names are easy to swap: ed_datei holds
    // the bare name, ed_dateiname the whole path.
    QStringList Fields() const { return {Field("ed_datei"), Field("ed_ordner"), Field("ed_dateiname")}; }
    void Click(const char* name) { window->findChild<QPushButton*>(QString::fromLatin1(name))->click(); }
    // Rows are numbered from 0 in the order of the calls. The parameter hides the column constant
    // of the same name, hence ::path.
    void AddRow(const QString& path) {
        TWideSong song;
        song.Set(title, u"t"_s);
        song.Set(::path, path);
        store.AppendSong(song);
        store.RefreshList();
    }

    std::unique_ptr<Tdateiinfo> window;
};

// The folder keeps its closing delimiter, so folder plus file name gives the path back in these
// cases. A "/" decides first: "/music/AC\DC.mp3" splits after "/music/" and keeps its "\" in the
// name, while "Music\a.mp3" has no "/" and splits at the "\".
TEST_F(TdateiinfoTest, APathSplitsIntoFileNameAndFolderAsItWasWritten) {
    const struct {
        const char* path;
        const char* fileName;
        const char* folder;
    } cases[] = {
        {"/music/Abba/Waterloo.mp3", "Waterloo.mp3", "/music/Abba/"},
        {"Waterloo.mp3", "Waterloo.mp3", ""},              // no "/": no folder
        {"C:\\Music\\Abba\\a.mp3", "a.mp3", "C:\\Music\\Abba\\"},  // written on Windows
        {"C:a.mp3", "C:a.mp3", ""},                        // ":" alone is no delimiter here
        {"Music\\a.mp3", "a.mp3", "Music\\"},
        {"/music/AC\\DC.mp3", "AC\\DC.mp3", "/music/"},    // "\" is a letter beside "/"
        {"/music/", "", "/music/"},
        {"", "", ""},
    };
    // One window takes the paths in turn, so a later path must overwrite what an earlier one left;
    // the empty path at the end has to clear the fields.
    for (const auto& entry : cases) {
        window->DateiAuslesen(QString::fromUtf8(entry.path));
        EXPECT_EQ(Fields(), (QStringList{QString::fromUtf8(entry.fileName), QString::fromUtf8(entry.folder), QString::fromUtf8(entry.path)}))
            << entry.path;
    }
}

TEST_F(TdateiinfoTest, BeforeAnySongTheCurrentSongItemShowsTheWindowWithWhatItShowed) {
    // Nothing has been played yet, so there is no song to read: the window still opens, with empty
    // fields.
    window->mw6Click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Fields(), (QStringList{u""_s, u""_s, u""_s}));
    window->DateiAuslesen(u"/music/a.mp3"_s);
    Click("Auslesenbt");
    EXPECT_EQ(Field("ed_dateiname"), u"/music/a.mp3"_s) << "no player: the fields stay";
    window->akp1Click();
    EXPECT_EQ(Field("ed_dateiname"), u"/music/a.mp3"_s);
}

TEST_F(TdateiinfoTest, TheCurrentSongIsReadFromThePlayer) {
    const QString song = files.Write(u"Abba/Waterloo.wav"_s);
    // Playing the song is what gives playback an AudioPlayer, the source the window reads from
    // below.
    playback.PlaySong(song);
    ASSERT_TRUE(playback.AudioPlayer);
    window->mw6Click();
    EXPECT_EQ(Fields(), (QStringList{u"Waterloo.wav"_s, files.Abs(u"Abba/"_s), song}));
    // A foreign path goes in first; otherwise the field would already hold the song and the click
    // would prove nothing.
    window->DateiAuslesen(u"/elsewhere/x.mp3"_s);
    Click("Auslesenbt");
    EXPECT_EQ(Field("ed_dateiname"), song);
    // Hidden again, so that akp1Click has to bring the window up itself.
    window->hide();
    window->akp1Click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Field("ed_dateiname"), song);
}

// The file's picture, larger than the bottom panel's, beside the fields;
// nothing where a file has none.
TEST_F(TdateiinfoTest, TheFilesPictureStandsBesideTheFields) {
    const QString withPicture = files.Write(u"Abba/Waterloo.wav"_s);
    // The cover lies in the song's folder as a file of its own. Being 300 pixels high, it must be
    // scaled down to reach the height of 160 expected below.
    QImage cover(400, 300, QImage::Format_RGB32);
    cover.fill(Qt::blue);
    ASSERT_TRUE(cover.save(files.Abs(u"Abba/cover.jpg"_s), "JPEG"));
    const QString without = files.Write(u"Other/x.wav"_s);
    window->show();
    auto* loader = window->findChild<SongPictureLoader*>();
    ASSERT_TRUE(loader);
    // The picture arrives by signal after the path is set, so the case counts signals instead of
    // reading the label straight away.
    QSignalSpy ready(loader, &SongPictureLoader::PictureReady);
    auto* picture = window->findChild<QLabel*>(u"coverbild"_s);
    struct Case { const QString& file; int height; };
    // Picture, no picture, picture: the middle turn must clear the label and the last must fill it
    // again. A height of 0 stands for a null pixmap.
    for (const Case& c : {Case{withPicture, 160}, Case{without, 0}, Case{withPicture, 160}}) {
        // Counted before the call, so that a signal sent while DateiAuslesen still runs also ends
        // the wait. A file without a picture must signal too, or the wait would time out.
        const qsizetype before = ready.size();
        window->DateiAuslesen(c.file);
        EXPECT_FALSE(picture->isVisible());  // the one before goes at once
        ASSERT_TRUE(QTest::qWaitFor([&] { return ready.size() > before; }, 5000));
        EXPECT_EQ(picture->isVisible(), c.height > 0) << c.file.toStdString();
        EXPECT_EQ(picture->pixmap().height(), c.height) << c.file.toStdString();
    }
}

TEST_F(TdateiinfoTest, TheListItemShowsTheFirstSelectedRowsResolvedFileWhenItExists) {
    const QString there = files.Write(u"songs/a.mp3"_s);
    store.SetProgramFolder(files.Path() + u'/');
    AddRow(u"songs/a.mp3"_s);           // relative, resolved below the program folder
    AddRow(files.Abs(u"gone.mp3"_s));   // no such file
    // The missing file is tried first: the index moves to 1 while the window stays hidden, then to
    // 0 with the window shown, so both changes can be seen.
    window->p3Click(1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(store.CurrentIndex, 1) << "the row is taken even when its file is gone";
    window->p3Click(0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(store.CurrentIndex, 0);
    EXPECT_EQ(Field("ed_dateiname"), there);
    window->p3Click(-1);  // no row selected
    // With two rows the valid indexes are 0 and 1; -1 and 2 fall just outside and must leave the
    // current index at 0.
    window->p3Click(2);
    EXPECT_EQ(store.CurrentIndex, 0);
}

TEST_F(TdateiinfoTest, CopyPutsTheFileOnTheClipboardAndNothingOnceItIsGone) {
    const QString song = files.Write(u"Zaz - Je veux.mp3"_s);
    // A known text marks the clipboard, so a click that does nothing can be told from one that
    // copies.
    QGuiApplication::clipboard()->setText(u"before"_s);
    window->DateiAuslesen(song);
    Click("clipbrd");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->data(u"text/uri-list"_s), FileUri::Of(song) + "\r\n");

    // setText replaces the whole clipboard content, including the URI list from the first copy, so
    // a list found below could only come from the second click.
    QGuiApplication::clipboard()->setText(u"before"_s);
    // The window still shows the path after the file is removed, so existence has to be checked at
    // the click and not when the path was read.
    ASSERT_TRUE(QFile::remove(song));
    Click("clipbrd");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"before"_s);
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(u"text/uri-list"_s));

    // A folder is no file to copy.
    window->DateiAuslesen(files.Path());
    Click("clipbrd");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"before"_s);
}

TEST_F(TdateiinfoTest, OpenFolderHandsTheFolderFieldToTheFileManager) {
    OpenedUrls opened;
    window->DateiAuslesen(files.Abs(u"Abba/Waterloo.mp3"_s));
    Click("Button1");
    ASSERT_EQ(opened.urls.size(), 1);
    // The folder field ends in "/", but the path taken from the opened URL is compared without it.
    EXPECT_EQ(FileUri::PathOf(opened.urls[0]), files.Abs(u"Abba"_s));
    // Without a folder nothing is opened.
    window->DateiAuslesen(u"Waterloo.mp3"_s);
    // The folder field is empty now, so the count stays at the 1 from the first click.
    Click("Button1");
    EXPECT_EQ(opened.urls.size(), 1);
}

// Where the window stands the moment it appears: a window manager places a
// window that asks for no place where it likes (on a busy screen, off its
// bottom once the picture makes it taller), and takes a move only later.
class PlaceAtShow : public QObject {
public:
    explicit PlaceAtShow(QWidget& window) { window.installEventFilter(this); }
    std::optional<QPoint> centre;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the first Show event is recorded, as centre has a value from then on. Returning
        // false lets the window handle the event as usual.
        if (event->type() == QEvent::Show && !centre) centre = static_cast<QWidget*>(watched)->frameGeometry().center();
        return false;
    }
};

TEST_F(TdateiinfoTest, TheWindowAppearsInTheMiddleOfItsScreen) {
    const PlaceAtShow place(*window);
    window->mw6Click();
    ASSERT_TRUE(place.centre);
    const QPoint middle = window->screen()->availableGeometry().center();
    // QRect::center rounds to whole pixels, so two centres may differ by one on either axis; a sum
    // of 2 allows for that.
    EXPECT_LE((*place.centre - middle).manhattanLength(), 2) << place.centre->x() << "," << place.centre->y();
}

TEST_F(TdateiinfoTest, TextsSwitchWithTheLanguageAndBack) {
    // Collects the window title, the group box, three labels and four buttons, in the order of the
    // expected lists below.
    const auto texts = [this] {
        QStringList all{window->windowTitle(), window->findChild<QGroupBox*>(u"gb1"_s)->title()};
        for (const char* label : {"Label1", "Label2", "Label3"}) all << window->findChild<QLabel*>(QString::fromLatin1(label))->text();
        for (const char* button : {"Button1", "clipbrd", "Auslesenbt", "Schliessen"}) {
            all << window->findChild<QPushButton*>(QString::fromLatin1(button))->text();
        }
        return all;
    };
    const QStringList german{u"Datei Informationen"_s, u"Datei Informationen"_s, u"Dateiname"_s, u"Ordner"_s, u"Pfad und Dateiname"_s,
                             u"Ordner Öffnen"_s,       u"Kopieren"_s,            u"Auslesen"_s,  u"Schließen"_s};
    EXPECT_EQ(texts(), german);
    Language::SetCode(u"en"_s);
    // LocalSpr is called after the code is set, so that it fills in the texts of the new language.
    window->LocalSpr();
    EXPECT_EQ(texts(), (QStringList{u"File Information"_s, u"File Information"_s, u"File Name"_s, u"Path"_s, u"Path and File Name"_s,
                                    u"Open Folder"_s, u"Copy"_s, u"Read Info"_s, u"Close"_s}));
    Language::SetCode(u"de"_s);
    window->LocalSpr();
    EXPECT_EQ(texts(), german);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    window->show();
    Click("Schliessen");
    EXPECT_FALSE(window->isVisible());
}

TEST(TdateiinfoMenu, TheItemsOfTheMenuAndTheListPopupOpenTheWindow) {
    TempTree files;
    Program program;
    auto* window = program.MainWindow().findChild<Tdateiinfo*>();
    ASSERT_TRUE(window);
    const auto item = [&program](const char* name) { return program.MainWindow().findChild<QAction*>(QString::fromLatin1(name)); };
    item("mw6")->trigger();
    EXPECT_TRUE(window->isVisible());
    window->hide();
    item("akp1")->trigger();
    // Without a song the two actions differ: mw6 shows the window, akp1 leaves it hidden.
    EXPECT_FALSE(window->isVisible()) << "no song in the player";

    const QString song = files.Write(u"Abba - Waterloo.wav"_s);
    program.Store().AddFile(song, false);
    program.Store().RefreshList();
    auto* lv = program.MainWindow().findChild<QTableView*>(u"lv"_s);
    ASSERT_TRUE(lv);
    // p3 works on the list's selection, so the row is selected before the action is triggered.
    lv->selectRow(0);
    item("p3")->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->findChild<QLineEdit*>(u"ed_dateiname"_s)->text(), song);
}

}  // namespace

#include "tdateiinfo_test.moc"
