/*
 * Draws text as a picture and saves it in the format the file name's extension asks for.
 * WritePicture runs the steps in order: TextPicture measures and paints, EncodePicture turns the
 * result into bytes in memory, and only then is the file written. A failure in drawing or encoding
 * therefore never touches the file, and its reason becomes part of the error message.
 */
#include "output/picture_output.h"

#include "output/gif_writer.h"
#include "output/jpeg_writer.h"
#include "output/output_settings.h"
#include "output/save_file.h"
#include "text/file_errors.h"
#include "text/path_names.h"
#include "text/wide_text.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>

namespace {

// A picture is held whole in memory; beyond this it would exhaust it.
constexpr qint64 MaxPictureBytes = qint64(1) << 30;

// `extension` must be in upper case with its dot; whatever is neither JPEG nor GIF is written as
// BMP.
bool EncodePicture(const QImage& picture, const QString& extension, QByteArray* bytes, QString* reason) {
    if (extension == u".JPG" || extension == u".JPEG") return EncodeJpeg(picture, 85, bytes, reason);
    if (extension == u".GIF") return EncodeGif(picture, bytes, reason);
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "BMP");
    if (writer.write(picture)) return true;
    *reason = writer.errorString();
    return false;
}

}  // namespace

bool IsPictureFileName(const QString& fileName) {
    const QString extension = PathNames::ExtensionOf(fileName).toUpper();
    return extension == u".BMP" || extension == u".GIF" || extension == u".JPG" || extension == u".JPEG";
}

QImage TextPicture(const QString& text, const OutputSettings& settings, QString* reason) {
    const QStringList lines = WideSplit(QStringLiteral("\r\n"), text);
    const QFontMetrics metrics(settings.Font);
    qint64 widest = 0;
    for (const QString& line : lines) widest = qMax<qint64>(widest, metrics.horizontalAdvance(line));
    const int lineHeight = metrics.size(Qt::TextSingleLine, QStringLiteral("Wg")).height();
    // The 20 is a margin of 10 pixels on each side; three lines of 13 pixels give a height of 3 *
    // 13 + 20 = 59.
    const qint64 width = widest + 20;
    const qint64 height = qint64(lines.size()) * lineHeight + 20;
    QImage picture;
    // At four bytes a pixel the limit is reached by 16384 x 16384. The test comes before the
    // casts, so sizes too large for an int do not get that far.
    if (width * height * 4 <= MaxPictureBytes) picture = QImage(int(width), int(height), QImage::Format_RGB32);
    // Also true when QImage could not allocate a picture within the limit.
    if (picture.isNull()) {
        if (reason) *reason = QStringLiteral("The picture would be %1 x %2 pixels, too large to create").arg(width).arg(height);
        return picture;
    }
    picture.fill(settings.Background());
    QPainter painter(&picture);
    painter.setFont(settings.Font);
    painter.setPen(settings.FontColor);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // drawText takes the baseline, not the top, so the ascent is added: with a line height of
        // 13 and an ascent of 10, the second line is drawn at 10 + 13 + 10 = 33.
        painter.drawText(QPointF(10, 10 + i * lineHeight + metrics.ascent()), lines[i]);
    }
    return picture;
}

bool WritePicture(const QString& fileName, const QString& text, const OutputSettings& settings, QString* error) {
    QString reason;
    // Fonts and text painting need a QGuiApplication; the cast gives null for a console
    // application and also when there is none.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        reason = QStringLiteral("Pictures can only be drawn by a graphical application");
    } else {
        const QImage picture = TextPicture(text, settings, &reason);
        QByteArray bytes;
        if (!picture.isNull() && EncodePicture(picture, PathNames::ExtensionOf(fileName).toUpper(), &bytes, &reason)) {
            // Returns directly, as saving fills `error` itself and the message below is for the
            // steps before it.
            return SaveFileAtomically(fileName, bytes, error);
        }
    }
    if (error) *error = FileErrors::CannotCreate(fileName, reason);
    return false;
}
