/*
 * Returns steady-clock milliseconds cut to 32 bits, which wrap after about 49.7 days.
 */
#include "PlaybackTicks.h"

#include <chrono>

quint32 playbackTicks()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return quint32(quint64(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
}
