#pragma once

#include "output/output_settings.h"

#include <QString>
#include <QStringList>

#include <optional>

// Pictures are drawn by a helper program, so that only a program that draws
// one loads the GUI library. Its arguments are a PictureRequest; the text
// comes on its standard input as UTF-16 in the machine's byte order; the
// encoded picture goes to its standard output. When no picture can be made
// it exits with 1, the reason being the last line on its standard error.
struct PictureRequest {
    QString Format;  // "BMP", "GIF" or "JPEG"
    OutputSettings Settings;
};

QStringList PictureRequestArguments(const PictureRequest& request);
// Nothing for arguments PictureRequestArguments did not write.
std::optional<PictureRequest> ReadPictureRequest(const QStringList& arguments);
