#pragma once

#include <QKeySequence>
#include <QObject>

class QAction;
class QMenu;
class QWidget;
class SearchBar;
class SearchOptions;
class SearchOptionsPanel;
class SongSearch;
class SongStore;
class StoreJobRunner;

// The search items of the menu "Suche" with what they show: the search bar
// above the list and the options panel at its left. The options window is
// the program's; the menu only asks for it.
class SearchMenu : public QObject {
    Q_OBJECT
public:
    SearchMenu(SongSearch& search, SongStore& store, StoreJobRunner& jobs, SearchOptions& options, QMenu& Suche1, QWidget& window);

    SearchBar& Bar() { return *bar_; }
    SearchOptionsPanel& Panel() { return *panel_; }

    // Texts of the items, the bar and the panel in German or English.
    void sprache(bool german);

    // Sets the mark of "Suche", shows the bar and puts the focus into the
    // search word.
    void ShowBar();
    void msucheClick();        // "Suche": show or hide the search bar
    void suchoptpanelClick();  // "Suchoptionen (auf Panel)", "Optionen": show or hide the panel
    // The bar and the panel shown or hidden as their items do it, with the marks.
    bool BarShown() const;
    bool PanelShown() const;
    void SetBarShown(bool shown);
    void SetPanelShown(bool shown);
    // "Suchen beim Tippen", with its mark.
    bool SearchWhileTyping() const;
    void SetSearchWhileTyping(bool on);

Q_SIGNALS:
    // "Suchoptionen (in neuem Fenster)": show the options window.
    void Suchoptionen1Click();

private:
    QAction* AddCheckItem(QMenu& menu, const char* name, const QKeySequence& shortcut = {});

    SearchOptions& options_;
    SearchBar* bar_ = nullptr;
    SearchOptionsPanel* panel_ = nullptr;
    QAction* msuche = nullptr;          // "Suche" (Ctrl+F), marked while the bar shows
    QAction* suchoptpanel = nullptr;    // "Suchoptionen (auf Panel)", marked while the panel shows
    QAction* Suchoptionen1 = nullptr;   // "Suchoptionen (in neuem Fenster)"
    QAction* m_regexsuche = nullptr;    // "Suchen mit Regulären Ausdrücken (RegEx)", as the bar's check box
    QAction* m_suchetippen = nullptr;   // "Suchen beim Tippen", unmarked at start
};
