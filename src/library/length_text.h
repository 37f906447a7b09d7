#pragma once

#include "library/length_seconds.h"
#include "library/song.h"
#include "library/song_rows.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// "m:ss" below 3599 seconds, "h:mm:ss" from 3599 on.
QString LengthText(int32_t seconds);

// The seconds a length text stands for; nullopt when the text is not of the
// form minutes:seconds or hours:minutes:seconds.
std::optional<int64_t> SecondsOfLengthText(QStringView lengthText);
// The same for the bytes of a length text in UTF-8 or the code page.
inline std::optional<int64_t> SecondsOfLengthBytes(QByteArrayView lengthBytes) { return LengthSeconds::Of(lengthBytes); }

// "(1h 2min 5sec)" for the whole list; empty for an empty list. A length text
// of another form (playlists may carry any text) counts as no time.
QString TotalLengthText(SongRows list);
QString TotalLengthTextOfSeconds(int64_t seconds);
