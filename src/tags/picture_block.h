#pragma once

#include "tags/cover_picture.h"

#include <QByteArray>

#include <cstdint>

// The picture block of FLAC, which Vorbis comments also carry in base64
// (METADATA_BLOCK_PICTURE): type, MIME type, description, four numbers of
// the picture's size and colours, the picture's bytes.
namespace PictureBlock {

constexpr uint32_t FrontCover = 3;
// A FLAC block's length has 24 bits: no picture block is larger, and a
// base64 one past that bound is skipped rather than read.
constexpr qint64 MaxBytes = (1 << 24) - 1;
constexpr qint64 MaxBase64Bytes = (MaxBytes + 2) / 3 * 4;

// The picture type of a block's first four bytes.
uint32_t TypeOf(const QByteArray& blockStart);

// False for a damaged block and for one that names a link instead of
// holding the picture.
bool Parse(const QByteArray& block, CoverPicture& picture);

}  // namespace PictureBlock
