#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class PlaybackControl;
class SongListView;
class SongStore;
class SongTableModel;

// The row of the song playing: drawn bold in the list; "Zum laufenden Titel"
// (Ctrl+J, and an item of the bottom panel's popup) scrolls the list to it
// and selects it, in search mode too when the found rows hold it; with
// "Liste folgt der Wiedergabe" checked, every song start does the same.
// The mark goes by the row's stored path, so it stays right whatever
// becomes of the list.
class PlayingRow : public QObject {
    Q_OBJECT
public:
    PlayingRow(SongStore& store, const PlaybackControl& playback, SongListView& lv, SongTableModel& model, QMenu& mp0, QMenu& akpopup,
               QWidget& window);

    void sprache(bool german);

    // A song is being started (the panel's hint): once it plays, its row is
    // marked, and followed when the list follows playback.
    void SongStarting(const QString& resolvedPath);
    void akp_laufendClick();  // "Zum laufenden Titel"
    // The play button changed: with no song left, no row is marked.
    void PlayingShown(bool playing);

    QAction* akp_laufend = nullptr;  // "Zum laufenden Titel"
    QAction* mp_folgen = nullptr;    // "Liste folgt der Wiedergabe", stored in [erweiterungen]

private:
    int Row() const;
    void Mark(int row);
    // Selects the row and scrolls it to the middle; -1 does nothing.
    void GoTo(int row);

    SongStore& store_;
    const PlaybackControl& playback_;
    SongListView& lv_;
    SongTableModel& model_;
};
