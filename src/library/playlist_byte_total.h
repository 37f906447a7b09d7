#pragma once

#include "library/playlist_lines.h"
#include "library/playlist_total.h"

#include <QByteArrayView>

#include <optional>

// The total of the rows in a part of a playlist's bytes (after the marker),
// counted from the bytes themselves, as ForEachPlaylistRow counts the
// decoded text: for UTF-8 and the code page, where "|", CR, LF, digits and
// ":" are single bytes and every other character is made of bytes of 0x80
// and above. Nothing when the part must be decoded to be counted: another
// encoding, UTF-8 that is broken or not in its usual form (a sequence that
// stands for ASCII, a lead byte without its follow bytes), or by the menu's
// rule a CR followed by a CR or a "|". CountsPlaylistBytes: whether the
// encoding is one of the two.
//
// The bytes are looked at sixteen at a time, or where the machine has AVX2
// thirty-two; `sixteenAtATime` asks for the first everywhere (for tests).
bool CountsPlaylistBytes(int encoding);
std::optional<PlaylistTotal> TotalOfPlaylistBytes(QByteArrayView bytes, int encoding, PlaylistLineBreaks breaks,
                                                  bool sixteenAtATime = false);
