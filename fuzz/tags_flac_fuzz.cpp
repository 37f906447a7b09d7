// The FLAC reader over any bytes: the values and, separately, the front picture.
#include "fuzz_stream.h"
#include "reader_checks.h"
#include "tags/flac_tag.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzStream input(data, size);
    ReaderValues values;
    FlacTag::ReadValues(input.Device(), values);
    CheckReaderValues(values);
    CoverPicture picture;
    CheckPicture(ReadFlacFrontPicture(input.Device(), picture), picture, input.Size());
    return 0;
}
