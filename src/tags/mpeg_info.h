#pragma once

#include "tags/tag_result.h"

#include <QByteArrayView>
#include <QIODevice>

#include <cstdint>

// One decoded MPEG audio frame header.
struct MpegHeader {
    int32_t Version = 0;  // 1 MPEG-1, 2 MPEG-2, 3 MPEG-2.5
    int32_t Layer = 0;
    bool Protection = false;
    uint16_t Bitrate = 0;  // kbit/s, 0 for free format
    int32_t SampleRate = 0;
    uint8_t ChannelMode = 0;  // 3 is single channel
    uint8_t ModeExtension = 0;
    bool IsCopyrighted = false;
    bool IsOriginal = false;
    uint8_t Emphasis = 0;
    bool Padding = false;
    uint16_t FrameLength = 0;
    bool HeaderValid = false;
};

// A Xing header found in the first frame; FrameCount is 0 when its flags
// lack the frame count.
struct XingHeader {
    bool Found = false;
    uint32_t FrameCount = 0;
};

// The first MPEG audio frame of a file and the play length derived from it.
// A frame counts only when two more frame headers follow it at the distances
// its header announces, so stray sync bytes in tags and pictures are passed.
class TMpegInfo {
public:
    int64_t FileSize = 0;
    int32_t Version = 0;
    int32_t Layer = 0;
    bool Protection = false;
    uint16_t Bitrate = 0;  // the average for a Xing stream
    int32_t SampleRate = 0;
    uint8_t ChannelMode = 0;
    uint8_t ModeExtension = 0;
    bool IsCopyrighted = false;
    bool IsOriginal = false;
    uint8_t Emphasis = 0;
    int32_t FrameCount = 0;
    int32_t Duration = 0;  // whole seconds
    bool IsVBR = false;
    bool Valid = false;
    int64_t FirstFramePos = -1;

    // Searches from the stream's current position to the end of the stream,
    // reading it once in blocks; ResultOk or ResultNoFrame. An I/O error of
    // the device throws TagReadFailure.
    TagResult ReadFromStream(QIODevice& stream);

    // The header in the four bytes at `offset`; invalid when they are not there.
    static MpegHeader DecodeHeader(QByteArrayView bytes, qsizetype offset);
    static uint16_t FrameLength(const MpegHeader& header);
    // `bytes` from `offset` on hold the frame (or its start).
    static XingHeader CheckXing(QByteArrayView bytes, qsizetype offset, const MpegHeader& header);

private:
    void TakeHeader(const MpegHeader& header);
    // Steps from the accepted header to the play length; false when it
    // cannot be computed for this position.
    bool Measure(int64_t position, const MpegHeader& header, const XingHeader& xing);
};
