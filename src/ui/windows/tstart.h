#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// The splash window: the program's picture on a borderless window that
// stays on top. Its timer brings up the main window and then takes the
// splash away; a click does both at once.
class Tstart : public QWidget {
    Q_OBJECT
public:
    Tstart();

    // Shows Image2, the English start line, for "en" and hides it for "de".
    void startsprache();
    // The hidden label `spr` shows the current language code.
    void MirrorLanguageCode();

    // A tick of Timer1: from the 8th on the main window is wanted, at the
    // 11th the splash goes away.
    void Timer1Timer();

    int Ticks = 0;  // ticks of Timer1 since the splash was shown

Q_SIGNALS:
    // The main window is to be shown.
    void MainWindowWanted();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* Image1 = nullptr;  // the splash picture
    QLabel* Image2 = nullptr;  // the English start line over it
    QLabel* spr = nullptr;     // the language code, never shown
    QTimer* Timer1 = nullptr;  // every 350 ms while the splash is up
};
