#include "ui/common/window_showing.h"

#include <QScreen>
#include <QWidget>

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
