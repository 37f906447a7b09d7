// The WAV reader over any bytes: values and the front picture.
#include "fuzz_stream.h"
#include "tags/wav_tag.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzStream input(data, size);
    ReaderValues values;
    ReadWavValues(input.Device(), values);
    if (std::isnan(values.seconds) || values.seconds < 0) __builtin_trap();
    CoverPicture picture;
    if (ReadWavFrontPicture(input.Device(), picture) && picture.data.size() > input.Size()) __builtin_trap();
    return 0;
}
