#include "library/playlist_byte_total.h"

#include "library/length_text.h"
#include "text/text_encoding.h"

#include <bit>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <immintrin.h>
#endif
// GCC builds the count a second time for machines with AVX2.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define TB_WIDE_BYTE_COUNT 1
#endif

namespace {

constexpr qsizetype BlockBytes = 64;

// The bytes of a block of 64 that matter, one bit each.
struct BlockBits {
    uint64_t bars = 0;
    uint64_t ends = 0;        // CR, and by the dropped rule LF
    uint64_t high = 0;        // 0x80 and above
    uint64_t follow = 0;      // 0x80 to 0xBF
    uint64_t threeBytes = 0;  // 0xE0 and above, where high: a lead of three bytes (as Utf8SequenceLength counts)
    bool mayBeAscii = false;  // a C0, C1, E0 or F0: a lead whose sequence may stand for ASCII
};

// Whether a lead at `at` starts a sequence that the decoder makes a unit
// below 0x80 (its bits cut to 16): C0 and C1, or E0 and F0 before 80 or 81.
bool StandsForAscii(QByteArrayView bytes, qsizetype at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if ((lead & 0xFE) == 0xC0) return true;
    if ((lead & 0xEF) != 0xE0) return false;
    return at + 1 < bytes.size() && (static_cast<unsigned char>(bytes[at + 1]) & 0xFE) == 0x80;
}

// Sixteen bytes at a time, with the instructions every machine of the build
// has (GCC and Clang vector extension).
namespace Narrow {

using Bytes = unsigned char __attribute__((vector_size(16)));
using Lanes = signed char __attribute__((vector_size(16)));

uint64_t TopBits(Lanes lanes) {
#ifdef __SSE2__
    return uint32_t(_mm_movemask_epi8(__m128i(lanes)));
#else
    uint64_t bits = 0;
    for (int lane = 0; lane < 16; ++lane) bits |= uint64_t(lanes[lane] < 0) << lane;
    return bits;
#endif
}

#include "library/playlist_byte_rows.inc"

}  // namespace Narrow

#ifdef TB_WIDE_BYTE_COUNT
// Thirty-two bytes at a time where the machine has AVX2 (and POPCNT, BMI):
// about half the instructions for the same bytes.
#pragma GCC push_options
#pragma GCC target("avx2,popcnt,bmi,bmi2")
namespace Wide {

using Bytes = unsigned char __attribute__((vector_size(32)));
using Lanes = signed char __attribute__((vector_size(32)));

uint64_t TopBits(Lanes lanes) { return uint32_t(_mm256_movemask_epi8(__m256i(lanes))); }

#include "library/playlist_byte_rows.inc"

}  // namespace Wide
#pragma GCC pop_options

bool WideCountRuns() {
    static const bool runs = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi") &&
                             __builtin_cpu_supports("bmi2");
    return runs;
}
#endif

}  // namespace

bool CountsPlaylistBytes(int encoding) { return encoding == TextEncoding::Utf8 || encoding == TextEncoding::Ansi; }

std::optional<PlaylistTotal> TotalOfPlaylistBytes(QByteArrayView bytes, int encoding, PlaylistLineBreaks breaks, bool sixteenAtATime) {
    if (!CountsPlaylistBytes(encoding)) return std::nullopt;
    const bool utf8 = encoding == TextEncoding::Utf8;
    const bool dropped = breaks == PlaylistLineBreaks::DroppedRule;
#ifdef TB_WIDE_BYTE_COUNT
    if (!sixteenAtATime && WideCountRuns()) return Wide::Count(bytes, utf8, dropped);
#endif
    return Narrow::Count(bytes, utf8, dropped);
}
