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

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
