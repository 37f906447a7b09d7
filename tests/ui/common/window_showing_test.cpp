/*
 * Checks where OnAvailableScreen puts a stored window rectangle, as a table of cases run through
 * one loop. The stored and expected rectangles are derived from the primary screen's available
 * geometry instead of fixed coordinates.
 */
#include "ui/common/window_showing.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

// A stored place against the primary screen, without and with a window
// manager's frame (a 30-px title bar and 4-px borders).
TEST(OnAvailableScreen, TheWindowAndItsFrameFitTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QMargins frame(4, 30, 4, 4);
    const struct {
        const char* what;
        QRect stored;
        QMargins frame;
        // Where the window itself should land, frame not counted. Too tall with its frame gives a
        // height of screen.height() - 34: 30 px of title bar above and 4 px of border below.
        // QRect::right() is left + width - 1, so the rows moved to the bottom right add 1 before
        // taking off 300 and 200.
        QRect placed;
    } cases[] = {
        {"fits", QRect(screen.left() + 40, screen.top() + 50, 300, 200), {}, QRect(screen.left() + 40, screen.top() + 50, 300, 200)},
        {"fits with its frame", QRect(screen.left() + 40, screen.top() + 50, 300, 200), frame, QRect(screen.left() + 40, screen.top() + 50, 300, 200)},
        {"off to the bottom right", QRect(screen.right() + 900, screen.bottom() + 700, 300, 200), {},
         QRect(screen.right() + 1 - 300, screen.bottom() + 1 - 200, 300, 200)},
        {"too tall", QRect(screen.left(), screen.top(), 300, 99999), {}, QRect(screen.left(), screen.top(), 300, screen.height())},
        {"too tall with its frame: the title bar stays on the screen", QRect(screen.left(), screen.top(), 300, 99999), frame,
         QRect(screen.left() + 4, screen.top() + 30, 300, screen.height() - 34)},
        {"above the screen with its frame", QRect(screen.left() + 10, screen.top() - 500, 300, 200), frame,
         QRect(screen.left() + 10, screen.top() + 30, 300, 200)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OnAvailableScreen(c.stored, c.frame), c.placed) << c.what;
    }
}

}  // namespace
