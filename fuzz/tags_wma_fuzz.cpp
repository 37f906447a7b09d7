// The WMA header walk over any bytes.
#include "fuzz_stream.h"
#include "tags/wma_tag.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzStream input(data, size);
    QBuffer& stream = input.Device();
    TWMATag tag;
    tag.ReadFromDevice(stream);
    // NaN needs its own test: NaN < 0 is false, so the second check would let it pass.
    if (std::isnan(tag.Duration) || tag.Duration < 0 || tag.Title.size() > 250) __builtin_trap();
    return 0;
}
