#pragma once

#include "ui/windows/txtexport_writes.h"

#include <QList>
#include <QWidget>

class OutputFill;
class OutputSettings;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class SongStore;
class StoreJobRunner;
class TTextExport;

// The window "Export als Text/HTML Tabelle": the whole playlist as lines of
// a template, filtered, rewritten, sorted and numbered, in the output box,
// from which it goes to the clipboard or into a text, HTML or picture file.
// Between the template and the output box lie five sections that their
// check boxes open and close. It stays on top and is not modal.
class Ttxtexport : public QWidget {
    Q_OBJECT
public:
    // `textExport` holds the options, the template history and the output
    // of the last write; writes run as the main window's store jobs.
    Ttxtexport(const SongStore& store, TTextExport& textExport, const OutputSettings& outputSettings, StoreJobRunner& jobs, QWidget* parent);

    // "Export als Text/HTML Tabelle..": writes first when Auto Update is
    // ticked, then shows the window in front; a hidden one opens in the
    // middle of the screen.
    void Open();
    // The captions in the current language, the language's default
    // template and a fresh history; codes other than "de" and "en" change
    // nothing.
    void LocalSpr();

    // "Liste Schreiben", Enter in formstr: a write over the whole playlist;
    // the output box shows it once it is done.
    void SchreibenClick();
    // A write when "Automatisches Update" is ticked.
    void AutoUpdate();
    // "Liste Speichern": the output box's lines into the file chosen in sd.
    void SpeichernClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing only hides the window: a large output goes out of the box
    // meanwhile, kept as compressed text, and comes back when it shows again.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* BuildInputAssistance();
    QWidget* BuildFilter();
    QWidget* BuildFindAndReplace();
    QWidget* BuildSettings();
    TExportSettings ControlSettings() const;
    void ShowWritten(TTextExport& written);
    void DropOutputCopyWhileParked();
    // The template set by a handler, which writes itself if it wants to.
    void SetTemplate(const QString& text);
    // The output box's text, each line ended by CR LF as the writes end them.
    QString OutputText() const;

    void CaptionAdden(const QPushButton& button);  // a placeholder button: its caption onto the template
    void Button9Click();    // "Text Hinzufügen": edtxt onto the template
    void Button12Click();   // "Alles Löschen": the template emptied
    void rb_alleClick();    // "Alle/Keine Markieren": every filter column box to its state
    void DelOutputClick();  // "Liste Löschen"
    void Button14Click();   // "Zwischenablage": the output as text to the clipboard

    TTextExport& export_;
    const OutputSettings& outputSettings_;
    StoreJobRunner& jobs_;
    ExportWrites writes_;

    QComboBox* formstr = nullptr;         // the template, with the history as its drop-down list
    QCheckBox* cb_einghilfe = nullptr;    // section "Eingabehilfe"
    QList<QPushButton*> placeholders_;    // Button1 .. Button8, Button10, Button11, Button13
    QPushButton* Button12 = nullptr;      // "Alles Löschen"
    QLineEdit* edtxt = nullptr;           // a text to add to the template
    QPushButton* Button9 = nullptr;       // "Text Hinzufügen"
    QCheckBox* cb_filter = nullptr;       // section "Filter verwenden"
    QLabel* Label3 = nullptr;             // "Suche nach:"
    QLineEdit* sw = nullptr;              // the filter word
    QList<QCheckBox*> filterColumns_;     // s_interpret .. s_datei, in field order
    QCheckBox* rb_alle = nullptr;         // "Alle/Keine Markieren"
    QCheckBox* cb_suchen = nullptr;       // section "Suchen und Ersetzen"
    QLabel* Label1 = nullptr;             // "Suchen nach:"
    QLineEdit* s_nach = nullptr;          // the text to find
    QLabel* Label2 = nullptr;             // "Ersetzen mit:"
    QLineEdit* s_ers = nullptr;           // its replacement
    QCheckBox* cb_html = nullptr;         // "HTML Tabelle erstellen"
    QCheckBox* cb_einst = nullptr;        // section "Einstellungen anzeigen"
    QCheckBox* cb_sort = nullptr;         // "Liste Sortieren"
    QCheckBox* cb_autodel = nullptr;      // "Alte Liste überschreiben"
    QCheckBox* cb_doppeltweg = nullptr;   // "Doppelte Einträge entfernen"
    QCheckBox* cb_leereweg = nullptr;     // "Leere Einträge entfernen"
    QCheckBox* cb_autoupdate = nullptr;   // "Automatisches Update"
    QCheckBox* cb_nullen = nullptr;       // "Führende Nullen bei %123%"
    QPlainTextEdit* output = nullptr;     // the result, editable by hand
    QProgressBar* outputProgress = nullptr;  // how far a long result has gone into output
    OutputFill* fill_ = nullptr;
    QPushButton* DelOutput = nullptr;     // "Liste Löschen"
    QPushButton* Button14 = nullptr;      // "Zwischenablage"
    QPushButton* Schreiben = nullptr;     // "Liste Schreiben"
    QPushButton* Speichern = nullptr;     // "Liste Speichern"
    QFileDialog* sd = nullptr;            // the save dialog
};
