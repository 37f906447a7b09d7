#pragma once

#include <QSlider>

// The position bar `stelle`, 0..1000 over the song's length. A click on the
// thumb drags as usual; a click elsewhere in the band of the channel's length
// and the thumb's height jumps there (and so seeks); any other click does
// nothing.
class PositionBar : public QSlider {
    Q_OBJECT
public:
    explicit PositionBar(QWidget* parent = nullptr);

    // The bar position of a click at `click` along a channel from
    // channelStart to channelEnd with a thumb of thumbLength.
    static int ChannelClickPosition(int click, int channelStart, int channelEnd, int thumbLength);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
