#pragma once

class QWidget;

// Shows `window` in front with the focus; one that was hidden opens in the
// middle of its screen.
void ShowCentred(QWidget& window);
