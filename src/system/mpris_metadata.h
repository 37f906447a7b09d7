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
    QString artFile = {};  // the song's picture as a file (system/cover_art_file.h); empty when none
};

// The Metadata property as media applets read it: "mpris:trackid" (an object
// path naming the start), "xesam:title", "xesam:artist" (a list),
// "xesam:album", "xesam:url" (a file: URI of the name's own bytes) and
// "mpris:length" (microseconds), "mpris:artUrl" (a file: URI of the
// picture). Empty texts, an unknown length and a missing picture are left
// out.
QVariantMap MprisMetadata(const MprisSong& song);
