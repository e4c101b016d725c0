// SPDX-License-Identifier: GPL-3.0-or-later
// One element of a recording in flight between the playback threads. Copied by value through
// queued signals; it does not own its buffer: the thread that consumes it frees pData with
// freeElementBuffer().
#pragma once

#include <QMetaType>
#include <cstdint>

struct FileQueueElement {
    uint8_t bFrame = 0;       // 1 media frame, 0 codec-info element
    uint8_t nType = 0;        // stream number 0..3 for frames, 0 for codec info
    char* pData = nullptr;    // element buffer
    int32_t nLength = 0;      // size of the element buffer in bytes
    uint32_t nTimeStamp = 0;  // presentation time, ms from the start of the recording
};
Q_DECLARE_METATYPE(FileQueueElement)

namespace lumo {

constexpr int kElementBufferHead = 5;

// Element buffer: native 32-bit size (payload + 5), the stream number, then the payload.
// Returns null for a payload longer than kMaxElementPayload (damage) or when memory runs out.
char* allocElementBuffer(uint32_t payloadLength, int stream);
void freeElementBuffer(char* buffer);
inline const uint8_t* elementPayload(const char* buffer)
{
    return reinterpret_cast<const uint8_t*>(buffer) + kElementBufferHead;
}
inline int elementPayloadLength(const FileQueueElement& e) { return e.nLength - kElementBufferHead; }

// Registers FileQueueElement (and the other format types) for queued connections.
void registerFormatMetaTypes();

}  // namespace lumo
