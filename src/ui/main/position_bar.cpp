/*
 * Replaces the slider's page step on a channel click by a jump to the clicked place. The press
 * handler measures thumb and channel through the current style, and ChannelClickPosition turns the
 * pixel into a value, which setValue announces through valueChanged.
 */
#include "ui/main/position_bar.h"

#include "playback/rounding.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

PositionBar::PositionBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setObjectName(QStringLiteral("stelle"));
    setRange(0, 1000);
    setTickInterval(50);
    setTickPosition(QSlider::TicksBelow);
    setPageStep(50);
}

// The thumb's centre can travel only from half a thumb after the start to half a thumb before the
// end, so the click is measured on that stretch. For a channel from 0 to 210 and a thumb of 10 it
// runs from 5 to 205: a click at 55 gives 50 * 1000 / 200 = 250, and one at 2 gives -15, clamped
// to 0. A channel with no room for travel answers 0, which also avoids a division by zero.
int PositionBar::ChannelClickPosition(int click, int channelStart, int channelEnd, int thumbLength) {
    const int half = thumbLength / 2;
    const int left = channelStart + half;
    const int right = channelEnd - half;
    if (right <= left) return 0;
    const int64_t position = RoundedQuotient(static_cast<int64_t>(click - left) * 1000, right - left);
    return static_cast<int>(std::clamp<int64_t>(position, 0, 1000));
}

void PositionBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QSlider::mousePressEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect thumb = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const QPoint point = event->position().toPoint();
    if (thumb.contains(point)) {
        QSlider::mousePressEvent(event);
        return;
    }
    const QRect channel = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const bool horizontal = orientation() == Qt::Horizontal;
    const bool inBand = horizontal ? point.x() >= channel.left() && point.x() <= channel.right() && point.y() >= thumb.top() &&
                                         point.y() <= thumb.bottom()
                                   : point.y() >= channel.top() && point.y() <= channel.bottom() && point.x() >= thumb.left() &&
                                         point.x() <= thumb.right();
    // Accepted before the band test, so a click beside the band ends here and does not reach the
    // parent widget.
    event->accept();
    if (!inBand) return;
    setValue(horizontal ? ChannelClickPosition(point.x(), channel.left(), channel.right(), thumb.width())
                        : ChannelClickPosition(point.y(), channel.top(), channel.bottom(), thumb.height()));
}
