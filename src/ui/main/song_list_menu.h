#pragma once

#include <QObject>

class QAction;
class QMenu;

// The items of the menu "Playlist" that act on the list's rows, after the
// playlist file items; the main window owns the menu and wires them.
class SongListMenu : public QObject {
    Q_OBJECT
public:
    SongListMenu(QMenu& mp0, QObject& owner);

    // Texts of the items in German or English.
    void sprache(bool german);

    QAction* mp4 = nullptr;    // "Ordner Hinzufügen" (Ctrl+N)
    QAction* mp9 = nullptr;    // "Alle Songs markieren" (Ctrl+A)
    QAction* mp10 = nullptr;   // "Markierte Songs in die Zwischenablage" (Ctrl+C)
    QAction* mp11 = nullptr;   // "Songs aus Zwischenablage einfügen" (Ctrl+V)
    QAction* mp5 = nullptr;    // "Alle Songs zeigen"
    QAction* mp6 = nullptr;    // "Alle Songs verbergen"
    QAction* mp7 = nullptr;    // "Playlist Löschen" (Ctrl+Del)
    QAction* mp8 = nullptr;    // "Markierten Titel Löschen" (Del)
};
