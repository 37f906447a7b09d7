#pragma once

#include "tags/cover_picture.h"

#include <QString>

// The file that shows a song's picture to the desktop's media controls
// (mpris:artUrl): below $XDG_CACHE_HOME/tunebarrow/, named by a hash of the
// picture's bytes, so each picture is written once and taken again for every
// song that has it. Written whole under another name first, so a reader
// never sees half a picture. Empty when it cannot be written.
QString CoverArtFile(const CoverPicture& picture);
