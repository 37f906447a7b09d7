#pragma once

#include "tags/cover_picture.h"

#include <QIODevice>

// The front cover among the "WM/Picture" attributes of a WMA (ASF) file,
// else the first picture; false when there is none. Pictures below 64 KB
// stand in the extended content description, larger ones in the metadata
// library inside the header extension; both are looked at. Throws
// TagReadFailure when a read fails.
bool ReadWmaFrontPicture(QIODevice& device, CoverPicture& picture);
