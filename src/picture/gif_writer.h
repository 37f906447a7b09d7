#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// A GIF of the image, its colours reduced to 256 by giflib's quantiser;
// `reason` tells why it failed.
bool EncodeGif(const QImage& image, QByteArray* gif, QString* reason);
