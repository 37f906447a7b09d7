#include "ui/common/window_showing.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

void MoveToTheMiddle(QWidget& window) {
    QRect frame = window.frameGeometry();
    frame.moveCenter(window.screen()->availableGeometry().center());
    window.move(frame.topLeft());
}

}  // namespace

void ShowCentred(QWidget& window) {
    const bool wasHidden = !window.isVisible();
    // Placed before it appears, so it asks the window manager for that
    // place: a move that comes after may reach the manager only once it has
    // placed the window by its own rules.
    if (wasHidden) {
        // With the size its layout gives it when shown.
        if (QLayout* layout = window.layout()) layout->activate();
        MoveToTheMiddle(window);
    }
    window.show();
    // Again once shown, when the frame around it may be known.
    if (wasHidden) MoveToTheMiddle(window);
    window.raise();
    window.activateWindow();
}

QRect OnAvailableScreen(const QRect& stored, const QMargins& frame) {
    const QScreen* screen = QGuiApplication::screenAt(stored.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return stored;
    const QRect available = screen->availableGeometry() - frame;
    QRect placed = stored;
    placed.setWidth(std::min(stored.width(), available.width()));
    placed.setHeight(std::min(stored.height(), available.height()));
    placed.moveLeft(std::clamp(placed.left(), available.left(), available.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), available.top(), available.bottom() + 1 - placed.height()));
    return placed;
}

QMargins FrameMargins(const QWidget& window) {
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(), outer.bottom() - inner.bottom()};
}
