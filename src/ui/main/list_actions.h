#pragma once

#include <QObject>

class FileMenu;
class ListUndo;
class OpenAudioFiles;
class PlaybackControl;
class QAction;
class QWidget;
class SongListMenu;
class SongListView;
class SongStore;
class StoreJobRunner;

// What the menus "Datei" and "Playlist", the list's popup and the list
// itself do to the playlist as a whole or to the selected rows: opening
// files, the add-folder dialog, showing, hiding, clearing and deleting (the
// last two can be taken back), and the double click.
class ListActions : public QObject {
    Q_OBJECT
public:
    ListActions(SongStore& store, SongListView& lv, StoreJobRunner& jobs, PlaybackControl& playback, FileMenu& file, SongListMenu& items,
                QAction& p4, ListUndo& undo, QWidget& window);

Q_SIGNALS:
    // "Ordner durchsuchen.." or "Ordner Hinzufügen": the add-folder dialog
    // is to be opened.
    void AddFolderWanted();

private:
    // With a selected row: play the first one; with none: open files.
    void lvDblClick();
    // "Markierten Titel Löschen", "Song aus Playlist löschen", Del: the
    // selected rows leave the shown list.
    void mp8Click();

    SongStore& store_;
    SongListView& lv_;
    PlaybackControl& playback_;
    FileMenu& file_;
    ListUndo& undo_;
    OpenAudioFiles* open_ = nullptr;
};
