/*
 * Checks that the options panel and the options window are two views of one set of search
 * criteria: a change in either must show in the other and in Criteria(). The fixture opens both,
 * and States() reads them in the order of the Controls table so that ExpectViewsEqual() can
 * compare them as lists. The presets and the texts are tested through the panel.
 */
#include "ui/main/search_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// The fourteen criteria controls: the panel's name and the window's.
const std::pair<const char*, const char*> Controls[] = {
    {"s_interpret", "s_interpret"}, {"s_titel", "s_titel"}, {"s_laenge", "s_laenge"}, {"s_album", "s_album"},
    {"s_track", "s_track"},         {"s_jahr", "s_jahr"},   {"s_genre", "s_genre"},   {"s_datei", "s_datei"},
    {"s_grkl", "s_grkl"},           {"s_strexakt", "s_exakt"}, {"s_invers", "s_invers"}, {"s_ganz", "s_ganz"},
    {"s_und", "s_und"},             {"s_oder", "s_oder"},
};

class SearchOptionsPanelTest : public SearchWindow {
protected:
    // One click on the Options button brings up both the panel and the hidden bar, so the tests
    // below need not open the bar themselves.
    SearchOptionsPanelTest() {
        Click(Child<QPushButton>(*bar, "Opt"));
        window->ShowWindow();
    }
    // Checked states of the fourteen controls of a view.
    QList<bool> States(bool ofPanel) {
        QList<bool> states;
        // Walks the table, so the same position means the same criterion in both lists, even for
        // exact matching, which is s_strexakt in the panel and s_exakt in the window.
        for (const auto& [panelName, windowName] : Controls) {
            states << (ofPanel ? PanelControl(panelName) : WindowControl(windowName))->isChecked();
        }
        return states;
    }
    void ExpectViewsEqual(const char* step) {
        EXPECT_EQ(States(true), States(false)) << step;
    }
    // Relies on the eight columns standing first in the table. Both views report the panel's
    // names, so either result can be held against the same expected list.
    QStringList CheckedColumns(bool ofPanel) {
        QStringList names;
        for (int i = 0; i < 8; ++i) {
            if ((ofPanel ? PanelControl(Controls[i].first) : WindowControl(Controls[i].second))->isChecked()) names << QString::fromLatin1(Controls[i].first);
        }
        return names;
    }
};

TEST_F(SearchOptionsPanelTest, OptionsShowsThePanelAndTheBarAndTogglesThePanel) {
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(Item("suchoptpanel")->isChecked());
    EXPECT_TRUE(Item("msuche")->isChecked());
    // At the left edge, beside the list.
    EXPECT_LT(panel->geometry().right(), lv->geometry().left());
    Item("suchoptpanel")->trigger();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(bar->isVisible());
    Click(Child<QPushButton>(*bar, "Opt"));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(Item("suchoptpanel")->isChecked());
}

TEST_F(SearchOptionsPanelTest, PanelAndWindowShowTheSameValuesWhicheverIsClicked) {
    ExpectViewsEqual("at start");
    EXPECT_EQ(CheckedColumns(true), (QStringList{u"s_interpret"_s, u"s_titel"_s, u"s_album"_s}));
    EXPECT_TRUE(PanelControl("s_ganz")->isChecked());
    // Each control is clicked once in each view, so a check box ends as it began: s_jahr is off
    // before and after the loop, and the next click on it ticks it.
    for (const auto& [panelName, windowName] : Controls) {
        Click(PanelControl(panelName));
        ExpectViewsEqual(panelName);
        Click(WindowControl(windowName));
        ExpectViewsEqual(windowName);
    }
    Click(PanelControl("s_jahr"));
    EXPECT_TRUE(WindowControl("s_jahr")->isChecked());
    EXPECT_TRUE(Criteria().columns.Contains(year));
    Click(PanelControl("s_und"));
    EXPECT_TRUE(WindowControl("s_und")->isChecked());
    EXPECT_EQ(Criteria().relation, wrAll);
    Click(WindowControl("s_jahr"));
    EXPECT_FALSE(PanelControl("s_jahr")->isChecked());
    Click(WindowControl("s_oder"));
    EXPECT_TRUE(PanelControl("s_oder")->isChecked());
    EXPECT_EQ(Criteria().relation, wrAny);
    // Setting a control by code is a change as well.
    PanelControl("s_invers")->setChecked(true);
    EXPECT_TRUE(WindowControl("s_invers")->isChecked());
    // setChecked() emits toggled() but not clicked(), so this holds only while the views follow
    // the state and not the mouse.
    WindowControl("s_exakt")->setChecked(true);
    EXPECT_TRUE(PanelControl("s_strexakt")->isChecked());
    EXPECT_TRUE(Criteria().exact && Criteria().inverse);
}

TEST_F(SearchOptionsPanelTest, APresetActsOnlyWhenItBecomesTheChosenOne) {
    QAbstractButton* standard = PanelControl("sp_rbstandard");
    ASSERT_TRUE(standard->isChecked());
    Click(PanelControl("s_titel"));
    // Standard is chosen already, so this click changes no state and the title column stays off.
    // It would come back on if the preset acted on each click.
    Click(standard);
    EXPECT_FALSE(PanelControl("s_titel")->isChecked());
    EXPECT_TRUE(standard->isChecked());

    Click(PanelControl("sp_rballes"));
    EXPECT_EQ(CheckedColumns(true).size(), 8);
    EXPECT_EQ(CheckedColumns(false).size(), 8);
    // A column changed by hand leaves the preset chosen.
    Click(PanelControl("s_genre"));
    EXPECT_TRUE(PanelControl("sp_rballes")->isChecked());
    // Moves the other criteria off their starting values, so that the next preset has something to
    // put back.
    Click(PanelControl("s_grkl"));
    Click(PanelControl("s_strexakt"));
    Click(PanelControl("s_invers"));
    Click(PanelControl("s_oder"));
    Click(Child<QCheckBox>(*bar, "regexsuche"));

    Click(standard);
    // The fields not named here keep their defaults: Standard puts back the columns, case, exact,
    // inverse and relation, but leaves the regex choice alone.
    EXPECT_EQ(Criteria(), (TSearchCriteria{.regex = true}));
    EXPECT_EQ(CheckedColumns(true), (QStringList{u"s_interpret"_s, u"s_titel"_s, u"s_album"_s}));
    EXPECT_TRUE(WindowControl("s_ganz")->isChecked());
    ExpectViewsEqual("after Standard");

    Click(PanelControl("sp_rbnix"));
    EXPECT_TRUE(CheckedColumns(true).isEmpty());
    EXPECT_TRUE(CheckedColumns(false).isEmpty());
}

TEST_F(SearchOptionsPanelTest, ThePanelCarriesItsTextsInBothLanguages) {
    const LanguageTexts captions[] = {
        {"s_interpret", "Interpret", "Artist"}, {"s_titel", "Titel", "Title"},   {"s_laenge", "Länge", "Length"},
        {"s_album", "Album", "Album"},         {"s_track", "Track", "Track"},   {"s_jahr", "Jahr", "Year"},
        {"s_genre", "Genre", "Genre"},         {"s_datei", "Pfad", "Filepath"}, {"sp_rballes", "Alle Spalten", "All Columns"},
        {"sp_rbnix", "Keine Spalte", "No Column"}, {"sp_rbstandard", "Standard", "Standard"},
        {"s_grkl", "Groß und Klein", "Lower and Upper"}, {"s_strexakt", "Exakter Begriff", "Exact Term"},
        {"s_invers", "Inverse Suche", "Inverse Search"}, {"s_ganz", "Ganzes Wort", "Whole Term"},
        {"s_und", "UND-Suche", "AND-Relation"},     {"s_oder", "ODER-Suche", "OR-Relation"},
    };
    // The program starts in English, so with German first each pass is a real change of language,
    // and English stands again at the end.
    for (const bool german : {true, false}) {
        program->SetLanguage(german ? u"de"_s : u"en"_s);
        for (const auto& c : captions) EXPECT_EQ(PanelControl(c.name)->text(), QString::fromUtf8(german ? c.german : c.english)) << c.name;
        EXPECT_EQ(Child<QGroupBox>(*panel, "sp_gb1")->title(), german ? u"Suche: Spalten"_s : u"Search: Columns"_s);
        EXPECT_EQ(Child<QGroupBox>(*panel, "sp_gb2")->title(), german ? u"Suche: Kriterien"_s : u"Search: Criteria"_s);
        EXPECT_EQ(PanelControl("s_grkl")->toolTip(),
                  german ? u"Groß- und Kleinbuchstaben werden unterschieden"_s : u"Differ Lower and Upper Characters"_s);
        // These two hints are patterns and not sentences, and are expected unchanged in both
        // languages.
        EXPECT_EQ(PanelControl("s_und")->toolTip(), u"..\"abc def\".."_s);
        EXPECT_EQ(PanelControl("s_oder")->toolTip(), u"..\"abc\"..\"def\".."_s);
    }
    // The group "Suche: Spalten" holds the columns and the presets.
    auto* columns = Child<QGroupBox>(*panel, "sp_gb1");
    for (const char* name : {"s_interpret", "s_datei", "sp_rballes", "sp_rbstandard"}) EXPECT_EQ(PanelControl(name)->parent(), columns);
    EXPECT_EQ(PanelControl("s_oder")->parent(), Child<QGroupBox>(*panel, "sp_gb2"));
}

}  // namespace
