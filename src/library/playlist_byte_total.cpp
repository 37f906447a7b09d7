#include "library/playlist_byte_total.h"

#include "library/length_text.h"
#include "text/text_encoding.h"

#include <bit>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Sixteen bytes, compared lane by lane (GCC and Clang vector extension).
using Bytes16 = unsigned char __attribute__((vector_size(16)));
using Lanes16 = signed char __attribute__((vector_size(16)));
constexpr qsizetype BlockBytes = 64;

// One bit for each lane whose top bit is set, the first lane lowest.
uint64_t TopBits(Lanes16 lanes) {
#ifdef __SSE2__
    return uint32_t(_mm_movemask_epi8(__m128i(lanes)));
#else
    uint64_t bits = 0;
    for (int lane = 0; lane < 16; ++lane) bits |= uint64_t(lanes[lane] < 0) << lane;
    return bits;
#endif
}

// The bytes of a block of 64 that matter, one bit each.
struct BlockBits {
    uint64_t bars = 0;
    uint64_t ends = 0;         // CR, and by the dropped rule LF
    uint64_t high = 0;         // 0x80 and above
    uint64_t follow = 0;       // 0x80 to 0xBF
    uint64_t threeBytes = 0;   // 0xE0 and above, where high: a lead of three bytes (as Utf8SequenceLength counts)
    uint64_t mayBeAscii = 0;   // C0, C1, E0, F0: leads of sequences that may stand for ASCII
};

template <bool Utf8, bool Dropped>
BlockBits BitsOfBlock(const unsigned char* block) {
    BlockBits bits;
    for (int quarter = 0; quarter < 4; ++quarter) {
        Bytes16 bytes;
        std::memcpy(&bytes, block + 16 * quarter, sizeof bytes);
        const int shift = 16 * quarter;
        bits.bars |= TopBits(bytes == '|') << shift;
        Lanes16 ends = bytes == '\r';
        if constexpr (Dropped) ends |= bytes == '\n';
        bits.ends |= TopBits(ends) << shift;
        if constexpr (Utf8) {
            const Lanes16 lanes = Lanes16(bytes);
            bits.high |= TopBits(lanes) << shift;
            bits.follow |= TopBits(lanes < -64) << shift;
            bits.threeBytes |= TopBits(lanes > -33) << shift;
            bits.mayBeAscii |= TopBits(Lanes16((bytes & 0xFE) == 0xC0) | Lanes16((bytes & 0xEF) == 0xE0)) << shift;
        }
    }
    return bits;
}

// Whether a lead in C0, C1, E0 or F0 at `at` starts a sequence that the
// decoder makes a unit below 0x80 (its bits cut to 16).
bool StandsForAscii(QByteArrayView bytes, qsizetype at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if ((lead & 0xFE) == 0xC0) return true;
    return at + 1 < bytes.size() && (static_cast<unsigned char>(bytes[at + 1]) & 0xFE) == 0x80;
}

template <bool Utf8, bool Dropped>
std::optional<PlaylistTotal> CountRows(QByteArrayView bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    PlaylistTotal total;
    int separators = 0;
    qsizetype lengthStart = 0;
    qsizetype lengthEnd = 0;
    // UTF-8: the follow bytes the leads so far ask for, as bits of the next
    // block, and every byte that is not where a lead asks for one.
    uint64_t followsAsked = 0;
    uint64_t misplaced = 0;
    uint64_t crBefore = 0;
    unsigned char last[BlockBytes];
    for (qsizetype base = 0; base < size; base += BlockBytes) {
        const unsigned char* block = data + base;
        // The last bytes are read from a copy; NULs in the rest mark nothing.
        if (size - base < BlockBytes) {
            std::memset(last, 0, sizeof last);
            std::memcpy(last, block, size_t(size - base));
            block = last;
        }
        const BlockBits bits = BitsOfBlock<Utf8, Dropped>(block);
        if constexpr (Utf8) {
            const uint64_t leads = bits.high & ~bits.follow;
            const uint64_t threeByteLeads = leads & bits.threeBytes;
            misplaced |= ((leads << 1) | (threeByteLeads << 2) | followsAsked) ^ bits.follow;
            followsAsked = (leads >> 63) | (threeByteLeads >> 62);
            for (uint64_t left = bits.mayBeAscii & leads; left != 0; left &= left - 1) {
                if (StandsForAscii(bytes, base + std::countr_zero(left))) return std::nullopt;
            }
        }
        // The menu's rule skips the unit after a CR; a skipped "|" or CR is
        // left to the decoded text.
        if constexpr (!Dropped) {
            if (((bits.ends << 1) | crBefore) & (bits.ends | bits.bars)) return std::nullopt;
            crBefore = bits.ends >> 63;
        }
        for (uint64_t marks = bits.bars | bits.ends; marks != 0; marks &= marks - 1) {
            const int bit = std::countr_zero(marks);
            if (bits.ends >> bit & 1) {
                if (separators == SongFieldCount - 1) {
                    ++total.rows;
                    total.seconds += SecondsOfLengthBytes(bytes.sliced(lengthStart, lengthEnd - lengthStart)).value_or(0);
                }
                separators = 0;
                continue;
            }
            ++separators;
            if (separators == length) lengthStart = base + bit + 1;
            if (separators == length + 1) lengthEnd = base + bit;
        }
    }
    if (misplaced != 0 || followsAsked != 0) return std::nullopt;
    // The rest after the last line break, a row when it has its fields.
    if (separators == SongFieldCount - 1) {
        ++total.rows;
        total.seconds += SecondsOfLengthBytes(bytes.sliced(lengthStart, lengthEnd - lengthStart)).value_or(0);
    }
    return total;
}

}  // namespace

std::optional<PlaylistTotal> TotalOfPlaylistBytes(QByteArrayView bytes, int encoding, PlaylistLineBreaks breaks) {
    const bool dropped = breaks == PlaylistLineBreaks::DroppedRule;
    switch (encoding) {
    case TextEncoding::Utf8: return dropped ? CountRows<true, true>(bytes) : CountRows<true, false>(bytes);
    case TextEncoding::Ansi: return dropped ? CountRows<false, true>(bytes) : CountRows<false, false>(bytes);
    default: return std::nullopt;
    }
}
