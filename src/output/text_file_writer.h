#pragma once

#include <QString>

class OutputSettings;

// Writes `text` unchanged (no line breaks added) in the settings' output
// encoding, replacing the file; a name ending in .BMP, .GIF, .JPG or .JPEG (any
// case) gets a picture of the text instead, drawn in the settings' font and
// colours. The file is replaced only when everything was written; otherwise
// the old file stays and `error` names the file and the reason.
bool WriteTextFile(const QString& fileName, const QString& text, const OutputSettings& settings, QString* error);
