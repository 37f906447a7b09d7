#pragma once

#include "tags/cover_picture.h"

#include <QIODevice>

// The front picture of an ID3v2 tag at the start of the device: the APIC
// frame (PIC in version 2.2) of picture type 3, else the first one. The
// frames are those the tag reader lists; of the pictures only the chosen
// one is read whole. False when there is none, or it is larger than
// MaxCoverPictureBytes, compressed or encrypted. Throws TagReadFailure when
// the device reports an error.
bool ReadId3v2FrontPicture(QIODevice& device, CoverPicture& picture);
