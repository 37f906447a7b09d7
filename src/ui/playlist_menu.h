#pragma once

#include "library/song.h"

#include <QObject>

class QAction;
class QFileDialog;
class QMainWindow;
class QMenu;
class OutputSettings;
class SongStore;

// The menu "Playlist" with loading, adding and saving playlists, the item
// "Ergebnis als Playlist speichern" of the menu "Suche", and the playlist
// dialogs LoadList and SaveList.
class PlaylistMenu : public QObject {
    Q_OBJECT
public:
    // Puts the menus into the window's menu bar.
    PlaylistMenu(QMainWindow& window, SongStore& store, const OutputSettings& output);

    void sprache(bool german);

    void mp1Click();        // "Playlist Laden"
    void mp3Click();        // "Playlist Hinzuladen"
    void mp2Click();        // "Playlist Speichern"
    void ergalsqblClick();  // "Ergebnis als Playlist speichern"

private:
    void WriteList(const TWideSongArray& list);
    void ReadChosenPlaylist();

    QMainWindow& window_;
    SongStore& store_;
    const OutputSettings& output_;
    QMenu* mp0 = nullptr;
    QMenu* Suche1 = nullptr;
    QAction* mp1 = nullptr;
    QAction* mp3 = nullptr;
    QAction* mp2 = nullptr;
    QAction* ergalsqbl = nullptr;
    QFileDialog* LoadList = nullptr;
    QFileDialog* SaveList = nullptr;
};

// A file that could not be read or written: the message in a message box.
void ShowFileError(QWidget* window, const QString& message);
