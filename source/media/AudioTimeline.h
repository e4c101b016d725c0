// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps sound on the recording's clock. Sound is written as one run of samples; each block
// that arrives carries the time it belongs to. When the run has fallen behind that time (sound
// was missing) the gap is filled with silence; when it is ahead (sound overlaps what was
// already written) the overlapping samples are dropped. Small differences are left alone, so
// that jitter in the time stamps does not cut the sound into pieces.
#pragma once

#include <cstdint>

namespace media {

// Largest difference between a block's time and its place in the run that is left alone.
constexpr int kAudioSlackMs = 20;

struct AudioAlignment {
    int64_t silence = 0;  // samples of silence to write before the block
    int64_t drop = 0;     // samples to drop from the block's front (may exceed the block)
};

// blockStart: the sample the block's time stamp calls for; runEnd: the samples written so far.
AudioAlignment alignAudio(int64_t blockStart, int64_t runEnd, int sampleRate);

}  // namespace media
