/*
 * Checks the settings file from both sides: what the menu's save writes and what a load does to
 * the windows, the playback and the store. Each test owns a temporary program folder, and with it
 * the settings file. NewProgram gives a shown window for tests that load through the menu, while
 * StartedProgram goes through the real start, where the file is read at the first activation.
 * Controls turns the visible state into lines of text, so a saved state and a loaded one can be
 * compared whole.
 */
#include "library/song_store.h"
#include "search/song_search.h"
#include "support/message_boxes.h"
#include "support/qt_printers.h"
#include "support/temp_tree.h"
#include "text/language.h"
#include "ui/common/window_showing.h"
#include "ui/main/start_up.h"
#include "ui/main/tprog.h"
#include "ui/program.h"
#include "ui/windows/tstart.h"
#include "ui/windows/tsuchopt.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Eight columns, then five search criteria. Controls looks up each name in the panel and again in
// the options window, so a name added here must exist in both. The exact match is left out because
// its two boxes have different names; Controls reads it separately.
const char* const CriteriaNames[] = {"s_interpret", "s_titel", "s_laenge", "s_album", "s_track", "s_jahr", "s_genre", "s_datei",
                                     "s_grkl", "s_invers", "s_ganz", "s_und", "s_oder"};
// Checkable items of the main window whose marks are part of the state compared. A new setting
// with a menu item is covered by the save and load test once its name stands here.
const char* const MarkedItems[] = {"zufall", "msuche", "suchoptpanel", "saat", "saata", "saatta", "saatg", "saf", "saheader",
                                   "sastatus", "einstautosave", "einstautoload", "Deutsch1", "English1", "m_suchetippen",
                                   "m_replaygain_aus", "m_replaygain_titel", "m_replaygain_album", "m_weitereformate"};

// A file that cannot be opened gives an empty array, the same as an empty file; tests for a
// missing file ask QFile::exists instead.
QByteArray FileBytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Programs whose folder, and so whose settings file, is a temporary one.
class SettingsFileItemsTest : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration: the tree first, then the folder
    // made in it, then the path built from that folder. Moving a declaration would break this
    // chain.
    SettingsFileItemsTest() : programFolder(tree.MakeDir(QStringLiteral("program"))), iniPath(programFolder + QStringLiteral("/songcrate.ini")) {}
    // The language belongs to the whole process and not to a program, so a test that loaded German
    // must not leave it to the next one.
    ~SettingsFileItemsTest() override { Language::SetCode(QStringLiteral("en")); }

    // A program in English, its main window shown.
    std::unique_ptr<Program> NewProgram() {
        // Set before the program is made, so that its windows are built with English texts
        // whatever ran earlier.
        Language::SetCode(QStringLiteral("en"));
        auto program = std::make_unique<Program>([] { return QSize(1920, 1080); });
        program->Store().SetProgramFolder(programFolder);
        program->MainWindow().show();
        return program;
    }
    // Started as main() starts it, the splash clicked away; the window has
    // had its first activation.
    std::unique_ptr<Program> StartedProgram() {
        Language::SetCode(QStringLiteral("en"));
        auto program = std::make_unique<Program>([] { return QSize(1920, 1080); });
        // The folder must be set before Start, as the first activation already reads the settings
        // file from it.
        program->Store().SetProgramFolder(programFolder);
        program->Start({});
        QTest::mouseClick(&program->Splash(), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&program->MainWindow()));
        return program;
    }
    // The same file as iniPath, named relative to the tree. Each call replaces the whole content,
    // so keys of an earlier text are gone.
    void WriteIni(const QByteArray& text) { tree.Write(QStringLiteral("program/songcrate.ini"), text); }
    // Writes the file and loads it through the menu.
    void Load(Program& program, const QByteArray& text) {
        WriteIni(text);
        Item(program, "einstload")->trigger();
    }

    template <typename T>
    static T* Child(QObject& parent, const char* name) {
        T* child = parent.findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(child) << name;
        return child;
    }
    // A window of the program by its name.
    static QWidget& Window(const char* name) {
        // Goes through all widgets of the application, so a window is found whoever its parent is
        // and even while it is hidden. With two programs alive the name would be ambiguous.
        for (QWidget* widget : QApplication::allWidgets()) {
            if (widget->isWindow() && widget->objectName() == QLatin1String(name)) return *widget;
        }
        ADD_FAILURE() << name;
        // After the failure is recorded the caller still gets a valid reference, so the test can
        // run to its end.
        static QWidget none;
        return none;
    }
    static QAction* Item(Program& program, const char* name) { return Child<QAction>(program.MainWindow(), name); }
    static bool Checked(Program& program, const char* name) { return Item(program, name)->isChecked(); }
    static QWidget* Bar(Program& program) { return Child<QWidget>(program.MainWindow(), "pa_suche"); }
    static QWidget* Panel(Program& program) { return Child<QWidget>(program.MainWindow(), "pa_suchopt"); }
    // Searches below the panel and not the main window, as the options window uses the same names
    // for its own controls.
    static QAbstractButton* PanelControl(Program& program, const char* name) { return Child<QAbstractButton>(*Panel(program), name); }
    static QAbstractButton* WindowControl(Program& program, const char* name) {
        return Child<QAbstractButton>(program.SearchOptionsWindow(), name);
    }

    // Every setting as the user sees it in the windows.
    static QStringList Controls(Program& program) {
        Tprog& prog = program.MainWindow();
        // While the window is maximized its geometry is that of the screen; the normal geometry is
        // the place it returns to.
        const QRect normal = prog.isMaximized() ? prog.normalGeometry() : prog.geometry();
        QStringList state{QStringLiteral("maximized=%1").arg(prog.isMaximized()),
                          QStringLiteral("geometry=%1,%2 %3x%4").arg(normal.x()).arg(normal.y()).arg(normal.width()).arg(normal.height())};
        auto* lv = Child<QTableView>(prog, "lv");
        for (int column = 0; column < 9; ++column) state << QStringLiteral("column %1=%2").arg(column).arg(lv->columnWidth(column));
        for (const char* name : MarkedItems) state << QStringLiteral("%1=%2").arg(name).arg(Checked(program, name));
        // Asks for the widgets' own hidden state, which does not depend on whether the main window
        // is on show.
        state << QStringLiteral("bar=%1 panel=%2").arg(!Bar(program)->isHidden()).arg(!Panel(program)->isHidden());
        for (const char* name : CriteriaNames) {
            state << QStringLiteral("panel %1=%2 window=%3")
                         .arg(name)
                         .arg(PanelControl(program, name)->isChecked())
                         .arg(WindowControl(program, name)->isChecked());
        }
        state << QStringLiteral("exact=%1,%2")
                     .arg(PanelControl(program, "s_strexakt")->isChecked())
                     .arg(WindowControl(program, "s_exakt")->isChecked());
        for (const char* name : {"sp_rballes", "sp_rbnix", "sp_rbstandard"}) {
            state << QStringLiteral("%1=%2").arg(name).arg(PanelControl(program, name)->isChecked());
        }
        state << QStringLiteral("language=") + Language::Code() << Child<QMenu>(prog, "mdatei")->title()
              << program.SearchOptionsWindow().windowTitle();
        return state;
    }

    TempTree tree;
    const QString programFolder;
    const QString iniPath;
};

// Every setting away from its start, through the controls; a column preset
// acts when a load chooses it, so the columns ticked by hand come back with
// "Standard" chosen.
TEST_F(SettingsFileItemsTest, EverySettingChangedInTheWindowsComesBackThroughTheMenusSaveAndLoad) {
    struct Case {
        std::vector<const char*> criteria;  // clicked in the panel, in order
        const char* shown;                  // one line of the controls it gives
    };
    for (const Case& test : {Case{{"s_titel", "s_laenge", "s_datei", "s_grkl", "s_strexakt", "s_invers", "s_oder"}, "panel s_laenge=1 window=1"},
                             Case{{"sp_rbnix", "s_und"}, "sp_rbnix=1"},
                             Case{{"sp_rballes", "s_invers"}, "panel s_genre=1 window=1"}}) {
        // Declared outside the block because the first program must be gone before the second is
        // made; just these lines and the file outlive it.
        QStringList saved;
        {
            const auto first = NewProgram();
            first->MainWindow().setGeometry(120, 90, 630, 440);
            auto* lv = Child<QTableView>(first->MainWindow(), "lv");
            // Widths of 40, 47 and so on up to 96: all differ, so two columns mixed up on saving
            // or loading would be noticed.
            for (int column = 0; column < 9; ++column) lv->setColumnWidth(column, 40 + 7 * column);
            for (const char* name : {"zufall", "msuche", "suchoptpanel", "saatg", "saheader", "sastatus", "einstautosave", "einstautoload",
                                     "m_suchetippen", "m_replaygain_album", "m_weitereformate"}) {
                Item(*first, name)->trigger();
            }
            // The order counts: a preset such as "sp_rballes" sets the columns itself, so it comes
            // before the clicks that refine the choice.
            for (const char* name : test.criteria) PanelControl(*first, name)->click();
            Item(*first, "Deutsch1")->trigger();
            Item(*first, "einstsave")->trigger();
            ASSERT_TRUE(QFile::exists(iniPath));
            saved = Controls(*first);
            // Guards the comparison below: had the clicks changed nothing, saving and loading
            // could agree without proving anything.
            EXPECT_TRUE(saved.contains(QString::fromLatin1(test.shown))) << test.shown;
            EXPECT_TRUE(saved.contains(u"language=de"));
        }

        const auto second = NewProgram();
        // The new program still has its start values, Off and More. The first one saved others, so
        // Album and Classic after the load can come only from the file.
        EXPECT_EQ(second->Playback().ReplayGain, ReplayGainMode::Off);
        EXPECT_EQ(second->Store().Formats, TagFormats::More);
        second->MainWindow().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&second->MainWindow()));
        EXPECT_NE(Controls(*second), saved);
        Item(*second, "einstload")->trigger();
        EXPECT_EQ(Controls(*second), saved) << test.shown;
        EXPECT_EQ(second->Playback().ReplayGain, ReplayGainMode::Album);
        EXPECT_EQ(second->Store().Formats, TagFormats::Classic);
        // The search bar came back with the focus in its word; the status
        // line was updated as by a click.
        EXPECT_EQ(second->MainWindow().focusWidget(), Child<QLineEdit>(*Bar(*second), "suchwort"));
        // No song was added, so the count is 0 and no playing time follows the blank.
        EXPECT_EQ(Child<QLabel>(second->MainWindow(), "status")->text(), u"0 Dateien geladen ");
    }
}

TEST_F(SettingsFileItemsTest, AMaximizedWindowKeepsTheStoredSizeAndPositionAndGetsThemWhenRestored) {
    const auto program = NewProgram();
    Load(*program, "[programm]\r\nmaximiert=1\r\nbreite=700\r\nhoehe=500\r\nlinks=10\r\noben=20\r\n");
    EXPECT_TRUE(program->MainWindow().isMaximized());
    // Saving while maximized must write the stored 700 by 500 at 10,20 and not the size of the
    // screen.
    Item(*program, "einstsave")->trigger();
    const QByteArray text = FileBytes(iniPath);
    EXPECT_TRUE(text.startsWith("[programm]\r\nmaximiert=1\r\nbreite=700\r\nhoehe=500\r\nlinks=10\r\noben=20\r\nspalte_num=65\r\n"))
        << text.toStdString();

    // Changes one key in the text the program wrote itself, so the place used below is the one
    // that went through a load and a save.
    WriteIni(QByteArray(text).replace("maximiert=1", "maximiert=0"));
    Item(*program, "einstload")->trigger();
    EXPECT_FALSE(program->MainWindow().isMaximized());
    EXPECT_EQ(program->MainWindow().geometry(), QRect(10, 20, 700, 500));
}

// A place saved on a larger screen or edited by hand still leaves the whole
// window on the screen it opens on; one that fits is taken as stored.
TEST_F(SettingsFileItemsTest, TheStoredPlaceIsClampedToTheAvailableScreenAndKeptWhenItFits) {
    const auto program = NewProgram();
    // The window and the frame drawn around it.
    const QMargins frame = FrameMargins(program->MainWindow());
    // The geometry of a window excludes its frame, so the frame's margins are taken off the screen
    // to get the room left for the window proper.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry() - frame;
    // The stored place that fits reaches to 10 + 700 = 710 and 20 + 500 = 520; a smaller screen
    // would clamp it and make that case meaningless.
    ASSERT_GE(screen.width(), 720);
    ASSERT_GE(screen.height(), 520);
    // QRect::right() is the last column inside, hence the + 1. On a screen from 0 to 1919 the
    // window moves to 1919 + 1 - 700 = 1220 and ends exactly at 1919. A window larger than the
    // screen is cut to the screen's size first, so its place becomes the screen itself.
    const struct {
        const char* name;
        QRect stored;
        QRect shown;
    } cases[] = {
        {"fits", {10, 20, 700, 500}, {10, 20, 700, 500}},
        {"right of and below the screen", {screen.right() + 1300, screen.bottom() + 1000, 700, 500},
         {screen.right() + 1 - 700, screen.bottom() + 1 - 500, 700, 500}},
        {"left of and above it", {screen.left() - 900, screen.top() - 50, 700, 500}, {screen.left(), screen.top(), 700, 500}},
        {"taller and wider than it", {100, 100, 99999, 99999}, screen},
    };
    for (const auto& c : cases) {
        const QRect& r = c.stored;
        // The file gives width and height before the position, unlike QRect, whose x and y come
        // first.
        Load(*program, QStringLiteral("[programm]\r\nmaximiert=0\r\nbreite=%1\r\nhoehe=%2\r\nlinks=%3\r\noben=%4\r\n")
                           .arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toLatin1());
        EXPECT_EQ(program->MainWindow().geometry(), c.shown) << c.name;
    }
}

// The start: a file whose "autoload" is not false is loaded at the first
// activation, and the file is never written unless the user asks.
TEST_F(SettingsFileItemsTest, TheFileLoadsAtTheFirstActivationUnlessItsAutoloadIsFalse) {
    struct Case {
        const char* text;
        bool loaded;
    };
    // A missing key and the unreadable "abc" both count as true; "0" and "-0" are numbers equal to
    // zero and count as false.
    for (const Case& test : {Case{"[wiedergabe]\r\nzufall=0\r\n", true},
                             Case{"[wiedergabe]\r\nzufall=0\r\n[einstellungen]\r\nautoload=abc\r\n", true},
                             Case{"[wiedergabe]\r\nzufall=0\r\n[einstellungen]\r\nautoload=0\r\n", false},
                             Case{"[wiedergabe]\r\nzufall=0\r\n[einstellungen]\r\nautoload=-0\r\n", false}}) {
        WriteIni(test.text);
        const auto program = StartedProgram();
        // The shuffle item starts checked and each text switches it off, so an unchecked item
        // means that the file was loaded.
        EXPECT_EQ(Checked(*program, "zufall"), !test.loaded) << test.text;
        EXPECT_EQ(program->Playback().zufall, !test.loaded) << test.text;
        // Stays checked even for "autoload=0": that file is not loaded, so its value does not
        // reach the item.
        EXPECT_TRUE(Checked(*program, "einstautoload")) << test.text;
        program->MainWindow().close();
        EXPECT_FALSE(program->MainWindow().isVisible());
        // Byte for byte the text written above: closing must not rewrite the file while saving on
        // exit is off.
        EXPECT_EQ(FileBytes(iniPath), test.text);
    }
    QFile::remove(iniPath);
    // The program lives until the end of this statement, so the check below comes after its
    // destruction as well. Without a file at the start, none may appear.
    StartedProgram()->MainWindow().close();
    EXPECT_FALSE(QFile::exists(iniPath));
}

TEST_F(SettingsFileItemsTest, OnlyTheDisplayModeOfTheExactCodeIsChecked) {
    const auto program = NewProgram();
    const char* const modes[] = {"saat", "saata", "saatta", "saatg", "saf"};
    struct Case {
        const char* code;
        const char* checked;  // nullptr: none
    };
    // The comparison respects letter case, so "INT_TIT" chooses nothing, while the blank after
    // "int_tit " is dropped on reading. Both cases without a mode follow one that checked an item,
    // so they also show that the old mark is removed.
    for (const Case& test : {Case{"int_tit_alb", "saata"}, Case{"INT_TIT", nullptr}, Case{"pfa", "saf"}, Case{"", nullptr},
                             Case{"int_tit", "saat"}, Case{"int_tit ", "saat"}}) {
        Load(*program, QByteArray("[einstellungen]\r\nsonganzeige=") + test.code + "\r\n");
        for (const char* mode : modes) {
            // With nullptr the expected value is false for all five modes.
            EXPECT_EQ(Checked(*program, mode), test.checked && qstrcmp(mode, test.checked) == 0) << test.code << ' ' << mode;
        }
    }
}

TEST_F(SettingsFileItemsTest, AnotherLanguageSwitchesEveryWindowAndAnUnknownOneChangesNoText) {
    const auto program = NewProgram();
    // Each of these windows must have different titles in German and English, since the loop below
    // compares them one by one. A window with the same title in both languages cannot be listed
    // here.
    const char* const windows[] = {"suchopt", "startfenster", "addordner", "lastfiles", "info", "dateiinfo",
                                   "txtexport", "fehler", "einstausgabe", "einstshortcuts"};
    const auto titles = [&] {
        QStringList texts{Child<QMenu>(program->MainWindow(), "mdatei")->title()};
        for (const char* window : windows) texts << Window(window).windowTitle();
        return texts;
    };
    const QStringList english = titles();
    Load(*program, "[einstellungen]\r\nsprache=de\r\n");
    EXPECT_EQ(Language::Code(), u"de");
    EXPECT_TRUE(Checked(*program, "Deutsch1"));
    const QStringList german = titles();
    for (int window = 0; window < english.size(); ++window) EXPECT_NE(german[window], english[window]) << german[window].toStdString();
    EXPECT_EQ(german.first(), u"Datei");
    // The info window itself is not open, so the question is whether the German part would show if
    // it were.
    EXPECT_TRUE(Child<QWidget>(Window("info"), "pinfo_de")->isVisibleTo(&Window("info")));

    // The unknown code is kept as the language, but the texts and the checked item stay as the
    // German load left them.
    Load(*program, "[einstellungen]\r\nsprache=fr\r\n");
    EXPECT_EQ(Language::Code(), u"fr");
    EXPECT_TRUE(Checked(*program, "Deutsch1"));
    EXPECT_EQ(titles(), german);
}

TEST_F(SettingsFileItemsTest, AllColumnsChosenByTheFileWinsOverTheColumnKeysInThePanelAndTheWindow) {
    const auto program = NewProgram();
    // The title key says no and the key for all columns says yes; the title must still end up
    // ticked in both places.
    Load(*program, "[suchspalten]\r\ntitel=0\r\nalle=1\r\n");
    for (const char* column : {"s_interpret", "s_titel", "s_laenge", "s_album", "s_track", "s_jahr", "s_genre", "s_datei"}) {
        EXPECT_TRUE(PanelControl(*program, column)->isChecked()) << column;
        EXPECT_TRUE(WindowControl(*program, column)->isChecked()) << column;
    }
    EXPECT_TRUE(PanelControl(*program, "sp_rballes")->isChecked());
    // "standard" acts when it becomes the chosen one, and the keys after it
    // apply again.
    Load(*program, "[suchspalten]\r\nstandard=1\r\n[suchkriterien]\r\nund=1\r\n");
    EXPECT_TRUE(PanelControl(*program, "sp_rbstandard")->isChecked());
    // All columns were ticked before, so the length being off and the title on show that the
    // standard choice really replaced them.
    EXPECT_FALSE(WindowControl(*program, "s_laenge")->isChecked());
    EXPECT_TRUE(WindowControl(*program, "s_titel")->isChecked());
    EXPECT_TRUE(WindowControl(*program, "s_und")->isChecked());
}

TEST_F(SettingsFileItemsTest, TheSearchBarAndPanelChangeOnlyWhenTheirKeysAreRead) {
    const auto program = NewProgram();
    program->MainWindow().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program->MainWindow()));
    auto* suchwort = Child<QLineEdit>(*Bar(*program), "suchwort");

    // The key for the panel alone is given, yet the bar must open with it, check its item and take
    // the focus.
    Load(*program, "[suche]\r\noptionenoffen=1\r\n");
    EXPECT_FALSE(Panel(*program)->isHidden());
    EXPECT_FALSE(Bar(*program)->isHidden());
    EXPECT_TRUE(Checked(*program, "msuche"));
    EXPECT_TRUE(Checked(*program, "suchoptpanel"));
    EXPECT_EQ(program->MainWindow().focusWidget(), suchwort);

    // One empty song and a word it cannot match put the store into search mode with nothing found,
    // a state that each load below either keeps or ends.
    program->Store().AppendSong({});
    suchwort->setText(QStringLiteral("nothing like it"));
    program->Search().SuchenClick();
    ASSERT_TRUE(program->Store().SearchMode);
    auto* lv = Child<QTableView>(program->MainWindow(), "lv");
    // Moves the focus off the word, so that a load that wrongly opened the bar again would be seen
    // taking it back.
    lv->setFocus();
    const QByteArray neither = "[wiedergabe]\r\nzufall=1\r\n";
    Load(*program, neither);
    EXPECT_FALSE(Bar(*program)->isHidden());
    EXPECT_FALSE(Panel(*program)->isHidden());
    EXPECT_TRUE(program->Store().SearchMode);
    EXPECT_EQ(program->MainWindow().focusWidget(), lv);

    // Closing the panel is independent of the bar: the bar stays and the search goes on.
    Load(*program, "[suche]\r\noptionenoffen=0\r\n");
    EXPECT_TRUE(Panel(*program)->isHidden());
    EXPECT_FALSE(Checked(*program, "suchoptpanel"));
    EXPECT_FALSE(Bar(*program)->isHidden());
    EXPECT_TRUE(program->Store().SearchMode);

    // Closing the bar by its key ends the search, as hiding it through the menu does.
    Load(*program, "[suche]\r\nsucheoffen=0\r\n");
    EXPECT_TRUE(Bar(*program)->isHidden());
    EXPECT_FALSE(Checked(*program, "msuche"));
    EXPECT_FALSE(program->Store().SearchMode);

    // The panel stays when the bar is hidden under it.
    Item(*program, "suchoptpanel")->trigger();
    // Opening the panel has opened the bar too, so this single trigger hides the bar and leaves
    // the panel alone on show.
    Item(*program, "msuche")->trigger();
    ASSERT_TRUE(Bar(*program)->isHidden());
    Load(*program, neither);
    EXPECT_TRUE(Bar(*program)->isHidden());
    EXPECT_FALSE(Panel(*program)->isHidden());
}

// A settings file that is a folder can be neither read nor written.
TEST_F(SettingsFileItemsTest, AFileThatCannotBeWrittenKeepsTheWindowOpenAndIsNamed) {
    const auto program = StartedProgram();
    // Made after the start, so the first activation found no settings file and no message came up
    // yet.
    tree.MakeDir(QStringLiteral("program/songcrate.ini"));
    // With saving on exit switched on, closing the window has to write the file, which now fails.
    Item(*program, "einstautosave")->trigger();
    QString message;
    // Must be set up before the close: the message box holds up that call until it is answered,
    // and the text is handed back through the pointer.
    CloseMessageBox(&message);
    program->MainWindow().close();
    EXPECT_EQ(message, QStringLiteral("Unable to write to ") + iniPath);
    EXPECT_TRUE(program->MainWindow().isVisible());

    // Emptied so that the path from the first message cannot satisfy the check of the second.
    message.clear();
    CloseMessageBox(&message);
    Item(*program, "einstload")->trigger();
    EXPECT_TRUE(message.contains(iniPath)) << message.toStdString();
    // The failed load leaves the settings as they were.
    EXPECT_TRUE(Checked(*program, "einstautosave"));

    // The second trigger switches saving on exit off again; closing then writes nothing and the
    // window goes.
    Item(*program, "einstautosave")->trigger();
    program->MainWindow().close();
    EXPECT_FALSE(program->MainWindow().isVisible());
}

}  // namespace
