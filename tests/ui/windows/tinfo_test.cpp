/*
 * Checks the help and information window, which holds one tab panel for each of its two languages.
 * Both panels exist whatever the language is and move to the same page together, while the
 * language decides which one is visible. The tests reach pages through the buttons, the tabs, the
 * program's menu and direct calls, and compare the page numbers of both panels. The page texts
 * come from InfoPages as HTML, and two tests search them without opening the window.
 */
#include "support/qt_printers.h"
#include "text/language.h"
#include "ui/main/help_menu.h"
#include "ui/main/tprog.h"
#include "ui/program.h"
#include "ui/windows/tinfo.h"
#include "ui/windows/tinfo_pages.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TinfoTest : public ::testing::Test {
protected:
    // Set before a test builds its window or program, so each starts out in German.
    void SetUp() override { Language::SetCode(u"de"_s); }
    void TearDown() override { Language::SetCode(u"en"_s); }

    static QTabWidget* Pages(const QWidget& info, const char* name) { return info.findChild<QTabWidget*>(QString::fromLatin1(name)); }
    // Gives the page of the German panel and then that of the English one; the two numbers should
    // be equal after each move.
    static QList<int> Shown(const QWidget& info) { return {Pages(info, "pc_de")->currentIndex(), Pages(info, "pc_en")->currentIndex()}; }
};

TEST_F(TinfoTest, BackAndNextMoveBothPanelsAndWrapAroundAtTheEnds) {
    Tinfo info(nullptr);
    // The steps below count on five pages, numbered 0 to 4, in both panels.
    ASSERT_EQ(Pages(info, "pc_de")->count(), 5);
    ASSERT_EQ(Pages(info, "pc_en")->count(), 5);
    auto* weiter = info.findChild<QPushButton*>(u"weiter"_s);
    auto* zurueck = info.findChild<QPushButton*>(u"zurueck"_s);
    EXPECT_EQ(Shown(info), (QList<int>{0, 0}));
    // Four clicks lead from page 0 to page 4, so the fifth click below is the one that has to wrap
    // to 0.
    for (int page = 1; page <= 4; ++page) {
        weiter->click();
        EXPECT_EQ(Shown(info), (QList<int>{page, page}));
    }
    weiter->click();
    EXPECT_EQ(Shown(info), (QList<int>{0, 0})) << "next on the last page goes to the first";
    zurueck->click();
    EXPECT_EQ(Shown(info), (QList<int>{4, 4})) << "back on the first page goes to the last";
    // A tab chosen on one panel is chosen on the other too.
    Pages(info, "pc_en")->setCurrentIndex(2);
    EXPECT_EQ(Shown(info), (QList<int>{2, 2}));
}

TEST_F(TinfoTest, TheMenuItemsSelectPagesOneTwoFourAndFiveAndShowTheWindow) {
    Program program;
    Tinfo* info = program.MainWindow().findChild<Tinfo*>();
    ASSERT_TRUE(info);
    const HelpMenu& help = program.MainWindow().Help();
    // The page is an index from 0, so i1 leads to 0 and i2 to 1, but i3 to 3 and i4 to 4. The
    // order makes each item change the page, so none can pass because its page was already
    // showing.
    const std::pair<QAction*, int> items[] = {{help.i4, 4}, {help.i1, 0}, {help.i3, 3}, {help.i2, 1}};
    for (const auto& [item, page] : items) {
        // Hidden before each item, so that each one has to show the window itself.
        info->hide();
        item->trigger();
        EXPECT_TRUE(info->isVisible()) << item->objectName().toStdString();
        EXPECT_EQ(Shown(*info), (QList<int>{page, page})) << item->objectName().toStdString();
    }
    EXPECT_TRUE(info->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(TinfoTest, ThePanelOfTheLanguageShowsAndTheTextsSwitchBack) {
    Tinfo info(nullptr);
    auto* german = info.findChild<QWidget*>(u"pinfo_de"_s);
    auto* english = info.findChild<QWidget*>(u"pinfo_en"_s);
    // The last two entries are worked out from one panel each: a hidden German panel gives "en", a
    // hidden English panel gives "de". They agree only when exactly one panel is hidden. isHidden
    // is used because isVisible would be false for both while the window itself is not shown.
    const auto state = [&] {
        return QStringList{info.windowTitle(), info.findChild<QPushButton*>(u"zurueck"_s)->text(),
                           info.findChild<QPushButton*>(u"weiter"_s)->text(), german->isHidden() ? u"en"_s : u"de"_s,
                           english->isHidden() ? u"de"_s : u"en"_s};
    };
    const QStringList de{u"Hilfe und Info"_s, u"<< zurück"_s, u"weiter >>"_s, u"de"_s, u"de"_s};
    EXPECT_EQ(state(), de);
    Language::SetCode(u"en"_s);
    info.ShowLanguagePanel();
    EXPECT_EQ(state(), (QStringList{u"Help and Information"_s, u"<< back"_s, u"next >>"_s, u"en"_s, u"en"_s}));
    Language::SetCode(u"xx"_s);
    info.ShowLanguagePanel();
    EXPECT_EQ(state().last(), u"en"_s) << "other codes change nothing";
    Language::SetCode(u"de"_s);
    info.ShowLanguagePanel();
    EXPECT_EQ(state(), de);
    // The tabs keep the language of their panel: the English panel still says "Licence" although
    // German is set.
    EXPECT_EQ(Pages(info, "pc_de")->tabText(4), u"Lizenz"_s);
    EXPECT_EQ(Pages(info, "pc_en")->tabText(4), u"Licence"_s);
}

TEST_F(TinfoTest, TheHelpCoversEveryOptionPlaceholderAndShortcutInBothLanguages) {
    // These must occur in both help pages. The placeholders stand here under their German and
    // their English names, such as %titel% and %title%, so each page has to list both.
    const QStringList common{u"RegEx"_s, u"(?-i)"_s, u"%123%"_s, u"%album%"_s, u"%track%"_s, u"%genre%"_s, u"%tab%"_s,
                             u"%interpret%"_s, u"%artist%"_s, u"%titel%"_s, u"%title%"_s, u"%länge%"_s, u"%length%"_s,
                             u"%jahr%"_s, u"%year%"_s, u"%pfad%"_s, u"%path%"_s, u"%dateiname%"_s, u"%filename%"_s,
                             u"tunebarrow-cli"_s, u"F2"_s, u"F3"_s, u"F4"_s, u"F5"_s, u".qbl"_s, u"UTF-16"_s, u"UTF-7"_s, u"ANSI"_s,
                             u"Standard"_s};
    const QStringList german{u"Groß und Klein"_s, u"Exakter Begriff"_s, u"Inverse Suche"_s, u"Ganzes Wort"_s, u"UND-Suche"_s,
                             u"ODER-Suche"_s, u"Alle Spalten"_s, u"Keine Spalte"_s, u"Songs im selben Ordner.."_s,
                             u"Strg+L"_s, u"Strg+F"_s, u"Strg+N"_s, u"Strg+O"_s, u"Strg+S"_s, u"Strg+A"_s, u"Strg+C"_s,
                             u"Strg+V"_s, u"Strg+Q"_s, u"Strg+Entf"_s};
    const QStringList english{u"Lower and Upper"_s, u"Exact Term"_s, u"Inverse Search"_s, u"Whole Term"_s, u"AND-Relation"_s,
                              u"OR-Relation"_s, u"All Columns"_s, u"No Column"_s, u"Songs in same Folder.."_s,
                              u"Ctrl+L"_s, u"Ctrl+F"_s, u"Ctrl+N"_s, u"Ctrl+O"_s, u"Ctrl+S"_s, u"Ctrl+A"_s, u"Ctrl+C"_s,
                              u"Ctrl+V"_s, u"Ctrl+Q"_s, u"Ctrl+Del"_s};
    for (const bool inGerman : {true, false}) {
        QTextBrowser help;
        // The HTML is turned into plain text first, so tags and entities cannot hide a word from
        // the search. The language is passed to InfoPages directly, so the code set by the fixture
        // plays no part.
        help.setHtml(InfoPages(inGerman)[Tinfo::HelpPage].html);
        const QString text = help.toPlainText();
        for (const QString& word : common + (inGerman ? german : english)) {
            EXPECT_TRUE(text.contains(word)) << (inGerman ? "de: " : "en: ") << word.toStdString();
        }
    }
}

TEST_F(TinfoTest, TheAboutPageNamesTheVersionsAndNoPageLinksOutside) {
    for (const bool inGerman : {true, false}) {
        const auto pages = InfoPages(inGerman);
        const QString& about = pages[Tinfo::AboutPage].html;
        EXPECT_TRUE(about.contains(QStringLiteral(TUNEBARROW_VERSION)));
        // qVersion gives the version of the Qt library in use at run time, so the page has to name
        // that one.
        EXPECT_TRUE(about.contains(QString::fromLatin1(qVersion())));
        for (const char* library : {"GStreamer", "PCRE2", "libjpeg", "giflib"}) EXPECT_TRUE(about.contains(QString::fromLatin1(library)));
        for (const InfoPage& page : pages) {
            // The whole HTML is searched, so even an address written as plain text fails, not just
            // a link. "://" also covers schemes other than http.
            for (const char* outside : {"http", "www.", "://", "mailto:"}) {
                EXPECT_FALSE(page.html.contains(QString::fromLatin1(outside))) << page.caption.toStdString() << ": " << outside;
            }
        }
    }
}

TEST_F(TinfoTest, TheEncodingsLinkOpensTheHelpPage) {
    Tinfo info(nullptr);
    // Starts on another page, so that page 0 below must come from ShowEncodingsHelp.
    info.ShowPage(Tinfo::LicencePage);
    info.ShowEncodingsHelp();
    EXPECT_EQ(Shown(info), (QList<int>{0, 0}));
    EXPECT_TRUE(info.isVisible());
}

}  // namespace
