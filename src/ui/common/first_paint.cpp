/*
 * Queues commands until an event filter sees the widget's first paint event, then runs them from
 * the event loop in the order they came.
 */
#include "ui/common/first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

FirstPaint::FirstPaint(QWidget& widget) : QObject(&widget), widget_(widget) { widget_.installEventFilter(this); }

void FirstPaint::Then(std::function<void()> command) {
    if (painted_ || !widget_.isVisible()) {
        command();
        return;
    }
    waiting_.push_back(std::move(command));
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &widget_ && event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        widget_.removeEventFilter(this);
        // After this paint has reached the screen.
        QTimer::singleShot(0, this, [this] {
            // The queue is moved out first, so whatever the commands captured is released once the
            // loop is done.
            for (const std::function<void()>& command : std::exchange(waiting_, {})) command();
        });
    }
    return QObject::eventFilter(watched, event);
}
