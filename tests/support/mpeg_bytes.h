#pragma once

#include "support/tag_bytes.h"

// MPEG audio frames for the tests.

// MPEG-1 Layer III, 128 kbit/s, 44100 Hz, stereo: frames of 417 bytes.
inline const QByteArray Cbr128Header("\xFF\xFB\x90\x00", 4);
inline constexpr int Cbr128FrameLength = 417;
// The same in single channel.
inline const QByteArray Cbr128MonoHeader("\xFF\xFB\x90\xC0", 4);

// `count` frames of `length` bytes, each the header followed by zeros.
inline QByteArray Frames(const QByteArray& header, int length, int count) {
    Bytes frames;
    for (int i = 0; i < count; ++i) frames.Add(header).Fill(length - header.size());
    return frames;
}

// A first frame of the 128 kbit/s stream carrying a Xing header at 36; the
// frame count is stored only when `withFrameCount`.
inline QByteArray XingFrame(uint32_t frameCount, bool withFrameCount) {
    Bytes frame = Bytes(Cbr128Header).Fill(32).Add("Xing").Be32(withFrameCount ? 0x0F : 0x0E);
    if (withFrameCount) frame.Be32(frameCount);
    return frame.Fill(Cbr128FrameLength - frame.size());
}
