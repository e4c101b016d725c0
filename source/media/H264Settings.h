// SPDX-License-Identifier: GPL-3.0-or-later
// The H.264 encoder settings shared by recordings during playback and by conversions.
#pragma once

struct AVCodecContext;
struct AVDictionary;

namespace media {

constexpr int kH264BitRate = 4194304;
constexpr int kH264InitialBufferOccupancy = 3145728;

// Sets size, frame rate (time base 1/fps, key frame every second), Baseline, rates and
// quantisers on the context and the encoder's private options in options.
void applyH264Settings(AVCodecContext* context, int width, int height, int framesPerSecond,
                       AVDictionary** options);

}  // namespace media
