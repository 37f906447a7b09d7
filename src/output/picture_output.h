#pragma once

#include <QImage>
#include <QString>

class OutputSettings;

// True for a name whose extension (from its last dot, upper-cased) is ".BMP",
// ".GIF", ".JPG" or ".JPEG": the text writer draws a picture for it.
bool IsPictureFileName(const QString& fileName);

// The text drawn as the picture output does: lines cut at CR LF, each at
// x = 10, y = 10 + i * h in the output font (h = height of "Wg"), on a
// picture of the widest line + 20 by lines * h + 20 filled with the
// background. A null image, and `reason`, when it would be too large to hold.
QImage TextPicture(const QString& text, const OutputSettings& settings, QString* reason);

// Saves the picture of the text by the name's extension: a Windows bitmap,
// a JPEG of quality 85 or a GIF. Needs a QGuiApplication.
bool WritePicture(const QString& fileName, const QString& text, const OutputSettings& settings, QString* error);
