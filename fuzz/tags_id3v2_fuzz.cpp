// The ID3v2 reader over any bytes: header, extended header, frames, and the
// decoding of every value the getters offer.
#include "fuzz_stream.h"
#include "tags/id3v2_tag.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzStream input(data, size);
    QBuffer& stream = input.Device();
    TID3v2Tag tag;
    tag.ReadFromStream(stream);
    const qsizetype decoded = tag.GetTitle().size() + tag.GetArtist().size() + tag.GetAlbum().size() +
                              tag.GetYear().size() + tag.GetGenre().size() + tag.GetTrack().size();
    if (decoded > 6 * static_cast<qsizetype>(size) + 30 || tag.PaddingSize < 0 || (tag.Exists && tag.TagSize < 10)) __builtin_trap();
    return 0;
}
