#pragma once

#include "tags/cover_picture.h"
#include "tags/reader_values.h"

#include <QtGlobal>

#include <cmath>

// What holds for every container reader, whatever the bytes: a length that
// is a number of seconds, a track of 0 to 255, a picture only when one was
// found and never more of it than the input holds.
inline void CheckReaderValues(const ReaderValues& values) {
    if (!std::isfinite(values.seconds) || values.seconds < 0 || values.track < 0 || values.track > 255) __builtin_trap();
}

inline void CheckPicture(bool found, const CoverPicture& picture, qsizetype inputSize) {
    if (found == picture.data.isEmpty() || picture.data.size() > inputSize) __builtin_trap();
}
