// SPDX-License-Identifier: GPL-3.0-or-later
// The two built-in placeholder pictures, 640 x 480, each an H.264 Baseline Annex B stream of
// SPS, PPS and one intra picture; generated at build time from img/placeholders.
#pragma once

namespace convert {

extern const unsigned char kCameraPlaceholder[];   // local and remote streams
extern const int kCameraPlaceholderSize;
extern const unsigned char kContentPlaceholder[];  // content stream
extern const int kContentPlaceholderSize;

}  // namespace convert
