// The search for a WMA file's WM/Picture over any bytes.
#include "fuzz_stream.h"
#include "tags/cover_picture.h"
#include "tags/wma_picture.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzStream input(data, size);
    CoverPicture picture;
    const bool found = ReadWmaFrontPicture(input.Device(), picture);
    // A picture is part of the input, never more than it.
    if (found && (picture.data.isEmpty() || picture.data.size() > static_cast<qsizetype>(size))) __builtin_trap();
    return 0;
}
