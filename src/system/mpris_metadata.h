#pragma once

#include <QString>
#include <QVariantMap>

#include <cstdint>

// The song that plays, as the desktop's media controls show it.
struct MprisSong {
    int start = 0;  // which engine start: a song started again is a new track
    QString artist;
    QString title;
    QString album;
    QString path;  // the file that plays
    int64_t lengthMicroseconds = 0;  // 0 when unknown
};

// The Metadata property as media applets read it: "mpris:trackid" (an object
// path naming the start), "xesam:title", "xesam:artist" (a list),
// "xesam:album", "xesam:url" (a file: URI of the name's own bytes) and
// "mpris:length" (microseconds). Empty texts and an unknown length are left
// out.
QVariantMap MprisMetadata(const MprisSong& song);
