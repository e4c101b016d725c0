// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileQueueElement.h"

#include "LumoFormat.h"

#include <climits>
#include <cstring>
#include <new>

namespace lumo {

// Writes only the five head bytes; the caller must fill in the payload. A payload of 100 bytes
// gives a buffer whose stored size is 105.
char* allocElementBuffer(uint32_t payloadLength, int stream)
{
    if (payloadLength > kMaxElementPayload)
        return nullptr;
    const int32_t size = int32_t(payloadLength) + kElementBufferHead;
    char* buffer = new (std::nothrow) char[size_t(size)];
    if (!buffer)
        return nullptr;
    std::memcpy(buffer, &size, 4);
    buffer[4] = char(stream);
    return buffer;
}

// Matches the array new in allocElementBuffer(); null is allowed and does nothing.
void freeElementBuffer(char* buffer)
{
    delete[] buffer;
}

// Must run before the first queued signal that carries a FileQueueElement, since Qt copies queued
// arguments by their registered type.
void registerFormatMetaTypes()
{
    qRegisterMetaType<FileQueueElement>("FileQueueElement");
}

}  // namespace lumo
