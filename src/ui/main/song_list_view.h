#pragma once

#include "library/row_ranges.h"

#include <QTableView>

// The playlist view `lv`: whole rows, several selectable, fixed row heights,
// no editing. Enter and Return play the selected row as a double click does;
// Home and End go to the first and the last row.
class SongListView : public QTableView {
    Q_OBJECT
public:
    explicit SongListView(QWidget* parent = nullptr);

    // The selection as the ranges it is made of, never row by row: with a
    // million rows selected this stays one range.
    RowRanges SelectedRanges() const;
    // The first selected row, -1 for none.
    int FirstSelectedRow() const;

    // The column header gets a selection of its own, so drawing it never
    // asks the rows' selection whether a whole column is selected (a pass
    // over every row: 0.1 to 0.2 s with a million rows selected).
    void setSelectionModel(QItemSelectionModel* selectionModel) override;

Q_SIGNALS:
    // Enter or Return with the list focused.
    void EnterPressed();
    // A double click with the left button anywhere in the list, on a row or not.
    void DoubleClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
};
