#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// A JPEG of the image through libjpeg; `reason` tells why it failed.
bool EncodeJpeg(const QImage& image, int quality, QByteArray* jpeg, QString* reason);
