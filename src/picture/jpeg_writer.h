#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <limits>

// A JPEG of the image through libjpeg; `reason` tells why it failed. An
// output of `maxBytes` or more fails as when memory runs out.
bool EncodeJpeg(const QImage& image, int quality, QByteArray* jpeg, QString* reason,
                qsizetype maxBytes = std::numeric_limits<qsizetype>::max());
