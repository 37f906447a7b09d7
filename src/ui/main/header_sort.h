#pragma once

#include <QObject>

class ListUndo;
class QTableView;
class SongStore;
class StoreJobRunner;
class TColumnSort;

// A click on a column header of the list sorts the shown list by that
// column through the column sort (TColumnSort::HeaderClick): on a worker
// thread, with its progress shown when it takes long, and the header
// disabled meanwhile. The sort resets the view's count, so no row stays
// selected; CurrentIndex is left as it was. The sort can be taken back.
class HeaderSort : public QObject {
    Q_OBJECT
public:
    HeaderSort(TColumnSort& columnSort, SongStore& store, QTableView& lv, StoreJobRunner& jobs, ListUndo& undo);

private:
    void ColumnClick(int column);

    TColumnSort& columnSort_;
    SongStore& store_;
    QTableView& lv_;
    StoreJobRunner& jobs_;
    ListUndo& undo_;
};
