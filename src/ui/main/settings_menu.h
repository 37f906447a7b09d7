#pragma once

#include <QObject>

class PlaybackControl;
class QAction;
class QMenu;
class SongDisplayMenu;

// The items of the menu "Einstellungen": the song display, the language,
// the shell shortcuts, the output options and the settings file. The main
// window owns the menu.
class SettingsMenu : public QObject {
    Q_OBJECT
public:
    SettingsMenu(PlaybackControl& control, QMenu& Einstellungen1, QObject& owner);

    // Texts of the items in German or English, and the mark of the language.
    void sprache(bool german);

    SongDisplayMenu& SongDisplay() { return *songDisplay_; }

    QAction* m_einstshortcuts = nullptr;  // "Verknüpfungen mit Dateien und Ordnern.."
    QAction* so = nullptr;                // "Speicheroptionen.."
    QAction* einstsave = nullptr;         // "Einstellungen jetzt speichern"
    QAction* einstload = nullptr;         // "Einstellungen jetzt laden"
    QAction* einstautosave = nullptr;     // "Einstellungen automatisch speichern", unchecked at start
    QAction* einstautoload = nullptr;     // "Einstellungen automatisch laden", checked at start
    QAction* m_weitereformate = nullptr;  // "Weitere Formate (FLAC, Opus, M4A, WAV, AIFF)", checked at start

Q_SIGNALS:
    // "Deutsch" or "English" was chosen: "de" or "en".
    void LanguageChosen(const QString& code);

private:
    QMenu* sa = nullptr;        // "Songanzeige"
    QMenu* Sprache1 = nullptr;  // "Sprache"
    QAction* Deutsch1 = nullptr;  // "Deutsch"
    QAction* English1 = nullptr;  // "English"
    SongDisplayMenu* songDisplay_ = nullptr;
};
