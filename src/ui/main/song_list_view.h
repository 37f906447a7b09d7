#pragma once

#include <QTableView>

// The playlist view `lv`: whole rows, several selectable, fixed row heights,
// no editing. Enter and Return play the selected row as a double click does.
class SongListView : public QTableView {
    Q_OBJECT
public:
    explicit SongListView(QWidget* parent = nullptr);

    // The first selected row, -1 for none.
    int FirstSelectedRow() const;

Q_SIGNALS:
    // Enter or Return with the list focused.
    void EnterPressed();
    // A double click with the left button anywhere in the list, on a row or not.
    void DoubleClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
