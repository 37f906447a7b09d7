/*
 * Checks the window of search options together with the search bar, which shows the same criteria
 * in a second view. The SearchWindow fixture supplies the main window, its menu items, the bar and
 * the options window. The tests open the options from the menu or through ShowWindow, click its
 * controls and compare the criteria and both views. Closing the options has to lead on to the bar
 * with the focus in the search word. Language changes go through the program object, so they reach
 * the windows as they do in use.
 */
#include "ui/main/search_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

using TsuchoptTest = SearchWindow;

TEST_F(TsuchoptTest, OpensOnTopInTheMiddleOfTheScreenNotModalAndAtLeast300By470) {
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->objectName(), u"suchopt"_s);
    // The window exists from the start but stays hidden until its menu item is triggered.
    Item("Suchoptionen1")->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(window->isModal());
    EXPECT_GE(window->width(), 300);
    EXPECT_GE(window->height(), 470);
    // availableGeometry leaves out panels and docks, so this is the middle of the free area. Two
    // pixels of tolerance, across and down together, allow for the rounding when odd sizes are
    // halved.
    const QPoint middle = window->screen()->availableGeometry().center();
    EXPECT_LE((window->frameGeometry().center() - middle).manhattanLength(), 2);
    // The main window takes input meanwhile.
    EXPECT_TRUE(prog->isEnabled());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Every caption is shown whole in both languages, also after a switch to
// the longer German texts while the window is open.
TEST_F(TsuchoptTest, EveryCaptionFitsInBothLanguages) {
    Item("Suchoptionen1")->trigger();
    for (const char* code : {"de", "en", "de"}) {
        program->SetLanguage(QString::fromLatin1(code));
        // New captions change the size hints, and the layout answers in the event loop. Measuring
        // before that would compare the new hints with the old widths.
        QApplication::processEvents();
        // QAbstractButton takes in check boxes, radio buttons and push buttons alike.
        for (QAbstractButton* box : window->findChildren<QAbstractButton*>()) {
            EXPECT_GE(box->width(), box->sizeHint().width()) << code << ": " << box->text().toStdString();
        }
        for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
            // A group box counts its title in the minimum size hint, so a title that is cut off
            // shows up here.
            EXPECT_GE(group->width(), group->minimumSizeHint().width()) << code << ": " << group->title().toStdString();
        }
    }
    program->SetLanguage(u"en"_s);
}

TEST_F(TsuchoptTest, ClosingShowsTheSearchBarWithTheFocusInTheWord) {
    // The OK button and the window's own close must end in the same state.
    for (const bool byOk : {true, false}) {
        ASSERT_FALSE(bar->isVisible());
        Item("Suchoptionen1")->trigger();
        if (byOk) {
            Click(Child<QPushButton>(*window, "OK"));
        } else {
            window->close();
        }
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(bar->isVisible());
        EXPECT_TRUE(Item("msuche")->isChecked());
        // QApplication::focusWidget gives null while no window of the program is active, so the
        // main window has to be active before the focus is compared.
        prog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(prog));
        EXPECT_EQ(QApplication::focusWidget(), suchwort);
        // The next round starts with the bar hidden again.
        Item("msuche")->trigger();
    }
}

TEST_F(TsuchoptTest, StandardSetsEveryCriterionToItsDefaultInBothViews) {
    window->ShowWindow();
    // The regex switch is set in the bar and stays set after "Standard", which is why the expected
    // criteria are the defaults with regex on.
    Click(Child<QCheckBox>(*bar, "regexsuche"));
    for (const char* name : {"s_interpret", "s_jahr", "s_datei", "s_grkl", "s_exakt", "s_invers", "s_und"}) Click(WindowControl(name));
    // Makes sure the clicks changed something. Otherwise the comparison after "Standard" would
    // hold even if the button did nothing.
    ASSERT_NE(Criteria(), (TSearchCriteria{.regex = true}));
    Click(Child<QPushButton>(*window, "Standard"));
    EXPECT_EQ(Criteria(), (TSearchCriteria{.regex = true}));
    for (const char* name : {"s_interpret", "s_titel", "s_album", "s_ganz"}) {
        EXPECT_TRUE(WindowControl(name)->isChecked()) << name;
        EXPECT_TRUE(PanelControl(name)->isChecked()) << name;
    }
    // The clicks went to the options window but the bar's controls are read here, so the reset has
    // to reach the second view as well.
    for (const char* name : {"s_jahr", "s_datei", "s_grkl", "s_invers", "s_und"}) EXPECT_FALSE(PanelControl(name)->isChecked()) << name;
    EXPECT_FALSE(PanelControl("s_strexakt")->isChecked());
}

TEST_F(TsuchoptTest, LocalSprSetsTheCaptionsAndTheTitleAndOtherCodesChangeNothing) {
    const LanguageTexts captions[] = {
        {"s_interpret", "Interpret", "Artist"},
        {"s_titel", "Titel", "Title"},
        {"s_laenge", "Länge", "Length"},
        {"s_album", "Album", "Album"},
        {"s_track", "Tracknummer", "Track"},
        {"s_jahr", "Jahr", "Year"},
        {"s_genre", "Genre", "Genre"},
        {"s_datei", "Dateiname und Pfad", "File"},
        {"s_grkl", "Groß- und Kleinschreibung beachten", "Differ in Lower and Upper Words"},
        {"s_exakt", "Exakter Suchbegriff", "Exact Term"},
        {"s_invers", "Inverse Suche", "Inverse Search"},
        {"s_ganz", "Nach ganzem Suchbegriff suchen", "Search for whole Term"},
        {"s_und", "UND-Verknüpfung zwischen Einzelwörtern", "AND-Relation between individual Words"},
        {"s_oder", "ODER-Verknüpfung zwischen Einzelwörtern", "OR-Relation betwenn individual Words"},
        {"Standard", "Standard", "Standard"},
        {"OK", "OK", "OK"},
    };
    for (const char* code : {"de", "en"}) {
        program->SetLanguage(QString::fromLatin1(code));
        const bool german = code == std::string("de");
        // The table is in UTF-8, and fromUtf8 keeps the umlauts of "Länge" or "Groß-" whole.
        for (const auto& c : captions) EXPECT_EQ(WindowControl(c.name)->text(), QString::fromUtf8(german ? c.german : c.english)) << c.name;
        EXPECT_EQ(window->windowTitle(), german ? u"Suchoptionen"_s : u"Search Options"_s);
        EXPECT_EQ(Child<QGroupBox>(*window, "GroupBox1")->title(), german ? u"Diese Spalten werden durchsucht"_s : u"Search these Columns:"_s);
        EXPECT_EQ(Child<QGroupBox>(*window, "GroupBox2")->title(), german ? u"Einstellungen"_s : u"Settings"_s);
    }
    // "fr" after "en" changed nothing.
    program->SetLanguage(u"en"_s);
    program->SetLanguage(u"fr"_s);
    EXPECT_EQ(window->windowTitle(), u"Search Options"_s);
}

}  // namespace
