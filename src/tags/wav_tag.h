#pragma once

#include "tags/cover_picture.h"
#include "tags/reader_values.h"

#include <QIODevice>

// A WAV file (RIFF or RF64 form of type WAVE): the length from the format
// chunk's byte rate and the data chunk's size, the texts from a LIST/INFO
// chunk and from an "id3 " or "ID3 " chunk, whose values come first. Reads
// the chunk headers and the chunks it uses, never the samples.

// False when the device holds no WAV. Throws TagReadFailure when the device
// reports an error.
bool ReadWavValues(QIODevice& device, ReaderValues& values);
// The front picture of the ID3 chunk; false when there is none.
bool ReadWavFrontPicture(QIODevice& device, CoverPicture& picture);
