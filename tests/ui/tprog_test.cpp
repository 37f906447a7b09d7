/*
 * Tests the main window by itself, with no Program around it, reading the table through its model
 * and the status line through its label. Files reach the table through HandleCommandLine; headers
 * and widths are compared for a window built under each language; a tag error is read from the
 * modal box it opens. The language is process-wide, so the first two tests set it before they
 * build a window, and the second puts English back at its end.
 */
#include "support/temp_tree.h"
#include "tags/tag_errors.h"
#include "text/language.h"
#include "ui/tprog.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTableView>
#include <QTimer>
#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Row and column count from 0, so row 0 shows the number 1. Reading the model makes the result
// independent of scrolling and column width.
QString Cell(QTableView* lv, int row, int column) {
    return lv->model()->data(lv->model()->index(row, column)).toString();
}

TEST(Tprog, ShowsTheCommandLineFilesInTheListViewAndTheirCountInTheStatusLine) {
    Language::SetCode(QStringLiteral("en"));
    TempTree tree;
    tree.Write(QStringLiteral("folder/Sub/Band - Deep.mp3"));
    tree.Write(QStringLiteral("folder/Band - Top.wav"));
    const QString song = tree.Write(QStringLiteral("Artist - Title.wav"));

    Tprog prog;
    prog.show();
    auto* lv = prog.findChild<QTableView*>(QStringLiteral("lv"));
    auto* status = prog.findChild<QLabel*>(QStringLiteral("status"));
    ASSERT_TRUE(lv && status);
    EXPECT_EQ(status->text(), u"No Files Loaded");

    // Relative arguments are taken against the working directory.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(tree.Path());
    prog.HandleCommandLine({QStringLiteral("Artist - Title.wav"), QStringLiteral("folder"), QStringLiteral("nothing")});
    // Put back before the assertions, since a failing ASSERT returns at once and would leave the
    // process in a folder that the tree removes.
    QDir::setCurrent(previous);

    // The file gives one row, the folder two and the missing name none. Within the folder the
    // sub-folder's 'Deep' comes before 'Top'.
    ASSERT_EQ(lv->model()->rowCount(), 3);
    EXPECT_EQ(Cell(lv, 0, 0), u"1");
    EXPECT_EQ(Cell(lv, 0, 1), u"Artist");
    EXPECT_EQ(Cell(lv, 0, 2), u"Title");
    EXPECT_EQ(Cell(lv, 0, 3), u"0:00");
    // The argument was relative, but the row holds the absolute path.
    EXPECT_EQ(Cell(lv, 0, 8), song);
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
        Language::SetCode(QString::fromUtf8(code));
        // Built after SetCode, so the captions checked are those a new window takes from the
        // current code.
        Tprog prog;
        auto* lv = prog.findChild<QTableView*>(QStringLiteral("lv"));
        ASSERT_EQ(lv->model()->columnCount(), 9);
        for (int column = 0; column < 9; ++column) {
            EXPECT_EQ(lv->model()->headerData(column, Qt::Horizontal).toString(), captions[column]);
            EXPECT_EQ(lv->columnWidth(column), widths[column]);
        }
        // The mask drops the vertical bits, which would otherwise make the comparison with a
        // purely horizontal flag fail.
        const auto alignment = [&](int column) {
            return lv->model()->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() &
                   Qt::AlignHorizontal_Mask;
        };
        EXPECT_EQ(alignment(3), Qt::AlignRight);
        EXPECT_EQ(alignment(5), Qt::AlignRight);
        EXPECT_EQ(alignment(1), Qt::AlignLeft);
        EXPECT_EQ(prog.findChild<QLabel*>(QStringLiteral("status"))->text(),
                  code == std::string("de") ? u"Keine Dateien geladen" : u"No Files Loaded");
    }
    Language::SetCode(QStringLiteral("en"));
}

}  // namespace

namespace {

TEST(Tprog, ShowsUnexpectedTagErrorsInAMessageBoxCaptionedError) {
    Tprog prog;
    prog.show();
    QString caption;
    QString text;
    // The box is modal: read and close it from the event loop it runs.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                caption = box->windowTitle();
                text = box->text();
                box->accept();
            }
        }
    });
    // Blocks until the timer above has closed the box, so the strings captured by reference are
    // filled when it returns.
    TagErrors::Report(QStringLiteral("/music/a.mp3: Input/output error"));
    EXPECT_EQ(caption, u"Error");
    EXPECT_EQ(text, u"/music/a.mp3: Input/output error");
}

}  // namespace
