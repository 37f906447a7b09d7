#pragma once

#include <QString>

class OutputSettings;

// True for a name whose extension (from its last dot, upper-cased) is ".BMP",
// ".GIF", ".JPG" or ".JPEG": the text writer draws a picture for it.
bool IsPictureFileName(const QString& fileName);

// Saves the picture of the text (see TextPicture) by the name's extension: a
// Windows bitmap, a JPEG of quality 85 or a GIF, drawn by the picture helper
// of the running program's installation.
bool WritePicture(const QString& fileName, const QString& text, const OutputSettings& settings, QString* error);
