// The MP4 reader over any bytes: values and the front picture.
#include "fuzz_stream.h"
#include "tags/mp4_tag.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzStream input(data, size);
    ReaderValues values;
    ReadMp4Values(input.Device(), values);
    if (std::isnan(values.seconds) || values.seconds < 0) __builtin_trap();
    CoverPicture picture;
    if (ReadMp4FrontPicture(input.Device(), picture) && picture.data.size() > input.Size()) __builtin_trap();
    return 0;
}
