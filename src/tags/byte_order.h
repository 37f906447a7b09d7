#pragma once

#include <cstdint>

// Numbers stored in tag and container headers.
namespace ByteOrder {

inline uint32_t Byte(const char* p, int i) { return static_cast<unsigned char>(p[i]); }

inline uint16_t Little16(const char* p) { return static_cast<uint16_t>(Byte(p, 0) | Byte(p, 1) << 8); }
inline uint32_t Little32(const char* p) { return Byte(p, 0) | Byte(p, 1) << 8 | Byte(p, 2) << 16 | Byte(p, 3) << 24; }
inline uint64_t Little64(const char* p) { return Little32(p) | uint64_t{Little32(p + 4)} << 32; }
inline uint16_t Big16(const char* p) { return static_cast<uint16_t>(Byte(p, 0) << 8 | Byte(p, 1)); }
inline uint32_t Big24(const char* p) { return Byte(p, 0) << 16 | Byte(p, 1) << 8 | Byte(p, 2); }
inline uint32_t Big32(const char* p) { return Byte(p, 0) << 24 | Byte(p, 1) << 16 | Byte(p, 2) << 8 | Byte(p, 3); }
// Seven bits per byte, most significant first. The top bits are not masked:
// files that set them get the larger size, as they always have.
inline uint32_t SyncSafe32(const char* p) {
    return Byte(p, 0) * (1u << 21) + Byte(p, 1) * (1u << 14) + Byte(p, 2) * (1u << 7) + Byte(p, 3);
}
// The ID3v2 tag header joins the same shifted bytes by OR. With top bits set
// they overlap, and the size can come out smaller than the sum.
inline uint32_t SyncSafe32Joined(const char* p) {
    return Byte(p, 0) << 21 | Byte(p, 1) << 14 | Byte(p, 2) << 7 | Byte(p, 3);
}

}  // namespace ByteOrder
