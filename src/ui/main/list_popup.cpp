/*
 * Adds file items, quick searches and a delete item to a popup menu it is handed, and opens that
 * menu over a list that has a selection. Only p3 is answered here, by a signal carrying the row as
 * it is at the click; the other file items and p4 are just created and exposed as pointers.
 */
#include "ui/main/list_popup.h"

#include "ui/common/language_text.h"
#include "ui/common/menu_item.h"
#include "ui/main/quick_search.h"

#include <QAbstractItemView>
#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>

ListPopup::ListPopup(QMenu& popup, QAbstractItemView& lv, QuickSearchItems& quickSearch, std::function<int()> selectedRow)
    : QObject(&popup) {
    popup.addSeparator();
    p3 = AddMenuItem(popup, "p3");
    p6 = AddMenuItem(popup, "p6");
    popup.addSeparator();
    p_copyfile = AddMenuItem(popup, "p_copyfile", QKeySequence(Qt::CTRL | Qt::Key_C));
    p5 = AddMenuItem(popup, "p5", QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Copies selectedRow, so this must stay ahead of the std::move below; after it the function
    // could be empty and the click would throw.
    connect(p3, &QAction::triggered, this, [this, selectedRow] { Q_EMIT p3Click(selectedRow()); });
    popup.addSeparator();
    quickSearch.AddListItems(popup, std::move(selectedRow));
    popup.addSeparator();
    p4 = AddMenuItem(popup, "p4", QKeySequence(Qt::Key_Delete));

    // Ctrl+Q is no item of the menu bar; a hidden popup's shortcuts do not
    // work, the list's do while the window is active.
    lv.addAction(p5);
    lv.setContextMenuPolicy(Qt::CustomContextMenu);
    // The view gives the point in viewport coordinates, so the viewport maps it to the screen.
    // With popup as context, the connection ends when the menu is destroyed.
    connect(&lv, &QWidget::customContextMenuRequested, &popup, [&lv, &popup](const QPoint& point) {
        if (lv.selectionModel()->hasSelection()) popup.popup(lv.viewport()->mapToGlobal(point));
    });
}

void ListPopup::sprache(bool german) {
    p3->setText(LanguageText(german, "Informationen über Datei anzeigen", "Show File Information"));
    p6->setText(LanguageText(german, "Datei Eigenschaften", "Properties"));
    p_copyfile->setText(LanguageText(german, "Datei(en) in die Zwischenablage kopieren", "Copy File(s) to Clipboard"));
    p5->setText(LanguageText(german, "Übergeordneten Ordner öffnen", "Open File Folder"));
    p4->setText(LanguageText(german, "Song aus Playlist löschen", "Delete Song from Playlist"));
}
