/*
 * Builds a whole Program for each test and checks its main window from outside, finding the
 * widgets by object name and reading the table through its model. Files reach the window through
 * HandleCommandLine: song files and folders are in the list when the call returns, while a
 * playlist is read later by a store job that has to be waited for. The language is shared by the
 * whole process, so the tests set it before they look at texts and leave it on English.
 */
#include "support/temp_tree.h"
#include "text/language.h"
#include "ui/common/store_job_runner.h"
#include "ui/main/tprog.h"
#include "ui/program.h"

#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

QString Cell(QTableView* lv, int row, int column) {
    return lv->model()->data(lv->model()->index(row, column)).toString();
}

// Counts the paints of the widget it watches.
class PaintCount : public QObject {
public:
    int paints = 0;

protected:
    // Returning false passes the event on, so the widget still paints while it is being watched.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST(Tprog, ACommandLinePlaylistIsReadInTheBackgroundOnceTheWindowIsPainted) {
    Language::SetCode(QStringLiteral("en"));
    TempTree tree;
    // The literal is split after the byte order mark because a hex escape takes in every hex digit
    // that follows: unsplit, the A of the first field would become part of the last escape.
    const QString list = tree.Write(QStringLiteral("l.qbl"), "\xEF\xBB\xBF" "A|a|1:00|||||a.mp3\r\n");
    Program program;
    Tprog& prog = program.MainWindow();
    auto* lv = prog.findChild<QTableView*>(QStringLiteral("lv"));
    PaintCount count;
    // A scroll area such as the table paints on its viewport, so the filter has to sit there and
    // not on lv itself.
    lv->viewport()->installEventFilter(&count);
    // Stays at -1 if no job ever starts, which fails the check for more than 0 paints below.
    int paintsBeforeTheRead = -1;
    // Takes the count at the moment the runner turns busy; paints that come during or after the
    // read do not change it.
    QObject::connect(&prog.StoreJobs(), &StoreJobRunner::BusyChanged, [&](bool busy) {
        if (busy) paintsBeforeTheRead = count.paints;
    });
    prog.show();
    prog.HandleCommandLine({list});
    EXPECT_FALSE(prog.StoreJobs().Busy()) << "nothing is read before the window is painted";
    // The read has not begun here, so the wait has to cover its start as well as its end.
    prog.StoreJobs().WaitUntilIdle();
    EXPECT_GT(paintsBeforeTheRead, 0);
    EXPECT_EQ(program.Store().SongList.size(), 1u);
    EXPECT_EQ(lv->model()->rowCount(), 1);
    // The list has the keyboard focus from the start.
    EXPECT_EQ(prog.focusWidget(), lv);
}

TEST(Tprog, ShowsTheCommandLineFilesInTheListViewAndTheirCountInTheStatusLine) {
    Language::SetCode(QStringLiteral("en"));
    TempTree tree;
    tree.Write(QStringLiteral("folder/Sub/Band - Deep.mp3"));
    tree.Write(QStringLiteral("folder/Band - Top.wav"));
    const QString song = tree.Write(QStringLiteral("Artist - Title.wav"));

    Program program;
    Tprog& prog = program.MainWindow();
    prog.show();
    auto* lv = prog.findChild<QTableView*>(QStringLiteral("lv"));
    auto* status = prog.findChild<QLabel*>(QStringLiteral("status"));
    ASSERT_TRUE(lv && status);
    EXPECT_EQ(status->text(), u"No Files Loaded");

    // Relative arguments are taken against the working directory.
    const QString previous = QDir::currentPath();
    // The working directory belongs to the whole process, so it is put back right after the call,
    // before a failed ASSERT could leave the test.
    QDir::setCurrent(tree.Path());
    prog.HandleCommandLine({QStringLiteral("Artist - Title.wav"), QStringLiteral("folder"), QStringLiteral("nothing")});
    QDir::setCurrent(previous);

    // One row comes from the file and two from the folder; the argument that names nothing on disk
    // adds no row.
    ASSERT_EQ(lv->model()->rowCount(), 3);
    EXPECT_EQ(Cell(lv, 0, 0), u"1");
    EXPECT_EQ(Cell(lv, 0, 1), u"Artist");
    EXPECT_EQ(Cell(lv, 0, 2), u"Title");
    EXPECT_EQ(Cell(lv, 0, 3), u"0:00");
    EXPECT_EQ(Cell(lv, 0, 8), song);
    // Within the folder the file in Sub comes before the one at the top, so Deep is row 1 and Top
    // row 2.
    EXPECT_EQ(Cell(lv, 1, 2), u"Deep");
    EXPECT_EQ(Cell(lv, 2, 0), u"3");
    EXPECT_EQ(Cell(lv, 2, 2), u"Top");
    EXPECT_EQ(status->text(), u"3 Files Loaded ()");
}

TEST(Tprog, ColumnsCarryTheirCaptionsAndWidthsInTheCurrentLanguage) {
    const QStringList english = {"Number", "Artist", "Title", "Length", "Album", "Track", "Year", "Genre", "File"};
    const QStringList german = {"Nummer", "Interpret", "Titel", "Länge", "Album", "Track", "Jahr", "Genre", "Dateipfad"};
    const int widths[] = {65, 130, 160, 50, 145, 45, 50, 70, 125};
    for (const auto& [code, captions] : {std::pair{"en", english}, std::pair{"de", german}}) {
        // Set before the Program is made, so this checks the captions a window is built with, not
        // a later switch.
        Language::SetCode(QString::fromUtf8(code));
        Program program;
        Tprog& prog = program.MainWindow();
        auto* lv = prog.findChild<QTableView*>(QStringLiteral("lv"));
        ASSERT_EQ(lv->model()->columnCount(), 9);
        for (int column = 0; column < 9; ++column) {
            EXPECT_EQ(lv->model()->headerData(column, Qt::Horizontal).toString(), captions[column]);
            EXPECT_EQ(lv->columnWidth(column), widths[column]);
        }
        // The role also carries a vertical part. Masking it off lets right-aligned and vertically
        // centred compare equal to AlignRight.
        const auto alignment = [&](int column) {
            return lv->model()->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() &
                   Qt::AlignHorizontal_Mask;
        };
        // Columns 3 and 5 are Length and Track, which stand to the right, while Artist in column 1
        // stands to the left.
        EXPECT_EQ(alignment(3), Qt::AlignRight);
        EXPECT_EQ(alignment(5), Qt::AlignRight);
        EXPECT_EQ(alignment(1), Qt::AlignLeft);
        EXPECT_EQ(prog.findChild<QLabel*>(QStringLiteral("status"))->text(),
                  code == std::string("de") ? u"Keine Dateien geladen" : u"No Files Loaded");
    }
    Language::SetCode(QStringLiteral("en"));
}

TEST(Tprog, TheMenuBarHoldsItsMenusInOrderAndBeendenClosesTheWindow) {
    // The object name stays the same in both languages; the two titles are what SetLanguage has to
    // swap.
    struct Menu {
        const char* name;
        const char* german;
        const char* english;
    };
    const Menu menus[] = {{"mdatei", "Datei", "File"},
                          {"mwiedergabe", "Wiedergabe", "Play"},
                          {"mp0", "Playlist", "Playlist"},
                          {"Suche1", "Suche", "Search"},
                          {"Einstellungen1", "Einstellungen", "Settings"},
                          {"Info1", "Hilfe und Info", "Help and Information"}};
    // One Program serves both languages, so the menus must be retitled in place.
    Program program;
    Tprog& prog = program.MainWindow();
    for (const char* code : {"de", "en"}) {
        // Turned into a std::string because two char pointers would compare by address.
        const bool german = code == std::string("de");
        program.SetLanguage(QString::fromLatin1(code));
        const QList<QAction*> bar = prog.menuBar()->actions();
        // An ASSERT, since the loop below indexes bar by the size of menus.
        ASSERT_EQ(bar.size(), static_cast<qsizetype>(std::size(menus)));
        for (size_t i = 0; i < std::size(menus); ++i) {
            ASSERT_TRUE(bar[i]->menu()) << i;
            EXPECT_EQ(bar[i]->menu()->objectName(), QString::fromLatin1(menus[i].name));
            EXPECT_EQ(bar[i]->menu()->title(), QString::fromUtf8(german ? menus[i].german : menus[i].english));
        }
        auto* mclose = prog.findChild<QAction*>(QStringLiteral("mclose"));
        ASSERT_TRUE(mclose);
        // Close has to remain the last entry of the first menu in both languages.
        EXPECT_EQ(bar[0]->menu()->actions().last(), mclose);
        EXPECT_EQ(mclose->text(), german ? u"Beenden" : u"Close");
    }
    prog.show();
    ASSERT_TRUE(prog.isVisible());
    prog.findChild<QAction*>(QStringLiteral("mclose"))->trigger();
    EXPECT_FALSE(prog.isVisible());
    Language::SetCode(QStringLiteral("en"));
}

}  // namespace
