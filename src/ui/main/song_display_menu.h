#pragma once

#include "playback/song_display_text.h"

#include <QObject>

class PlaybackControl;
class QAction;
class QActionGroup;
class QMenu;

// The submenu "Songanzeige" (`sa`): the five exclusive display modes and the
// two places the song is shown in. The check marks show playback's display
// state.
class SongDisplayMenu : public QObject {
    Q_OBJECT
public:
    SongDisplayMenu(PlaybackControl& control, QMenu& sa, QObject& owner);

    // Texts of the items in German or English.
    void sprache(bool german);
    // Check marks from playback's display state; no mode item is checked
    // for SongDisplayMode::None.
    void ShowState();

private:
    QAction* AddMode(const char* name, SongDisplayMode mode);
    // A display mode was chosen: it alone is checked, then as a status click.
    void ChooseMode(SongDisplayMode mode);

    PlaybackControl& control_;
    QActionGroup* modes_ = nullptr;
    QAction* saat = nullptr;      // "Interpret - Titel"
    QAction* saata = nullptr;     // "Interpret - Titel (Album)"
    QAction* saatta = nullptr;    // "Interpret - Titel (Album, Track)"
    QAction* saatg = nullptr;     // "Interpret - Titel (Genre)"
    QAction* saf = nullptr;       // "Pfad und Dateiname"
    QAction* saheader = nullptr;  // "Anzeige im Programmtitel"
    QAction* sastatus = nullptr;  // "Anzeige in der Statusbar"
};
