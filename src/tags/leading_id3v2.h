#pragma once

#include "tags/tag_source.h"

#include <cstdint>

// Bytes of an ID3v2 tag some writers put in front of Ogg and FLAC data: the
// header's size, plus 20 with a footer and 10 without; 0 without "ID3" and
// for a size larger than the file.
int32_t LeadingID3v2Size(const TagSource& source);
