// SPDX-License-Identifier: GPL-3.0-or-later
// The AAC encoder settings shared by recordings during playback and by conversions, and the
// converter from the decoded signed 16-bit mono sound to the encoder's planar float.
#pragma once

struct AVCodecContext;
struct AVOutputFormat;
struct SwrContext;

namespace media {

constexpr int kAacSampleRate = 16000;
constexpr int kAacBitRate = 256000;

// 16 kHz mono, low complexity, experimental encoders allowed, time base 1/16000, global
// header when the container asks for one.
void applyAacSettings(AVCodecContext* context, const AVOutputFormat* container);

// A resampler from signed 16-bit mono at 16 kHz to the context's format; null on failure.
SwrContext* makeS16MonoResampler(const AVCodecContext* context);

}  // namespace media
