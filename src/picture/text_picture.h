#pragma once

#include <QFont>
#include <QImage>
#include <QString>

class OutputSettings;

// The settings' picture font; Qt's default font when its description is not one.
QFont OutputFont(const OutputSettings& settings);

// The text drawn as the picture output does: lines cut at CR LF, each at
// x = 10, y = 10 + i * h in the output font (h = height of "Wg"), on a
// picture of the widest line + 20 by lines * h + 20 filled with the
// background. A null image, and `reason`, when it would be too large to hold.
// Needs a QGuiApplication.
QImage TextPicture(const QString& text, const OutputSettings& settings, QString* reason);

// The picture as a file of `format` ("BMP", "GIF" or "JPEG"): a Windows
// bitmap, a GIF or a JPEG of quality 85; `reason` tells why it failed.
bool EncodePicture(const QImage& picture, const QString& format, QByteArray* bytes, QString* reason);
