#pragma once

#include "tags/cover_picture.h"
#include "tags/reader_values.h"

#include <QIODevice>

// An MP4 file (M4A, M4B, MP4; AAC, ALAC or any other stream): the length
// from the movie header, or else the first track's media header, and the
// texts of the iTunes-style item list in moov/udta/meta/ilst. The atoms may
// come in any order; the media data is stepped over, never read.

// False when the device holds no movie atom. Throws TagReadFailure when the
// device reports an error.
bool ReadMp4Values(QIODevice& device, ReaderValues& values);
// The first JPEG or PNG of the "covr" item (MP4 names no front picture);
// false when there is none or it is larger than MaxCoverPictureBytes.
bool ReadMp4FrontPicture(QIODevice& device, CoverPicture& picture);
