#pragma once

#include "tags/cover_picture.h"
#include "tags/more_formats.h"

#include <QString>

#include <optional>

// The front picture of a song file, read only when asked (no scan or
// playlist load comes here): the one its tags hold (ID3v2 APIC, FLAC
// PICTURE, Vorbis and Opus METADATA_BLOCK_PICTURE, MP4 covr, WMA
// WM/Picture; those of the further containers only with `formats` More),
// else the folder's picture file (FolderPictureFile). Nothing when there is
// none, when it cannot be read, or when it is larger than MaxCoverPictureBytes.
std::optional<CoverPicture> ReadFrontPicture(const QString& path, TagFormats formats);

// The picture file of the song file's folder alone (FolderPictureFile), with
// the same limits: for a file whose own picture turned out not to decode.
std::optional<CoverPicture> ReadFolderPicture(const QString& path);

// The picture file of a folder: "cover", "folder", "front" or "album" with
// ".jpg", ".jpeg" or ".png", the names in that order and each name's
// extensions too, letter case ignored; empty when there is none.
QString FolderPictureFile(const QString& folder);
