/*
 * Builds the settings menu's items once and gives them their texts for a language. Submenus are
 * created without a title, so sprache has to run before they can be read, and again at each change
 * of language. A click on a language only emits LanguageChosen; texts and marks change when
 * sprache is called.
 */
#include "ui/main/settings_menu.h"

#include "ui/common/language_text.h"
#include "ui/common/menu_item.h"
#include "ui/main/song_display_menu.h"

#include <QAction>
#include <QMenu>

namespace {

// The parent menu owns the submenu it returns. The title stays empty until sprache sets it; the
// object name does not depend on the language.
QMenu* AddSubmenu(QMenu& menu, const char* name) {
    QMenu* submenu = menu.addMenu(QString());
    submenu->setObjectName(QString::fromLatin1(name));
    return submenu;
}

QAction* AddCheckItem(QMenu& menu, const char* name, bool checked) {
    QAction* action = AddMenuItem(menu, name);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

}  // namespace

// The order of the calls is the order of the items in the menu.
SettingsMenu::SettingsMenu(PlaybackControl& control, QMenu& Einstellungen1, QObject& owner) : QObject(&owner) {
    sa = AddSubmenu(Einstellungen1, "sa");
    songDisplay_ = new SongDisplayMenu(control, *sa, *this);
    Sprache1 = AddSubmenu(Einstellungen1, "Sprache1");
    Deutsch1 = AddCheckItem(*Sprache1, "Deutsch1", false);
    English1 = AddCheckItem(*Sprache1, "English1", false);
    // Connected to triggered, not toggled: setChecked in sprache does not emit triggered, so
    // showing the new language cannot request it again.
    connect(Deutsch1, &QAction::triggered, this, [this] { Q_EMIT LanguageChosen(QStringLiteral("de")); });
    connect(English1, &QAction::triggered, this, [this] { Q_EMIT LanguageChosen(QStringLiteral("en")); });
    m_einstshortcuts = AddMenuItem(Einstellungen1, "m_einstshortcuts");
    so = AddMenuItem(Einstellungen1, "so");
    m_weitereformate = AddCheckItem(Einstellungen1, "m_weitereformate", true);
    Einstellungen1.addSeparator();
    einstsave = AddMenuItem(Einstellungen1, "einstsave");
    einstload = AddMenuItem(Einstellungen1, "einstload");
    einstautosave = AddCheckItem(Einstellungen1, "einstautosave", false);
    einstautoload = AddCheckItem(Einstellungen1, "einstautoload", true);
}

void SettingsMenu::sprache(bool german) {
    sa->setTitle(LanguageText(german, "Songanzeige", "Song Information"));
    songDisplay_->sprache(german);
    Sprache1->setTitle(LanguageText(german, "Sprache", "Language"));
    Deutsch1->setText(LanguageText(german, "Deutsch", "German"));
    English1->setText(QStringLiteral("English"));
    m_einstshortcuts->setText(LanguageText(german, "Verknüpfungen mit Dateien und Ordnern..", "Shortcuts with Files and Folders.."));
    so->setText(LanguageText(german, "Speicheroptionen..", "Saving Options.."));
    m_weitereformate->setText(LanguageText(german, "Weitere Formate (FLAC, Opus, M4A, WAV, AIFF)", "More Formats (FLAC, Opus, M4A, WAV, AIFF)"));
    einstsave->setText(LanguageText(german, "Einstellungen jetzt speichern", "Save Settings"));
    einstload->setText(LanguageText(german, "Einstellungen jetzt laden", "Load Settings"));
    einstautosave->setText(LanguageText(german, "Einstellungen automatisch speichern", "Save Settings automatically"));
    einstautoload->setText(LanguageText(german, "Einstellungen automatisch laden", "Load Settings automatically"));
    // No action group ties the two items together, and a click flips the mark of the clicked one
    // alone. Setting both from one flag leaves exactly one marked: with `german` true, Deutsch1 is
    // on and English1 off.
    Deutsch1->setChecked(german);
    English1->setChecked(!german);
}
