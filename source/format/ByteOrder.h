// SPDX-License-Identifier: GPL-3.0-or-later
// Big-endian field readers for recording bytes.
#pragma once

#include <cstdint>

namespace lumo {

inline uint16_t be16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }

inline uint32_t be32(const uint8_t* p)
{
    // Each byte is widened first, because shifting a byte of 0x80 or more left by 24 as a signed
    // int would overflow.
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Joins a 16-bit high part and a 32-bit low part: the bytes 00 01 00 00 00 02 give 0x100000002.
inline uint64_t be48(const uint8_t* p)
{
    return uint64_t(be16(p)) << 32 | be32(p + 2);
}

inline bool sameTag(const uint8_t* p, const uint8_t (&tag)[4])
{
    return p[0] == tag[0] && p[1] == tag[1] && p[2] == tag[2] && p[3] == tag[3];
}

}  // namespace lumo
