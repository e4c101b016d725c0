// SPDX-License-Identifier: GPL-3.0-or-later
// Fills and copies on YUV 4:2:0 planar pictures (the composed canvases).
#pragma once

#include <QRect>

struct AVFrame;

namespace media {

constexpr int kBlackY = 16;
constexpr int kBlackUV = 128;

// Fills the rectangle (clipped to the picture; chroma at half resolution).
void fillYuvRect(AVFrame* picture, const QRect& rect, int y = kBlackY, int u = kBlackUV, int v = kBlackUV);
// Copies the whole of source into target with its top-left corner at (x, y), clipped.
void copyYuvInto(AVFrame* target, const AVFrame* source, int x, int y);
// Copies all three planes of two pictures of the same size.
void copyYuvPicture(AVFrame* target, const AVFrame* source);

}  // namespace media
