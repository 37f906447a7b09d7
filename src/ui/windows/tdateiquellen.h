#pragma once

#include <QWidget>

class QListView;
class SongStore;

// The window "Quellen der Dateien", never shown: its list `quellen` shows
// the store's file sources, the folders of the loaded playlists that
// DateiFinden looks in.
class Tdateiquellen : public QWidget {
    Q_OBJECT
public:
    Tdateiquellen(const SongStore& store, QWidget* parent);

protected:
    // The list reads the sources anew, should the window ever show.
    void showEvent(QShowEvent* event) override;

private:
    QListView* quellen = nullptr;
};
