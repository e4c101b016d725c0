// SPDX-License-Identifier: GPL-3.0-or-later
// Streams and codecs announced by one header chunk, and its 13-byte record form that travels
// to the video thread as a codec-info element.
#pragma once

#include <cstdint>

namespace lumo {

struct CodecInfo {
    uint16_t mask = 0;             // bit 1 local, 2 remote, 4 content
    uint16_t ids[3] = {0, 0, 0};   // codec identifier per stream, 0 when not announced

    // Applies one codec entry (media type, identifier, sub-stream); ignores unknown entries.
    void addEntry(uint8_t mediaType, uint16_t codecId, uint8_t subStream);
    // Stream number named by an entry, or -1 when the entry is ignored.
    static int streamOfEntry(uint8_t mediaType, uint8_t subStream);
};

constexpr int kCodecInfoRecordSize = 13;

// Writes the record: native 32-bit size 13, byte 4 = 4, native 16-bit mask, then the three
// identifiers in file (big-endian) byte order.
void writeCodecInfoRecord(const CodecInfo& info, uint8_t* record);
CodecInfo readCodecInfoRecord(const uint8_t* record);

}  // namespace lumo
