#pragma once

#include <QWidget>

class PlaybackControl;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SongPictureLoader;
class SongStore;

// The window "Datei Informationen": where a song's file lies, with its
// folder and name, to open the folder or copy the file. It stays on top and
// shows no tag data.
class Tdateiinfo : public QWidget {
    Q_OBJECT
public:
    // Takes its texts from the current language.
    Tdateiinfo(SongStore& store, const PlaybackControl& playback, QWidget* parent);

    // Shows the window in front, filled with `path`.
    void ShowFile(const QString& path);
    // "Infos über aktuellen Song..": shows the window, then Auslesen.
    void mw6Click();
    // "Informationen über Datei anzeigen" of the list: the first selected
    // row becomes the current one; its resolved file, when it exists, is shown.
    void p3Click(int selectedRow);
    // The same item of the bottom panel: the player's song, while there is one.
    void akp1Click();

    // The path, its file name (after the last "/", or the last "\" or ":"
    // of a path written on Windows) and its folder; the file need not exist.
    // The file's picture follows when it is read, beside the fields.
    void DateiAuslesen(const QString& path);
    // The player's song, while there is one; otherwise the fields stay.
    void Auslesen();
    // The window's texts in the current language; codes other than "de"
    // and "en" change nothing.
    void LocalSpr();

private:
    void ApplyTexts(bool german);
    // "Ordner Öffnen": the folder field's text in the file manager.
    void Button1Click();
    // "Kopieren": the file of the path field to the clipboard, if it exists.
    void clipbrdClick();

    SongStore& store_;
    const PlaybackControl& playback_;
    QGroupBox* gb1 = nullptr;            // "Datei Informationen"
    QLabel* Label1 = nullptr;            // "Dateiname"
    QLineEdit* ed_datei = nullptr;       // the file name
    QLabel* Label2 = nullptr;            // "Ordner"
    QLineEdit* ed_ordner = nullptr;      // the folder, with its last delimiter
    QPushButton* Button1 = nullptr;      // "Ordner Öffnen"
    QLabel* Label3 = nullptr;            // "Pfad und Dateiname"
    QLineEdit* ed_dateiname = nullptr;   // the whole path
    QPushButton* clipbrd = nullptr;      // "Kopieren"
    QPushButton* Auslesenbt = nullptr;   // "Auslesen": the current song again
    QPushButton* Schliessen = nullptr;   // "Schließen"
    QLabel* coverbild = nullptr;         // the file's picture, hidden without one
    SongPictureLoader* pictures_ = nullptr;
};
