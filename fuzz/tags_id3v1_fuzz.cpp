// The ID3v1 reader over any bytes, getters included.
#include "fuzz_stream.h"
#include "tags/id3v1_tag.h"

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzStream input(data, size);
    QBuffer& stream = input.Device();
    TID3v1Tag tag;
    tag.ReadFromStream(stream);
    // ID3v1 gives title, artist and album 30 bytes each, so one limit serves the longest of them;
    // a one-byte track number has at most three digits, as in 255.
    const qsizetype longest = std::max({tag.GetTitle().size(), tag.GetArtist().size(), tag.GetAlbum().size()});
    if (longest > 30 || tag.GetYear().size() > 4 || tag.GetGenre().size() > 20 || tag.GetTrack().size() > 3) __builtin_trap();
    return 0;
}
