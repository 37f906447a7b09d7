#pragma once

#include <QObject>

class QAction;
class QMenu;
class QWidget;
class ListUndo;
class SongStore;
class StoreJobRunner;

// The items "Tote Einträge entfernen" and "Doppelte Einträge entfernen" of
// the menu "Playlist": the rows of the shown list whose file is gone, or
// that name a file an earlier row names, are removed as a deletion removes
// them (in search mode from the found rows only). Both run as store jobs,
// the file checks on several threads, and can be taken back; the status
// line says how many rows went.
class ListCare : public QObject {
    Q_OBJECT
public:
    ListCare(SongStore& store, StoreJobRunner& jobs, ListUndo& undo, QMenu& mp0, QWidget& window);

    void sprache(bool german);

    void mp_toteClick();
    void mp_doppelteClick();

    QAction* mp_tote = nullptr;      // "Tote Einträge entfernen"
    QAction* mp_doppelte = nullptr;  // "Doppelte Einträge entfernen"

private:
    SongStore& store_;
    StoreJobRunner& jobs_;
    ListUndo& undo_;
};
