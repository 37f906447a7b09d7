/*
 * Turns a click on a column header into a job: the column sort creates it, the runner runs it, and
 * the list state from before goes to the undo.
 */
#include "ui/main/header_sort.h"

#include "library/column_sort.h"
#include "library/store_job.h"
#include "ui/common/store_job_runner.h"
#include "ui/main/list_undo.h"

#include <QHeaderView>
#include <QTableView>

HeaderSort::HeaderSort(TColumnSort& columnSort, SongStore& store, QTableView& lv, StoreJobRunner& jobs, ListUndo& undo)
    : QObject(&lv), columnSort_(columnSort), store_(store), lv_(lv), jobs_(jobs), undo_(undo) {
    QHeaderView& header = *lv.horizontalHeader();
    // Without clickable sections the header would emit no sectionClicked.
    header.setSectionsClickable(true);
    jobs_.Guard(header);
    connect(&header, &QHeaderView::sectionClicked, this, &HeaderSort::ColumnClick);
}

void HeaderSort::ColumnClick(int column) {
    std::unique_ptr<StoreJob> sort =
        columnSort_.HeaderClick(store_, column, lv_.model()->rowCount(), [this](SongStore::ListState before) { undo_.Sorted(std::move(before)); });
    // HeaderClick may give no job, and then nothing runs.
    if (sort) jobs_.Run(std::move(sort));
}
