#pragma once

#include <QObject>
#include <QPoint>
#include <QStringList>

#include <functional>

class QMimeData;
class QMouseEvent;
class QWidget;
class SongListView;
class SongStore;

// Dragging the selected rows out of the list as files. The left button
// goes down on a row and the pointer moves: until it is 5 pixels or more
// away from there (horizontally or vertically) the selection stays as it
// is; then, with a row selected, the list's own handling of the button ends
// as if it had been released, and the files of the selected rows
// (DateiFinden, in row order, those that exist) are dragged as
// text/uri-list, for a copy only; Escape or the right button cancels it.
// Without such a file there is no drag.
class ListDrag : public QObject {
    Q_OBJECT
public:
    // Runs the drag of `data`, which it takes over, from `source` until it
    // is dropped or cancelled.
    using DragRun = std::function<void(QWidget& source, QMimeData* data)>;

    // Tests give their own `startDrag`.
    ListDrag(SongStore& store, SongListView& lv, DragRun startDrag = &RunQDrag);

    // The files a drag takes now; empty without a selection.
    QStringList DraggedFiles() const;

    // The drag of a QDrag, ended by Escape or the right button.
    static void RunQDrag(QWidget& source, QMimeData* data);

    static constexpr int Distance = 5;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EndPress(const QMouseEvent& move);

    enum class Press {
        None,   // no press of the left button on a row
        Held,   // held since it went down at pressedAt_
        Ended,  // ended for a drag, or for none: the real release stops here
    };

    SongStore& store_;
    SongListView& lv_;
    const DragRun startDrag_;
    QPoint pressedAt_;
    Press press_ = Press::None;
    bool ending_ = false;
};
