#pragma once

#include "tags/cover_picture.h"
#include "tags/reader_values.h"

#include <QIODevice>

// Ogg files of today's encoders: Opus (OpusHead with its pre-skip, the
// OpusTags comments), FLAC in Ogg (STREAMINFO in the first packet, the
// VORBIS_COMMENT block in the second) and Vorbis, which its own reader
// takes. The length comes from the last page's granule position, found near
// the end of the file.
namespace OggCodecs {

// False when the file is no Ogg stream of one of these codecs. Throws
// TagReadFailure when a read fails.
bool ReadValues(QIODevice& device, ReaderValues& values);

}  // namespace OggCodecs

// The front cover among the METADATA_BLOCK_PICTURE comments of an Ogg
// Vorbis, Opus or FLAC stream, else the first picture; false when there is
// none. Throws TagReadFailure when a read fails.
bool ReadOggFrontPicture(QIODevice& device, CoverPicture& picture);
