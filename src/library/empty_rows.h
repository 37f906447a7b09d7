#pragma once

#include "library/song.h"

#include <cstddef>

// `count` empty rows in fresh memory, to be filled on several threads. The
// pages are made present by helper threads first: a million rows take 192
// MB, and having one thread clear them page by page costs more than
// filling them.
TWideSongArray EmptyRows(size_t count);
