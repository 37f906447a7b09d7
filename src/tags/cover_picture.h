#pragma once

#include <QByteArray>
#include <QString>

// A song's front picture as its file or folder holds it, still encoded.
struct CoverPicture {
    QByteArray data;
    QString mimeType;  // as the tag names it; may be empty
};
