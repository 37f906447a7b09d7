#include "ui/common/window_showing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void ShowCentred(QWidget& window) {
    const bool wasHidden = !window.isVisible();
    window.show();
    // Centred once shown, when the frame around it is known.
    if (wasHidden) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(window.screen()->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.raise();
    window.activateWindow();
}

QRect OnAvailableScreen(const QRect& stored) {
    const QScreen* screen = QGuiApplication::screenAt(stored.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return stored;
    const QRect available = screen->availableGeometry();
    QRect placed = stored;
    placed.setWidth(std::min(stored.width(), available.width()));
    placed.setHeight(std::min(stored.height(), available.height()));
    placed.moveLeft(std::clamp(placed.left(), available.left(), available.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), available.top(), available.bottom() + 1 - placed.height()));
    return placed;
}
