#pragma once

#include <QByteArray>
#include <QString>

// A song's front picture as its file or folder holds it, still encoded.
struct CoverPicture {
    QByteArray data;
    QString mimeType;  // as the tag names it; may be empty
};

// A picture above this size is not read: no real front cover is that large,
// and loading one would stall whoever asked for it.
inline constexpr qint64 MaxCoverPictureBytes = 32 << 20;
