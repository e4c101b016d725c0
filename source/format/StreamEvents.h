// SPDX-License-Identifier: GPL-3.0-or-later
// When each video stream of a recording starts and stops, read from the codec entries of its
// header chunks: content sharing begins or ends, a camera joins or leaves. Payloads are never
// read; the walk passes over element heads only to learn the time base of playback.
#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <vector>

class QIODevice;

namespace lumo {

struct StreamEvent {
    // Playback time in ms: from the first media element, as the player's clock counts.
    uint32_t timeMs = 0;
    // kStreamLocal, kStreamRemote or kStreamContent.
    int stream = 0;
    // True where the stream starts (first announced), false where it stops (no longer).
    bool started = true;

    bool operator==(const StreamEvent& other) const
    {
        return timeMs == other.timeMs && stream == other.stream && started == other.started;
    }
};

// The events in file order (times never decrease). Streams the first header announces start
// at 0; a stream still announced at the end has no stop event. A codec change of a stream that
// goes on is no event. Returns ScanOk, ScanCannotRead or ScanNotRecording (ScanResult).
int scanStreamEvents(QIODevice* device, std::vector<StreamEvent>& events);
int scanStreamEvents(const QString& fileName, std::vector<StreamEvent>& events);

}  // namespace lumo
