#include "ui/main/list_drag.h"

#include "library/song_store.h"
#include "text/file_status.h"
#include "text/file_uri.h"
#include "text/path_names.h"
#include "ui/main/song_list_view.h"

#include <QCoreApplication>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>

#include <cstdlib>

ListDrag::ListDrag(SongStore& store, SongListView& lv, DragRun startDrag)
    : QObject(&lv), store_(store), lv_(lv), startDrag_(std::move(startDrag)) {
    lv.viewport()->installEventFilter(this);
}

void ListDrag::RunQDrag(QWidget& source, QMimeData* data) {
    // On X the target asks for the data after exec() returns, so the drag
    // and its data must outlive this call; Qt deletes them once the drop
    // is done with (the parent only if Qt never does).
    auto* drag = new QDrag(&source);
    drag->setMimeData(data);
    // The right button cancels the drag, as Escape does.
    QTimer rightButton;
    connect(&rightButton, &QTimer::timeout, [] {
        if (QGuiApplication::mouseButtons() & Qt::RightButton) QDrag::cancel();
    });
    rightButton.start(20);
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

QStringList ListDrag::DraggedFiles() const {
    QStringList files;
    const SongRows shown = store_.ShownList();
    for (const RowRange& range : JoinedRanges(lv_.SelectedRanges(), static_cast<int>(shown.size()))) {
        for (int row = range.first; row <= range.last; ++row) {
            // A name still relative after DateiFinden is checked where the check looks: in the working folder.
            const QString file = PathNames::MakeAbsolute(store_.DateiFinden(shown[row][path]));
            if (FileStatus::IsFile(file)) files << file;
        }
    }
    return files;
}

bool ListDrag::eventFilter(QObject*, QEvent* event) {
    if (ending_) return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) return false;
    const auto& mouse = *static_cast<QMouseEvent*>(event);
    const QPoint at = mouse.position().toPoint();
    if (type == QEvent::MouseButtonPress) {
        // Only a press on a row may begin a drag; one beside the rows selects as the view does.
        press_ = mouse.button() == Qt::LeftButton && lv_.indexAt(at).isValid() ? Press::Held : Press::None;
        pressedAt_ = at;
        return false;
    }
    if (type == QEvent::MouseButtonRelease) {
        const bool ended = press_ == Press::Ended;
        if (mouse.button() == Qt::LeftButton) press_ = Press::None;
        return ended;
    }
    if (!(mouse.buttons() & Qt::LeftButton)) {
        press_ = Press::None;
        return false;
    }
    if (press_ == Press::Ended) return true;
    if (press_ != Press::Held) return false;
    // Short of the distance the pointer moves no selection, as the view
    // would (it drags a selection from the pressed row).
    const QPoint moved = at - pressedAt_;
    if (std::abs(moved.x()) < Distance && std::abs(moved.y()) < Distance) return true;
    // Decided once per press, when the pointer first gets this far.
    if (lv_.FirstSelectedRow() < 0) {
        press_ = Press::None;
        return false;
    }
    const QStringList files = DraggedFiles();
    EndPress(mouse);
    press_ = Press::Ended;
    if (!files.isEmpty()) {
        auto* data = new QMimeData;
        data->setData(QStringLiteral("text/uri-list"), FileUri::UriList(files));
        startDrag_(*lv_.viewport(), data);
    }
    return true;
}

// The view takes the release as if the button came up where it went down;
// with Ctrl, so that the release changes no selection (without, a press on
// a selected row ends in selecting that row alone). The real release later
// goes no further than this filter.
void ListDrag::EndPress(const QMouseEvent& move) {
    const QPointF at(pressedAt_);
    QMouseEvent release(QEvent::MouseButtonRelease, at, lv_.viewport()->mapToGlobal(at), Qt::LeftButton, move.buttons() & ~Qt::LeftButton,
                        Qt::ControlModifier, move.pointingDevice());
    ending_ = true;
    QCoreApplication::sendEvent(lv_.viewport(), &release);
    ending_ = false;
}
