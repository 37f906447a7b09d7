#pragma once

#include "playback/replay_gain_mode.h"

#include <QObject>

#include <functional>

class PlaybackControl;
class QAction;
class QActionGroup;
class QKeySequence;
class QMenu;
class QWidget;

// The items of the menu "Wiedergabe" and the playback items of the list's
// popup menu; the main window owns both menus.
class PlaybackMenu : public QObject {
    Q_OBJECT
public:
    // selectedRow answers the list's selected row, -1 for none. Errors of a
    // command are shown over `window`.
    PlaybackMenu(PlaybackControl& control, QMenu& mwiedergabe, QMenu& popup, std::function<int()> selectedRow, QWidget& window);

    // Texts of the items in German or English.
    void sprache(bool german);
    // Check marks of "Wiederholen", "Zufällige Wiedergabe", "Lückenlose
    // Wiedergabe" and the ReplayGain mode from playback's state.
    void ShowMarks();

Q_SIGNALS:
    // "Fehlermeldungen..": show the error log.
    void m_fehlerClick();
    // "Letzte Stücke Anzeigen..": show the recent songs.
    void mw5Click();
    // "Infos über aktuellen Song..": show the current song's file information.
    void mw6Click();

private:
    QAction* AddItem(QMenu& menu, const char* name, const QKeySequence& shortcut, std::function<void()> command);
    QAction* AddCheckItem(QMenu& menu, const char* name, const bool& checked, std::function<void()> toggle);
    QAction* AddReplayGainItem(QMenu& menu, const char* name, ReplayGainMode mode);

    PlaybackControl& control_;
    QWidget& window_;
    QAction* mw1 = nullptr;              // "Play" (F2)
    QAction* mw2 = nullptr;              // "Stop" (F3)
    QAction* mw3 = nullptr;              // "Letztes Stück" (F4)
    QAction* mw4 = nullptr;              // "Nächstes Stück" (F5)
    QAction* Wiederholen = nullptr;      // "Wiederholen", checkable
    QAction* mw5 = nullptr;              // "Letzte Stücke Anzeigen.." (Ctrl+L)
    QAction* mw6 = nullptr;              // "Infos über aktuellen Song.."
    QAction* m_fehler = nullptr;         // "Fehlermeldungen.."
    QAction* zufall = nullptr;           // "Zufällige Wiedergabe", checkable
    QAction* mw_gapless = nullptr;       // "Lückenlose Wiedergabe", checkable, unmarked at start
    // "ReplayGain: Aus", "ReplayGain: Titel", "ReplayGain: Album", one checked
    QAction* m_replaygain_aus = nullptr;
    QAction* m_replaygain_titel = nullptr;
    QAction* m_replaygain_album = nullptr;
    QActionGroup* replayGainItems_ = nullptr;
    QAction* m_replaygain_pegel = nullptr;  // "ReplayGain-Pegel..": pre-amp and gain without tags
    bool german_ = true;
    QAction* p1 = nullptr;               // popup "Titel abspielen"
    QAction* pop_title_next = nullptr;   // popup "Als nächsten Titel abspielen"
};
