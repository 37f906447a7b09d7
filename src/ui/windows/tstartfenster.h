#pragma once

#include <QStringList>
#include <QWidget>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class SongStore;

// The start window "Playlist Öffnen": offers the playlists that lie beside
// the program, to load all of them, the chosen ones, or none.
class Tstartfenster : public QWidget {
    Q_OBJECT
public:
    Tstartfenster(SongStore& store, QWidget* parent);

    // Full paths of the playlists on offer; not empty while the window is
    // open, emptied when it closes.
    QStringList StartPlaylists;

    // Loads the one entry of StartPlaylists, without the window, and empties
    // the list.
    void EinzigeLaden();
    // The window's texts in the current language; codes other than "de" and
    // "en" change nothing.
    void sprache();
    // Shows the window in front with the focus.
    void ShowInFront();

    // The size column's text: bytes / 1024 with three decimals in the
    // locale's form, then " KB" (12345 bytes give "12.056 KB").
    static QString SizeText(qint64 bytes);

Q_SIGNALS:
    // "Andere Playlist..": the main window's "Playlist Laden" is wanted.
    void OtherPlaylistWanted();
    // "Ordner Öffnen..": the main window's "Ordner Hinzufügen" is wanted.
    void FolderWanted();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* AddButton(const char* name);
    // Reads the playlists of the rows, in the list's order, then the refresh;
    // the window closes and each playlist that could not be read is reported.
    void LoadRows(const QList<QTreeWidgetItem*>& rows);
    void ReportErrors(const QStringList& errors);
    void stammordnerColumnClick(int column);

    SongStore& store_;
    QTreeWidget* stammordner = nullptr;  // the playlists: name, path, size
    QPushButton* Button5 = nullptr;      // "Alle Laden"
    QPushButton* Button1 = nullptr;      // "Gewählte Laden", enabled while a row is selected
    QPushButton* Button4 = nullptr;      // "Andere Playlist.."
    QPushButton* Button3 = nullptr;      // "Ordner Öffnen.."
    QPushButton* Button2 = nullptr;      // "Zum Player": closes the window
    int sortColumn_ = -1;                // the column sorted by last
    bool sortDescending_ = false;
};
