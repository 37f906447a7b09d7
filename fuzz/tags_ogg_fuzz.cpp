// The Ogg Vorbis reader over any bytes, the length included.
#include "fuzz_stream.h"
#include "tags/ogg_tag.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzStream input(data, size);
    QBuffer& stream = input.Device();
    TOGGtag tag;
    tag.ReadFromDevice(stream);
    if (std::isnan(tag.GetDuration()) || tag.GetDuration() < 0) __builtin_trap();
    return 0;
}
