#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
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
    // "Suchen beim Tippen": every change of the word searches once typing
    // pauses for TypingPause.
    bool SearchWhileTyping() const { return searchWhileTyping_; }
    void SetSearchWhileTyping(bool on);
    static constexpr int TypingPause = 150;  // milliseconds

Q_SIGNALS:
    // "Optionen": show or hide the options panel.
    void OptClicked();
    // A search of the word ran, by a click, Enter or a pause in typing.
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
    QTimer* typingPause_ = nullptr;    // restarted by every change of the word
};
