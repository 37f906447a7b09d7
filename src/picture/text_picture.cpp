/*
 * Lays out text line by line on an image sized to fit it, and encodes such an image in the format
 * asked for. The size is measured first and checked against the memory limit before anything is
 * allocated; painting follows.
 */
#include "picture/text_picture.h"

#include "output/output_settings.h"
#include "picture/gif_writer.h"
#include "picture/jpeg_writer.h"
#include "text/wide_text.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>

namespace {

// A picture is held whole in memory; beyond this it would exhaust it.
constexpr qint64 MaxPictureBytes = qint64(1) << 30;

}  // namespace

QFont OutputFont(const OutputSettings& settings) {
    QFont font;
    font.fromString(settings.Font);
    return font;
}

QImage TextPicture(const QString& text, const OutputSettings& settings, QString* reason) {
    const QStringList lines = WideSplit(QStringLiteral("\r\n"), text);
    const QFont font = OutputFont(settings);
    const QFontMetrics metrics(font);
    qint64 widest = 0;
    for (const QString& line : lines) widest = qMax<qint64>(widest, metrics.horizontalAdvance(line));
    const int lineHeight = metrics.size(Qt::TextSingleLine, QStringLiteral("Wg")).height();
    const qint64 width = widest + 20;
    const qint64 height = qint64(lines.size()) * lineHeight + 20;
    QImage picture;
    // RGB32 takes four bytes a pixel, so 16384 x 16384 is exactly the limit and still allowed. The
    // test runs in 64 bits and comes before the casts, which could otherwise cut off a huge width
    // or height.
    if (width * height * 4 <= MaxPictureBytes) picture = QImage(int(width), int(height), QImage::Format_RGB32);
    if (picture.isNull()) {
        if (reason) *reason = QStringLiteral("The picture would be %1 x %2 pixels, too large to create").arg(width).arg(height);
        return picture;
    }
    picture.fill(QColor::fromRgba(settings.Background()));
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(settings.FontColor));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // drawText takes the baseline, not the top of the line, hence the ascent: with a line
        // height of 15 and an ascent of 12, the line at i = 2 goes to y = 10 + 30 + 12 = 52.
        painter.drawText(QPointF(10, 10 + i * lineHeight + metrics.ascent()), lines[i]);
    }
    return picture;
}

bool EncodePicture(const QImage& picture, const QString& format, QByteArray* bytes, QString* reason) {
    if (format == u"JPEG") return EncodeJpeg(picture, 85, bytes, reason);
    if (format == u"GIF") return EncodeGif(picture, bytes, reason);
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "BMP");
    if (writer.write(picture)) return true;
    *reason = writer.errorString();
    return false;
}
