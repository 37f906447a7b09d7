// What the MPEG branch does with a file: both ID3 tags, then the frame
// search from the end of the ID3v2 tag.
#include "fuzz_stream.h"
#include "tags/id3v1_tag.h"
#include "tags/id3v2_tag.h"
#include "tags/mpeg_info.h"

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzStream input(data, size);
    QBuffer& stream = input.Device();
    TID3v1Tag id3v1;
    id3v1.ReadFromStream(stream);
    TID3v2Tag id3v2;
    id3v2.ReadFromStream(stream);
    stream.seek(id3v2.Exists ? std::min<qint64>(id3v2.TagSize, input.Size()) : 0);
    TMpegInfo mpeg;
    const bool found = mpeg.ReadFromStream(stream) == ResultOk;
    if (found != (mpeg.FirstFramePos >= 0) || mpeg.Duration < 0 || mpeg.FirstFramePos >= input.Size()) __builtin_trap();
    return 0;
}
