#pragma once

#include <QMargins>

class QRect;
class QWidget;

// Shows `window` in front with the focus; one that was hidden opens in the
// middle of its screen.
void ShowCentred(QWidget& window);

// A window's place `stored` (from the settings file, perhaps saved on a
// larger screen or edited by hand) as it fits the available part of the
// screen it opens on: no larger, and moved inside, with the window manager's
// `frame` around it (so the title bar stays on the screen too). A place that
// fits stays as it is.
QRect OnAvailableScreen(const QRect& stored, const QMargins& frame = {});
// What the window manager draws around a shown window; none before.
QMargins FrameMargins(const QWidget& window);
