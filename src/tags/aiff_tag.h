#pragma once

#include "tags/cover_picture.h"
#include "tags/reader_values.h"

#include <QIODevice>

// An AIFF or AIFC file (IFF form "FORM" of type AIFF or AIFC): the length
// from the COMM chunk's sample frames and sample rate, the texts from an
// "ID3 " or "id3 " chunk, then from NAME (title) and AUTH (artist) chunks.
// Reads the chunk headers and the chunks it uses, never the samples.

// False when the device holds no AIFF. Throws TagReadFailure when the device
// reports an error.
bool ReadAiffValues(QIODevice& device, ReaderValues& values);
// The front picture of the ID3 chunk; false when there is none.
bool ReadAiffFrontPicture(QIODevice& device, CoverPicture& picture);
