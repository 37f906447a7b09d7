#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

// Runs commands once a widget has been painted for the first time, so a
// window is on screen and drawn before long work starts. Watch it from the
// widget's creation; a command for a widget that is painted already, or not
// shown at all, runs at once.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget& widget);

    void Then(std::function<void()> command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& widget_;
    bool painted_ = false;
    std::vector<std::function<void()>> waiting_;
};
