#pragma once

#include "library/playlist_lines.h"

#include <QByteArrayView>

// Where a playlist's bytes (after the marker) may be cut into parts that
// decode and cut into lines on their own exactly as the whole text does: the
// first offset at or after `from` (from >= 1) that starts a line and a fresh
// run of the decoder, or -1 when none lies within `body`. UTF-7 is never cut.
qsizetype NextPartStart(QByteArrayView body, qsizetype from, int encoding, PlaylistLineBreaks breaks);
