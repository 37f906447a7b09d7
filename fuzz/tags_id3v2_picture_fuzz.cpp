// The ID3v2 front picture over any bytes.
#include "fuzz_stream.h"
#include "tags/id3v2_picture.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzStream input(data, size);
    CoverPicture picture;
    if (ReadId3v2FrontPicture(input.Device(), picture) && picture.data.size() > input.Size()) __builtin_trap();
    return 0;
}
