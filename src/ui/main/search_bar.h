#pragma once

#include <QWidget>

class LiveSearch;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class SearchOptions;
class SongSearch;
class SongStore;
class StoreJobRunner;

// The search bar `pa_suche` above the list: the edit `suchwort`, the buttons
// "Suchen", "Optionen" and "Alle Zeigen" and the check box "RegEx". A note
// beside them tells why a regular expression finds nothing or that a search
// was stopped. The bar starts hidden. "Suchen", Enter and, with "Suchen beim
// Tippen", a pause in typing search the word on a worker thread (LiveSearch).
class SearchBar : public QWidget {
    Q_OBJECT
public:
    SearchBar(SongSearch& search, SongStore& store, StoreJobRunner& jobs, SearchOptions& options, QWidget* parent);

    // Texts of the buttons in German or English.
    void sprache(bool german);

    // Both replace a search of the typed word, or by hand, still running or
    // waiting. SuchenClick searches a word that is not empty on a worker
    // thread (LiveSearch) and emits Searched once its result is shown.
    void SuchenClick();  // "Suchen", Enter in suchwort: search for the word
    void AlleClick();    // "Alle Zeigen": leave search mode, show the playlist
    // The list was shown or hidden by other means ("Alle Songs zeigen",
    // "Alle Songs verbergen"): a search of the typed word still running or
    // waiting would replace what the user chose, so it is dropped.
    void DropTypedSearch();
    // Shows the bar and puts the keyboard focus into suchwort.
    void ShowWithFocus();
    void SetWord(const QString& word);
    // Brings the note up to date with the shown result and the word.
    void ShowSearchNote();
    // "Suchen beim Tippen": every edit of the word searches once typing
    // pauses for TypingPause. A word set by the program (a quick search)
    // comes with its own search.
    bool SearchWhileTyping() const { return searchWhileTyping_; }
    void SetSearchWhileTyping(bool on);
    static constexpr int TypingPause = 150;  // milliseconds

Q_SIGNALS:
    // "Optionen": show or hide the options panel.
    void OptClicked();
    // The result of a search of the word, by a click, Enter or a pause in
    // typing, is shown.
    void Searched();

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
    bool searchWhileTyping_ = false;
    QTimer* typingPause_ = nullptr;    // restarted by every edit of the word
    LiveSearch* live_ = nullptr;       // the searches of the typed word
};
