#pragma once

#include "tags/reader_values.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

// Which readers the facade uses: the four formats of the classic player, or
// also today's containers (FLAC, Opus, MP4, WAV and AIFF tags).
enum class TagFormats { Classic, More };

namespace MoreFormats {

// The extensions (lower case, with the dot) the additional readers take.
QStringList Extensions();

// Reads a file of one of those extensions; false when the file is not of
// that format or cannot be read, so the facade takes the file name.
bool ReadValues(const QString& lowerExtension, QIODevice& device, ReaderValues& values);

}  // namespace MoreFormats
