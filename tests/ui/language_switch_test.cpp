/*
 * Builds whole Program objects and checks that their texts follow the language, both when a
 * Program is created in a language and when it is switched later. Captions flattens the windows'
 * texts into a map, so two states can be compared key by key. MenuBar flattens the menu bar into
 * lists that are compared with the MenuTexts table, order included. The language code outlives a
 * Program, so the tests that depend on the starting language set it before building one, and the
 * fixture puts English back afterwards.
 */
#include "support/qt_printers.h"
#include "text/language.h"
#include "ui/main/file_menu.h"
#include "ui/main/tprog.h"
#include "ui/program.h"
#include "ui/windows/tstart.h"
#include "ui/windows/tstartfenster.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Every text a user can read in the program's windows, by object.
QMap<QString, QString> Captions(Program& program) {
    QMap<QString, QString> texts;
    QList<QWidget*> windows = {&program.Splash(), &program.MainWindow()};
    // findChildren searches at any depth, so a dialog is found even if its parent is another
    // widget inside the main window. isWindow() then keeps the dialogs and drops the ordinary
    // controls.
    for (QWidget* child : program.MainWindow().findChildren<QWidget*>()) {
        if (child->isWindow()) windows << child;
    }
    // The add-folder dialog is no child of the main window.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"addordner") windows << window;
    }
    for (QWidget* window : windows) {
        const QString name = window->objectName();
        texts[name + QStringLiteral(".title")] = window->windowTitle();
        for (const QAction* action : window->findChildren<QAction*>()) {
            // Actions without an object name are left out, since they would all share the key that
            // ends in a bare dot.
            if (!action->objectName().isEmpty()) texts[name + u'.' + action->objectName()] = action->text();
        }
        for (const QMenu* menu : window->findChildren<QMenu*>()) texts[name + u'.' + menu->objectName()] = menu->title();
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            // The tooltip is part of the value, so a button whose text stays the same but whose
            // tooltip is not switched back still shows up as a difference.
            texts[name + u'.' + button->objectName()] = button->text() + u'|' + button->toolTip();
        }
        // The search goes down into child dialogs too, so a label in a dialog of the main window
        // appears twice: under the dialog's name and under the main window's.
        for (const QLabel* label : window->findChildren<QLabel*>()) texts[name + u'.' + label->objectName()] = label->text();
        for (const QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
            // Without a model there is no column count or header to ask for.
            if (!view->model()) continue;
            for (int column = 0; column < view->model()->columnCount(); ++column) {
                // The key ends in the column number: "prog.lv.8", used below, is the header of
                // column 8 of the view "lv" in the window "prog".
                texts[name + u'.' + view->objectName() + u'.' + QString::number(column)] =
                    view->model()->headerData(column, Qt::Horizontal).toString();
            }
        }
    }
    return texts;
}

class LanguageSwitchTest : public ::testing::Test {
protected:
    // The code is set without a Program and is not reset when one is destroyed, so a test that
    // ends in German would otherwise hand German to the next one.
    void TearDown() override { Language::SetCode(QStringLiteral("en")); }
    // The name is the action's object name, looked up at any depth below the main window. A name
    // that matches nothing gives null.
    QAction* Item(Program& program, const char* name) {
        return program.MainWindow().findChild<QAction*>(QString::fromLatin1(name));
    }
};

TEST_F(LanguageSwitchTest, SwitchingTwiceReturnsEveryCaptionOfEveryWindow) {
    // Both directions are run because captions set while a Program is built may take another path
    // than captions set by a switch. Starting once in each language compares the two.
    for (const auto& [start, other] : {std::pair{"en", "de"}, std::pair{"de", "en"}}) {
        // Must come before the Program is built, so that the first captions are those of a start
        // in this language.
        Language::SetCode(QString::fromLatin1(start));
        Program program;
        const QMap<QString, QString> before = Captions(program);
        program.SetLanguage(QString::fromLatin1(other));
        const QMap<QString, QString> switched = Captions(program);
        program.SetLanguage(QString::fromLatin1(start));
        const QMap<QString, QString> after = Captions(program);
        // The loop below walks the keys of the first map and would not notice a key that exists
        // only afterwards, so the key lists are compared as well.
        EXPECT_EQ(after.keys(), before.keys());
        for (auto text = before.begin(); text != before.end(); ++text) {
            EXPECT_EQ(after.value(text.key()), text.value()) << start << ": " << text.key().toStdString();
        }
        // Each window with texts of its own has changed in between.
        for (const char* key : {"prog.mdatei", "prog.mp4", "prog.saf", "prog.i4", "prog.lv.8", "startfenster.title", "addordner.title",
                                "lastfiles.title", "info.title", "dateiinfo.title", "txtexport.title", "fehler.title",
                                "einstausgabe.title", "einstshortcuts.title", "startfenster.Button2", "start.spr"}) {
            // Guards against a switch that does nothing, which would pass the comparison above. A
            // misspelt key fails here too: both maps then return an empty string, and the two are
            // equal.
            EXPECT_NE(switched.value(QString::fromLatin1(key)), before.value(QString::fromLatin1(key))) << start << ": " << key;
        }
    }
}

// Qt's own dialogs speak the program's language: from the start and after
// each switch.
TEST_F(LanguageSwitchTest, QtsOwnDialogsFollowTheLanguage) {
    // Reads the Open button of the file dialog "LoadList". The '&' that marks the mnemonic is
    // removed, so "&Open" compares as "Open".
    const auto openButton = [](Program& program) {
        auto* dialog = program.MainWindow().findChild<QFileDialog*>(QStringLiteral("LoadList"));
        EXPECT_TRUE(dialog);
        return dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->text().remove(u'&');
    };
    Language::SetCode(QStringLiteral("de"));
    {
        Program program;
        // Qt tells widgets about a changed translator through events, so the text is polled while
        // qWaitFor runs the event loop. No switch has happened yet: this one checks the language
        // at the start.
        EXPECT_TRUE(QTest::qWaitFor([&] { return openButton(program) == u"Öffnen"; })) << openButton(program).toStdString();
        program.SetLanguage(QStringLiteral("en"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return openButton(program) == u"Open"; })) << openButton(program).toStdString();
        program.SetLanguage(QStringLiteral("de"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return openButton(program) == u"Öffnen"; })) << openButton(program).toStdString();
    }
    // Gone with the program.
    EXPECT_EQ(QFileDialog::tr("&Open"), u"&Open");
}

TEST_F(LanguageSwitchTest, TheLanguageItemsSwitchAndMarkTheLanguageAndOtherCodesChangeNothing) {
    Language::SetCode(QStringLiteral("en"));
    Program program;
    EXPECT_FALSE(Item(program, "Deutsch1")->isChecked());
    EXPECT_TRUE(Item(program, "English1")->isChecked());
    // Goes through the menu item as a click does, so the item's connection is tested and not just
    // SetLanguage.
    Item(program, "Deutsch1")->trigger();
    EXPECT_EQ(Language::Code(), u"de");
    EXPECT_TRUE(Item(program, "Deutsch1")->isChecked());
    EXPECT_FALSE(Item(program, "English1")->isChecked());
    EXPECT_EQ(program.StartWindow().windowTitle(), u"Playlist Öffnen");
    const QMap<QString, QString> german = Captions(program);

    // A code without texts of its own: the captions and the check marks must stay German, as the
    // comparison with the map taken above shows.
    program.SetLanguage(QStringLiteral("fr"));
    QMap<QString, QString> unknown = Captions(program);
    // take() returns the value and removes the key. This caption does follow the unknown code, so
    // it is checked alone and dropped from both maps before they are compared.
    EXPECT_EQ(unknown.take(QStringLiteral("start.spr")), u"fr");
    QMap<QString, QString> germanWithoutCode = german;
    germanWithoutCode.remove(QStringLiteral("start.spr"));
    EXPECT_EQ(unknown, germanWithoutCode);
    EXPECT_TRUE(Item(program, "Deutsch1")->isChecked());
    EXPECT_FALSE(Item(program, "English1")->isChecked());

    // Switching must still work after the unknown code.
    Item(program, "English1")->trigger();
    EXPECT_EQ(Language::Code(), u"en");
    EXPECT_FALSE(Item(program, "Deutsch1")->isChecked());
    EXPECT_TRUE(Item(program, "English1")->isChecked());
    // The filter is a string held by the file menu and not a caption of a widget, so Captions does
    // not cover it.
    EXPECT_TRUE(program.MainWindow().File().AudioFilter.endsWith(u"|All Files (*.*)|*.*"));
    program.SetLanguage(QStringLiteral("de"));
    EXPECT_TRUE(program.MainWindow().File().AudioFilter.endsWith(u"|Alle Dateien (*.*)|*.*"));
}

// The menus in their order, with each item's texts.
struct MenuText {
    const char* name;
    const char* german;
    const char* english;
    // As QKeySequence::toString() writes it, for example "Ctrl+Del"; empty for an item without a
    // shortcut.
    const char* shortcut;
};

// The order of the rows is part of the test. A row named mdatei, mwiedergabe, mp0, Einstellungen1
// or Info1 starts a menu, and the rows after it are that menu's items up to the next such row. A
// submenu is one row with its own title; what it contains is not listed here.
const MenuText MenuTexts[] = {
    {"mdatei", "Datei", "File", ""},
    {"m_opendatei", "Datei oder Dateien öffnen..", "Open File or Files..", ""},
    {"m_openordner", "Ordner durchsuchen..", "Search in Folder..", ""},
    {"mtxtexport", "Export als Text/HTML Tabelle..", "Export as Text/HTML Table..", ""},
    {"m_bug", "Fehler oder Verbesserung melden..", "Report Bug or Improvement..", ""},
    {"mclose", "Beenden", "Close", ""},
    {"mwiedergabe", "Wiedergabe", "Play", ""},
    {"mw1", "Play", "Play", "F2"},
    {"mw2", "Stop", "Stop", "F3"},
    {"mw3", "Letztes Stück", "Previous Song", "F4"},
    {"mw4", "Nächstes Stück", "Next Song", "F5"},
    {"Wiederholen", "Wiederholen", "Repeat", ""},
    {"mw5", "Letzte Stücke Anzeigen..", "Show Last Songs..", "Ctrl+L"},
    {"mw6", "Infos über aktuellen Song..", "Current Song Information..", ""},
    {"m_fehler", "Fehlermeldungen..", "Error Messages..", ""},
    {"zufall", "Zufällige Wiedergabe", "Random Order", ""},
    {"mw_gapless", "Lückenlose Wiedergabe", "Gapless Playback", ""},
    {"m_replaygain_aus", "ReplayGain: Aus", "ReplayGain: Off", ""},
    {"m_replaygain_titel", "ReplayGain: Titel", "ReplayGain: Track", ""},
    {"m_replaygain_album", "ReplayGain: Album", "ReplayGain: Album", ""},
    {"m_replaygain_pegel", "ReplayGain-Pegel..", "ReplayGain Levels..", ""},
    {"mp0", "Playlist", "Playlist", ""},
    {"mp1", "Playlist Laden", "Load Playlist", ""},
    {"mp3", "Playlist Hinzuladen", "Add Playlist", "Ctrl+O"},
    {"mp2", "Playlist Speichern", "Save Playlist", "Ctrl+S"},
    {"mp_import", "Playlist importieren..", "Import Playlist..", ""},
    {"mp_export", "Playlist exportieren..", "Export Playlist..", ""},
    {"mp4", "Ordner Hinzufügen", "Add Folders", "Ctrl+N"},
    {"mp9", "Alle Songs markieren", "Select All Songs", "Ctrl+A"},
    {"mp10", "Markierte Songs in die Zwischenablage", "Copy selected Songs to Clipboard", "Ctrl+C"},
    {"mp11", "Songs aus Zwischenablage einfügen", "Insert Songs from Clipboard", "Ctrl+V"},
    {"mp5", "Alle Songs zeigen", "Show All Songs", ""},
    {"mp6", "Alle Songs verbergen", "Hide All Songs", ""},
    {"mp7", "Playlist Löschen", "Delete Playlist", "Ctrl+Del"},
    {"mp8", "Markierten Titel Löschen", "Delete Selected Song", "Del"},
    {"mp_undo", "Rückgängig", "Undo", "Ctrl+Z"},
    {"mp_tote", "Tote Einträge entfernen", "Remove Dead Entries", ""},
    {"mp_doppelte", "Doppelte Einträge entfernen", "Remove Duplicate Entries", ""},
    {"mp_folgen", "Liste folgt der Wiedergabe", "List Follows Playback", ""},
    {"Einstellungen1", "Einstellungen", "Settings", ""},
    {"sa", "Songanzeige", "Song Information", ""},
    {"Sprache1", "Sprache", "Language", ""},
    {"m_einstshortcuts", "Verknüpfungen mit Dateien und Ordnern..", "Shortcuts with Files and Folders..", ""},
    {"so", "Speicheroptionen..", "Saving Options..", ""},
    {"m_weitereformate", "Weitere Formate (FLAC, Opus, M4A, WAV, AIFF)", "More Formats (FLAC, Opus, M4A, WAV, AIFF)", ""},
    {"einstsave", "Einstellungen jetzt speichern", "Save Settings", ""},
    {"einstload", "Einstellungen jetzt laden", "Load Settings", ""},
    {"einstautosave", "Einstellungen automatisch speichern", "Save Settings automatically", ""},
    {"einstautoload", "Einstellungen automatisch laden", "Load Settings automatically", ""},
    {"Info1", "Hilfe und Info", "Help and Information", ""},
    {"i1", "Hilfe", "Help", ""},
    {"m_bug_i", "Fehler oder Verbesserung melden..", "Report Bug or Improvement..", ""},
    {"i2", "Empfehlungen", "Regards", ""},
    {"i3", "Wieso Spenden", "Why Donate?", ""},
    {"i4", "Lizenz", "Licence", ""},
};

// The menus of the bar other than "Suche", whose items the search brings.
QList<QStringList> MenuBar(Tprog& prog) {
    QList<QStringList> menus;
    for (QAction* top : prog.menuBar()->actions()) {
        QMenu* menu = top->menu();
        if (menu->objectName() == u"Suche1") continue;
        // The first entry describes the menu itself and has no shortcut part: "mdatei=Datei".
        // Items have three parts, such as "mw2=Stop=F3". The expected lists below are built in the
        // same form.
        QStringList items{menu->objectName() + u'=' + menu->title()};
        for (QAction* item : menu->actions()) {
            // Separators are not compared, so moving one does not fail the test.
            if (item->isSeparator()) continue;
            // For an item that opens a submenu, the name and the title are read from the submenu
            // instead of from the action.
            const QString name = item->menu() ? item->menu()->objectName() : item->objectName();
            items << name + u'=' + (item->menu() ? item->menu()->title() : item->text()) + u'=' + item->shortcut().toString();
        }
        menus << items;
    }
    return menus;
}

TEST_F(LanguageSwitchTest, EveryMenuItemInItsPlaceWithItsTextsAndShortcut) {
    Program program;
    // One Program goes through both languages, so the second round also checks that a switch keeps
    // the order and the shortcuts.
    for (const bool german : {true, false}) {
        program.SetLanguage(german ? QStringLiteral("de") : QStringLiteral("en"));
        QList<QStringList> expected;
        for (const MenuText& text : MenuTexts) {
            const QString name = QString::fromLatin1(text.name);
            const QString caption = QString::fromUtf8(german ? text.german : text.english);
            // A new top menu has to be added here as well as to the table. Otherwise its rows are
            // appended to the menu before it.
            const bool top = name == u"mdatei" || name == u"mwiedergabe" || name == u"mp0" || name == u"Einstellungen1" || name == u"Info1";
            if (top) {
                expected << QStringList{name + u'=' + caption};
            } else {
                // Needs a menu to append to, so the table must begin with a top menu.
                expected.last() << name + u'=' + caption + u'=' + QString::fromLatin1(text.shortcut);
            }
        }
        // Comparing the whole lists catches a missing, additional or misplaced item as well as a
        // wrong text.
        EXPECT_EQ(MenuBar(program.MainWindow()), expected) << german;
    }
}

TEST_F(LanguageSwitchTest, TheSongDisplayAndLanguageSubmenusInBothLanguages) {
    // Mostly items inside submenus, which MenuBar does not descend into. They are found by name,
    // so their order is not checked here.
    const MenuText texts[] = {{"saat", "Interpret - Titel", "Artist - Title", ""},
                              {"saata", "Interpret - Titel (Album)", "Artist - Title (Album)", ""},
                              {"saatta", "Interpret - Titel (Album, Track)", "Artist - Title (Album, Track)", ""},
                              {"saatg", "Interpret - Titel (Genre)", "Artist - Title (Genre)", ""},
                              {"saf", "Pfad und Dateiname", "Path and Filename", ""},
                              {"saheader", "Anzeige im Programmtitel", "Display in Application Title", ""},
                              {"sastatus", "Anzeige in der Statusbar", "Display in Status Bar", ""},
                              {"Deutsch1", "Deutsch", "German", ""},
                              {"English1", "English", "English", ""}};
    Program program;
    for (const bool german : {true, false}) {
        program.SetLanguage(german ? QStringLiteral("de") : QStringLiteral("en"));
        for (const MenuText& text : texts) {
            EXPECT_EQ(Item(program, text.name)->text(), QString::fromUtf8(german ? text.german : text.english)) << text.name;
        }
    }
    // Nothing above triggers these two items, so this is the state they start in: saving off,
    // loading on.
    EXPECT_FALSE(Item(program, "einstautosave")->isChecked());
    EXPECT_TRUE(Item(program, "einstautoload")->isChecked());
}

}  // namespace
