#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <utility>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class SongStore;
class StoreJobRunner;
struct TAddFolderProgress;

// The add-folder dialog "Ordner Hinzufügen": scans a folder, with or without
// its sub-folders, for audio files of the ticked types and appends them to
// the playlist, all of them or only those not in it yet, with live counters;
// the run can be cancelled. It stays on top and is not modal.
//
// The main window is disabled during a run, and so is every window that is
// its child; this one must not be, so it is a window of its own that lives
// as long as the main window.
class Taddordner : public QWidget {
    Q_OBJECT
public:
    // A run is refused while the main window's store jobs run.
    Taddordner(SongStore& store, StoreJobRunner& jobs, QWidget* mainWindow);

    // "Ordner Hinzufügen" / "Ordner durchsuchen..": search mode off and the
    // list refreshed, then the dialog in front; a hidden one opens in the
    // middle of the screen.
    void Open();
    // The texts in the current language; codes other than "de" and "en"
    // change nothing.
    void LocalSpr();

    // "Durchsuchen und Hinzufügen", Enter in ed_ort: scans and adds. The
    // events are handled while it runs, so the cancel button works.
    void hinzufuegenClick();
    // "Abbrechen" during a run cancels it; "Schließen" closes the dialog.
    void Button1Click();
    // "...": the folder dialog; its folder replaces ed_ort, a cancel keeps it.
    void Button3Click();
    bool Running() const { return running_; }
    // The boxes of the further types are shown while the store takes more formats.
    void ShowTypes();

Q_SIGNALS:
    // A folder the last run could not list, and why: a line for the error log.
    void FolderUnlisted(const QString& line);

protected:
    // Closing the dialog during a run cancels the run.
    void closeEvent(QCloseEvent* event) override;

private:
    QCheckBox* AddCheckBox(const char* name, bool checked);
    QLabel* AddLabel(const char* name, const QString& text = {});
    void ShowProgress(const TAddFolderProgress& progress);
    void ShowButton1();
    // Ticking relativ puts the program's folder into ed_ort.
    void relativClick(bool checked);

    SongStore& store_;
    StoreJobRunner& jobs_;
    QPointer<QWidget> mainWindow_;
    bool running_ = false;
    QElapsedTimer sinceShown_;  // counters are painted some 25 times a second

    QLineEdit* ed_ort = nullptr;        // the folder to scan
    QPushButton* Button3 = nullptr;     // "...": the folder dialog
    QCheckBox* uv = nullptr;            // "Auch alle Unterverzeichnisse durchsuchen"
    QCheckBox* relativ = nullptr;       // "Dateipfad relativ zum Programmpfad (wenn möglich)"
    QCheckBox* nurneu = nullptr;        // "Nur hinzufügen wenn Datei noch nicht in Playlist enthalten"
    QLabel* Label7 = nullptr;           // "Suchen nach:"
    // The types "MP3", "WAV", "OGG", "WMA", then "FLAC", "OPUS", "OGA", "M4A"
    // and "AIFF" in a row of their own, by type name (library/audio_file_types.h).
    QList<std::pair<QString, QCheckBox*>> typeBoxes_;
    QWidget* moreTypes_ = nullptr;      // the row of the further types
    QLabel* Label4 = nullptr;           // "Gefundene Dateien:"
    QLabel* Label1 = nullptr;           //   its counter
    QLabel* Label5 = nullptr;           // "Gelesene Dateien:"
    QLabel* Label2 = nullptr;           //   its counter
    QLabel* Label6 = nullptr;           // "Hinzugefügte Dateien:"
    QLabel* Label3 = nullptr;           //   its counter: the rows really added
    QProgressBar* fs = nullptr;         // files read of those found
    QPushButton* hinzufuegen = nullptr; // "Durchsuchen und Hinzufügen"
    QPushButton* Button1 = nullptr;     // "Schließen", during a run "Abbrechen"
};
