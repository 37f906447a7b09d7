/*
 * Paints the splash artwork in code instead of loading image files. Both pictures start from the
 * same backdrop of sky and bars: the large one adds a title and a second line, the small one cuts
 * out its own area and lays a start line over it. The backdrop has nothing random in it, so the
 * small picture continues the large one's bars where it covers them. QPixmap needs a
 * QGuiApplication, so one must exist before either picture is asked for.
 */
#include "ui/windows/splash_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr QSize SplashSize{400, 300};

// Night sky over a barrow whose slope is a row of level bars.
QPixmap Background() {
    QPixmap picture(SplashSize);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, SplashSize.height());
    sky.setColorAt(0, QColor(0x14, 0x1e, 0x3c));
    sky.setColorAt(1, QColor(0x1f, 0x5a, 0x66));
    painter.fillRect(picture.rect(), sky);

    const int bars = 24;
    const double barWidth = SplashSize.width() / static_cast<double>(bars);
    for (int bar = 0; bar < bars; ++bar) {
        const double x = bar * barWidth;
        // The half step centres each bar, which makes the hill symmetric: bars 0 and 23 get about
        // 0.065, bars 11 and 12 about 0.998. The ripple scales that by 0.5 to 1, so heights stay
        // between 40 and 130 and no bar reaches above y = 170, clear of Image1's texts.
        const double hill = std::sin((bar + 0.5) / bars * M_PI);
        const double height = 40 + 90 * hill * (0.75 + 0.25 * std::sin(bar * 1.7));
        QLinearGradient level(0, SplashSize.height() - height, 0, SplashSize.height());
        level.setColorAt(0, QColor(0xf2, 0xb1, 0x34));
        level.setColorAt(1, QColor(0x8a, 0x4b, 0x12));
        painter.fillRect(QRectF(x + 2, SplashSize.height() - height, barWidth - 4, height), level);
    }
    return picture;
}

void DrawStartLine(QPainter& painter, const QRect& place, const QString& text) {
    painter.fillRect(place, QColor(0x10, 0x18, 0x30, 200));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0xff, 0xf4, 0xd6));
    painter.drawText(place, Qt::AlignCenter, text);
}

}  // namespace

namespace SplashPictures {

QPixmap Image1() {
    QPixmap picture = Background();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QFont name(QStringLiteral("DejaVu Serif"));
    name.setPixelSize(46);
    name.setBold(true);
    QPainterPath title;
    title.addText(0, 0, name, QStringLiteral("Tunebarrow"));
    const QRectF bounds = title.boundingRect();
    // The path starts at its baseline, so 86 is the baseline and not the top; subtracting
    // bounds.left() removes the first letter's side bearing from the centring.
    title.translate((SplashSize.width() - bounds.width()) / 2 - bounds.left(), 86);
    painter.setPen(QPen(QColor(0x0b, 0x10, 0x22), 3));
    painter.setBrush(QColor(0xff, 0xf4, 0xd6));
    painter.drawPath(title);

    QFont maker(QStringLiteral("DejaVu Sans"));
    maker.setPixelSize(15);
    painter.setFont(maker);
    painter.setPen(QColor(0xcf, 0xe3, 0xe8));
    painter.drawText(QRect(0, 100, SplashSize.width(), 24), Qt::AlignCenter, QStringLiteral("Kestrelworks"));
    return picture;
}

QPixmap Image2() {
    QPixmap picture = Background().copy(Image2Place);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawStartLine(painter, QRect(QPoint(0, 0), Image2Place.size()), QStringLiteral("Starting..."));
    return picture;
}

}  // namespace SplashPictures
