#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SearchOptions;
class SongSearch;
class SongStore;

// The search bar `pa_suche` above the list: the edit `suchwort`, the buttons
// "Suchen", "Optionen" and "Alle Zeigen" and the check box "RegEx". A note
// beside them tells why a regular expression finds nothing or that a search
// was stopped. The bar starts hidden.
class SearchBar : public QWidget {
    Q_OBJECT
public:
    SearchBar(SongSearch& search, const SongStore& store, SearchOptions& options, QWidget* parent);

    // Texts of the buttons in German or English.
    void sprache(bool german);

    void SuchenClick();  // "Suchen", Enter in suchwort: search for the word
    void AlleClick();    // "Alle Zeigen": leave search mode, show the playlist
    // Shows the bar and puts the keyboard focus into suchwort.
    void ShowWithFocus();
    void SetWord(const QString& word);
    // Brings the note up to date with the shown result and the word.
    void ShowSearchNote();

Q_SIGNALS:
    // "Optionen": show or hide the options panel.
    void OptClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* AddButton(const char* name);

    SongSearch& search_;
    const SongStore& store_;
    SearchOptions& options_;
    QLineEdit* suchwort = nullptr;     // the search word
    QPushButton* Suchen = nullptr;     // "Suchen"
    QPushButton* Opt = nullptr;        // "Optionen": the options panel
    QPushButton* Alle = nullptr;       // "Alle Zeigen"
    QCheckBox* regexsuche = nullptr;   // "RegEx": the word is a regular expression
    QLabel* suchhinweis = nullptr;     // the note beside the controls
};
