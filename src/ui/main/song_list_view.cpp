/*
 * Sets up the playlist table and turns Enter, Return and left double clicks into signals, leaving
 * it to the listeners what is played. Selected rows are read from the selection model as ranges,
 * and the first-row query is built on those same ranges.
 */
#include "ui/main/song_list_view.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

SongListView::SongListView(QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("lv"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    verticalHeader()->hide();
    // Fixed row heights keep drawing independent of the list's length.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
}

void SongListView::setSelectionModel(QItemSelectionModel* selectionModel) {
    // The base call hands the rows' selection model to both headers, so the column header's own
    // one must be set after it.
    QTableView::setSelectionModel(selectionModel);
    horizontalHeader()->setSelectionModel(new QItemSelectionModel(model(), horizontalHeader()));
}

RowRanges SongListView::SelectedRanges() const {
    RowRanges ranges;
    if (!selectionModel()) return ranges;
    // Both ends are inclusive: rows 3 to 7 selected in one go give {3, 7}.
    for (const QItemSelectionRange& range : selectionModel()->selection()) ranges.push_back({range.top(), range.bottom()});
    return ranges;
}

int SongListView::FirstSelectedRow() const { return FirstRowOf(SelectedRanges()); }

void SongListView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Q_EMIT EnterPressed();
        return;
    }
    QTableView::keyPressEvent(event);
}

void SongListView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The table finishes its own handling before listeners hear of the double click.
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) Q_EMIT DoubleClicked();
}

QModelIndex SongListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    // Without Ctrl, the table would move between the columns of the row.
    if ((cursorAction == MoveHome || cursorAction == MoveEnd) && model() && model()->rowCount() > 0) {
        // The cursor keeps its column: with 500 rows, End from column 2 goes to row 499, column 2.
        const int column = currentIndex().isValid() ? currentIndex().column() : 0;
        return model()->index(cursorAction == MoveHome ? 0 : model()->rowCount() - 1, column);
    }
    return QTableView::moveCursor(cursorAction, modifiers);
}
