// The Opus, Ogg FLAC and Vorbis readers of today's Ogg files over any bytes:
// the values and, separately, the front picture among the comments.
#include "fuzz_stream.h"
#include "reader_checks.h"
#include "tags/ogg_codecs.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzStream input(data, size);
    ReaderValues values;
    OggCodecs::ReadValues(input.Device(), values);
    CheckReaderValues(values);
    CoverPicture picture;
    CheckPicture(ReadOggFrontPicture(input.Device(), picture), picture, input.Size());
    return 0;
}
