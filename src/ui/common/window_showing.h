#pragma once

class QRect;
class QWidget;

// Shows `window` in front with the focus; one that was hidden opens in the
// middle of its screen.
void ShowCentred(QWidget& window);

// A window's place `stored` (from the settings file, perhaps saved on a
// larger screen or edited by hand) as it fits the available part of the
// screen it opens on: no larger, and moved inside. A place that fits stays
// as it is.
QRect OnAvailableScreen(const QRect& stored);
