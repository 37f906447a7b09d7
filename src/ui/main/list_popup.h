#pragma once

#include <QObject>

#include <functional>

class QAbstractItemView;
class QAction;
class QMenu;
class QuickSearchItems;

// The list's popup menu `popup`, after its playback items: the file items,
// the quick searches and "Song aus Playlist löschen", in groups between
// separators. It opens only over a list with a selected row.
class ListPopup : public QObject {
    Q_OBJECT
public:
    ListPopup(QMenu& popup, QAbstractItemView& lv, QuickSearchItems& quickSearch, std::function<int()> selectedRow);

Q_SIGNALS:
    // "Informationen über Datei anzeigen": the file information of the
    // first selected row.
    void p3Click(int selectedRow);

public:
    // Texts of the items in German or English.
    void sprache(bool german);

    QAction* p4 = nullptr;          // "Song aus Playlist löschen" (Del)
    QAction* p6 = nullptr;          // "Datei Eigenschaften"
    QAction* p_copyfile = nullptr;  // "Datei(en) in die Zwischenablage kopieren" (Ctrl+C)
    QAction* p5 = nullptr;          // "Übergeordneten Ordner öffnen" (Ctrl+Q)

private:
    QAction* p3 = nullptr;          // "Informationen über Datei anzeigen"
};
