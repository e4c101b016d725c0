// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodecInfo.h"

#include "LumoFormat.h"

#include <cstring>

namespace lumo {

int CodecInfo::streamOfEntry(uint8_t mediaType, uint8_t subStream)
{
    if (mediaType == kMediaContentVideo)
        return kStreamContent;
    if (mediaType == kMediaMainVideo && subStream <= 1)
        return subStream;
    return -1;
}

// A later entry for the same stream replaces its identifier. The mask bit is set even for
// identifier 0, so the mask, not the identifier, tells whether a stream was announced.
void CodecInfo::addEntry(uint8_t mediaType, uint16_t codecId, uint8_t subStream)
{
    const int stream = streamOfEntry(mediaType, subStream);
    if (stream < 0)
        return;
    ids[stream] = codecId;
    mask |= uint16_t(1 << stream);
}

// Fills all 13 bytes: 4 for the size, 1 for the kind, 2 for the mask and 6 for the identifiers. An
// ids[1] of 0x1234 goes to bytes 9 and 10 as 12 34.
void writeCodecInfoRecord(const CodecInfo& info, uint8_t* record)
{
    const int32_t size = kCodecInfoRecordSize;
    std::memcpy(record, &size, 4);
    record[4] = kStreamCodecInfo;
    std::memcpy(record + 5, &info.mask, 2);
    for (int i = 0; i < 3; ++i) {
        record[7 + 2 * i] = uint8_t(info.ids[i] >> 8);
        record[8 + 2 * i] = uint8_t(info.ids[i] & 0xFF);
    }
}

// Takes the mask and identifiers from the same offsets as writeCodecInfoRecord(), so the two must
// change together.
CodecInfo readCodecInfoRecord(const uint8_t* record)
{
    CodecInfo info;
    std::memcpy(&info.mask, record + 5, 2);
    for (int i = 0; i < 3; ++i)
        info.ids[i] = uint16_t(record[7 + 2 * i] << 8 | record[8 + 2 * i]);
    return info;
}

}  // namespace lumo
