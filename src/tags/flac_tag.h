#pragma once

#include "tags/cover_picture.h"
#include "tags/reader_values.h"

#include <QByteArray>
#include <QIODevice>

#include <cstdint>

// A FLAC file: "fLaC" (after an ID3v2 tag some writers put in front), then
// metadata blocks: STREAMINFO gives the length, VORBIS_COMMENT the values,
// PICTURE the pictures. Reads the block headers and the blocks it takes.
namespace FlacTag {

constexpr qint64 StreamInfoLength = 34;

struct StreamInfo {
    uint32_t sampleRate = 0;
    uint64_t totalSamples = 0;  // 0 when the encoder did not know it
    double Seconds() const;
};

// The 34 bytes of a STREAMINFO block, which Ogg FLAC carries as well.
StreamInfo ParseStreamInfo(const QByteArray& block);

// False when the file is no FLAC file. Throws TagReadFailure when a read fails.
bool ReadValues(QIODevice& device, ReaderValues& values);

}  // namespace FlacTag

// The front cover among the PICTURE blocks, else the first picture; false
// when there is none. Throws TagReadFailure when a read fails.
bool ReadFlacFrontPicture(QIODevice& device, CoverPicture& picture);
