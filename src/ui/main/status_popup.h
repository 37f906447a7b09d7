#pragma once

#include <QObject>

class PlaybackControl;
class QAction;
class QMenu;
class QWidget;
class QuickSearchItems;

// The bottom panel's popup menu `akpopup`: the file items and the quick
// searches for the song the player holds. It opens only while the player
// holds a song.
class StatusPopup : public QObject {
    Q_OBJECT
public:
    StatusPopup(QWidget& panel, const PlaybackControl& playback, QuickSearchItems& quickSearch);

    // Texts of the items in German or English.
    void sprache(bool german);
    QMenu& Menu() { return *akpopup; }

Q_SIGNALS:
    // "Informationen über Datei anzeigen": the file information of the
    // player's song.
    void akp1Click();

public:
    QAction* akp2 = nullptr;  // "Datei Eigenschaften"
    QAction* akp3 = nullptr;  // "Übergeordneten Ordner öffnen"
    QAction* akp4 = nullptr;  // "Datei in Zwischenablage kopieren"

private:
    QMenu* akpopup = nullptr;
    QAction* akp1 = nullptr;  // "Informationen über Datei anzeigen"
};
