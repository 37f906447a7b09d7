/*
 * Ties the check marks of the search entries in a menu to the search bar, the options panel and
 * the shared SearchOptions. A click on an item, the bar's options button and the setters for
 * stored settings end in the same two handlers, msucheClick and suchoptpanelClick, which read the
 * mark and show or hide the widget to match. The mark therefore has to be set before the handler
 * runs. The regex mark follows SearchOptions instead, through its Changed signal.
 */
#include "ui/main/search_menu.h"

#include "search/search_options.h"
#include "search/song_search.h"
#include "ui/common/language_text.h"
#include "ui/common/menu_item.h"
#include "ui/main/search_bar.h"
#include "ui/main/search_options_panel.h"

#include <QAction>
#include <QMenu>

SearchMenu::SearchMenu(SongSearch& search, SongStore& store, StoreJobRunner& jobs, SearchOptions& options, QMenu& Suche1,
                       QWidget& window)
    : QObject(&window), options_(options) {
    bar_ = new SearchBar(search, store, jobs, options_, &window);
    panel_ = new SearchOptionsPanel(options_, &window);
    msuche = AddCheckItem(Suche1, "msuche", QKeySequence(Qt::CTRL | Qt::Key_F));
    suchoptpanel = AddCheckItem(Suche1, "suchoptpanel");
    Suchoptionen1 = AddMenuItem(Suche1, "Suchoptionen1");
    m_regexsuche = AddCheckItem(Suche1, "m_regexsuche");
    m_suchetippen = AddCheckItem(Suche1, "m_suchetippen");
    // Hangs on toggled, not triggered, so a mark set by SetSearchWhileTyping reaches the bar as a
    // click does; setChecked emits no triggered.
    connect(m_suchetippen, &QAction::toggled, bar_, &SearchBar::SetSearchWhileTyping);

    connect(msuche, &QAction::triggered, this, &SearchMenu::msucheClick);
    connect(suchoptpanel, &QAction::triggered, this, &SearchMenu::suchoptpanelClick);
    connect(bar_, &SearchBar::OptClicked, this, [this] {
        // toggle() emits no triggered either, so the handler is called by hand once the mark has
        // flipped.
        suchoptpanel->toggle();
        suchoptpanelClick();
    });
    connect(Suchoptionen1, &QAction::triggered, this, &SearchMenu::Suchoptionen1Click);
    connect(m_regexsuche, &QAction::triggered, &options_, &SearchOptions::SetRegex);
    // Setting the mark here does not run SetRegex again, since that hangs on triggered.
    connect(&options_, &SearchOptions::Changed, this, [this] { m_regexsuche->setChecked(options_.Criteria().regex); });
}

QAction* SearchMenu::AddCheckItem(QMenu& menu, const char* name, const QKeySequence& shortcut) {
    QAction* action = AddMenuItem(menu, name, shortcut);
    action->setCheckable(true);
    return action;
}

void SearchMenu::sprache(bool german) {
    msuche->setText(LanguageText(german, "Suche", "Search"));
    suchoptpanel->setText(LanguageText(german, "Suchoptionen (auf Panel)", "Search Options (on panel)"));
    Suchoptionen1->setText(LanguageText(german, "Suchoptionen (in neuem Fenster)", "Search Options (in new window)"));
    m_regexsuche->setText(LanguageText(german, "Suchen mit Regulären Ausdrücken (RegEx)", "Search with Regular Expressions (RegEx)"));
    m_suchetippen->setText(LanguageText(german, "Suchen beim Tippen", "Search while typing"));
    bar_->sprache(german);
    panel_->sprache(german);
}

void SearchMenu::ShowBar() {
    msuche->setChecked(true);
    bar_->ShowWithFocus();
}

// Hiding the bar leaves search mode as "Alle Zeigen" does.
void SearchMenu::msucheClick() {
    if (msuche->isChecked()) {
        bar_->ShowWithFocus();
    } else {
        bar_->hide();
        bar_->AlleClick();
    }
}

// Showing the panel brings up the bar too; hiding the panel leaves the bar as it is.
void SearchMenu::suchoptpanelClick() {
    panel_->setVisible(suchoptpanel->isChecked());
    if (suchoptpanel->isChecked()) ShowBar();
}

// isHidden() asks about the bar itself, so a bar whose window is not on screen yet still counts as
// shown.
bool SearchMenu::BarShown() const { return !bar_->isHidden(); }

bool SearchMenu::PanelShown() const { return !panel_->isHidden(); }

void SearchMenu::SetBarShown(bool shown) {
    msuche->setChecked(shown);
    msucheClick();
}

void SearchMenu::SetPanelShown(bool shown) {
    suchoptpanel->setChecked(shown);
    suchoptpanelClick();
}

bool SearchMenu::SearchWhileTyping() const { return bar_->SearchWhileTyping(); }

void SearchMenu::SetSearchWhileTyping(bool on) { m_suchetippen->setChecked(on); }
