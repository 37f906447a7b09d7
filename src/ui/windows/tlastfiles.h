#pragma once

#include <QWidget>

class PlaybackControl;
class QPushButton;
class QTreeWidget;
class RecentSongs;
class SongStore;

// The window "Letzte Songs": the songs started in this run, newest first.
// It stays on top; a double click plays a song again.
class Tlastfiles : public QWidget {
    Q_OBJECT
public:
    // Rebuilds itself for playback while it shows (RecentSongs::RebuildWanted).
    Tlastfiles(RecentSongs& recent, SongStore& store, PlaybackControl& playback, QWidget* parent);
    ~Tlastfiles() override;

    // "Letzte Stücke Anzeigen..": shows the window in front and rebuilds the list.
    void ShowWindow();
    // Empties lf and adds one row per recent song, the newest first.
    void Aktualisieren();
    // The window's texts in the current language; codes other than "de"
    // and "en" change nothing.
    void LocalSpr();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyTexts(bool german);
    // "Löschen": the history and the list are emptied for good.
    void DeleteClick();
    // The Delete key: the selected rows leave the list, not the history.
    void RemoveSelectedRows();
    // Plays the first selected row's song again when its file is there.
    void lfDblClick();
    // Sorts the rows on screen by the clicked column: the column clicked
    // last flips the direction, another one sorts ascending.
    void lfColumnClick(int column);

    RecentSongs& recent_;
    SongStore& store_;
    PlaybackControl& playback_;
    QTreeWidget* lf = nullptr;       // columns "Song" and "Dateipfad"
    QPushButton* Button1 = nullptr;  // "Schließen"
    QPushButton* Delete = nullptr;   // "Löschen"
    int sortColumn_ = 0;
    bool sortAscending_ = true;
};
