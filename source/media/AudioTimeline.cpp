// SPDX-License-Identifier: GPL-3.0-or-later
#include "AudioTimeline.h"

namespace media {

// Measures a block against the end of the run and corrects the whole distance, not just the part
// beyond the slack.
AudioAlignment alignAudio(int64_t blockStart, int64_t runEnd, int sampleRate)
{
    // At 16000 Hz this is 320 samples: a gap of 320 is left alone, one of 321 gets 321 samples of
    // silence.
    const int64_t slack = int64_t(sampleRate) * kAudioSlackMs / 1000;
    AudioAlignment a;
    if (blockStart > runEnd + slack)
        a.silence = blockStart - runEnd;
    else if (runEnd > blockStart + slack)
        a.drop = runEnd - blockStart;
    return a;
}

}  // namespace media
