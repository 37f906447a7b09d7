#include "ui/main/list_drops.h"

#include "system/file_clipboard.h"
#include "ui/main/add_paths_run.h"
#include "ui/common/store_job_runner.h"

#include <QAbstractItemView>
#include <QDropEvent>
#include <QMimeData>

ListDrops::ListDrops(SongStore& store, QAbstractItemView& lv, StoreJobRunner& jobs, QWidget& window)
    : QObject(&lv), store_(store), lv_(lv), jobs_(jobs), window_(window) {
    lv.viewport()->setAcceptDrops(true);
    lv.viewport()->installEventFilter(this);
}

// The view's own handling would refuse what its model does not offer, so
// the drop events stop here.
bool ListDrops::eventFilter(QObject*, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const QMimeData* data = drop->mimeData();
    if (!data || !data->hasUrls() || jobs_.Busy()) {
        drop->ignore();
        return true;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    // The names are read once, when they are dropped; no local file, nothing to add.
    if (type == QEvent::Drop) {
        const QStringList paths = FileClipboard::PathsOf(*data);
        if (!paths.isEmpty()) RunAddPaths(jobs_, store_, lv_, window_, paths, AddedPaths::Dropped);
    }
    return true;
}
