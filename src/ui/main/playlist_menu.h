#pragma once

#include "library/song.h"
#include "library/song_rows.h"

#include <QObject>

#include <functional>

class QAction;
class QFileDialog;
class QMenu;
class QWidget;
class ListUndo;
class OutputSettings;
class SongStore;
class StoreJobRunner;

// The items of the menu "Playlist" with loading, adding and saving
// playlists, the item "Ergebnis als Playlist speichern" of the menu "Suche",
// and the playlist dialogs LoadList and SaveList. The main window owns the
// menus. Reading and writing run as store jobs; the two loading items are
// disabled while any job runs.
class PlaylistMenu : public QObject {
    Q_OBJECT
public:
    PlaylistMenu(QWidget& window, SongStore& store, const OutputSettings& output, StoreJobRunner& jobs, ListUndo& undo, QMenu& mp0, QMenu& Suche1);

    // Texts of the items in German or English.
    void sprache(bool german);

    void mp1Click();        // "Playlist Laden"
    void mp3Click();        // "Playlist Hinzuladen"
    void mp2Click();        // "Playlist Speichern"
    void ergalsqblClick();  // "Ergebnis als Playlist speichern"
    void mp_importClick();  // "Playlist importieren..": another player's playlist appended
    void mp_exportClick();  // "Playlist exportieren..": the shown list as .m3u8, .pls or .xspf

private:
    void WriteList(SongRows list);
    // Then runs `done` once the read ended, also when the dialog was cancelled.
    void ReadChosenPlaylist(std::function<void()> done = [] {});

    QWidget& window_;
    SongStore& store_;
    const OutputSettings& output_;
    StoreJobRunner& jobs_;
    ListUndo& undo_;
    QAction* mp1 = nullptr;           // "Playlist Laden"
    QAction* mp3 = nullptr;           // "Playlist Hinzuladen" (Ctrl+O)
    QAction* mp2 = nullptr;           // "Playlist Speichern" (Ctrl+S)
    QAction* ergalsqbl = nullptr;     // "Ergebnis als Playlist speichern"
    QFileDialog* LoadList = nullptr;  // open dialog for playlists
    QFileDialog* SaveList = nullptr;  // save dialog for playlists
    QAction* mp_import = nullptr;     // "Playlist importieren.."
    QAction* mp_export = nullptr;     // "Playlist exportieren.."
    QFileDialog* ImportList = nullptr;  // open dialog for other players' playlists
    QFileDialog* ExportList = nullptr;  // save dialog for other players' playlists
};
