// SPDX-License-Identifier: GPL-3.0-or-later
// Where each stream goes on the 1280 x 720 conversion canvas, by layout index.
#pragma once

#include <QRect>

namespace convert {

constexpr int kCanvasWidth = 1280;
constexpr int kCanvasHeight = 720;
constexpr int kLayoutCount = 14;
constexpr int kPositionCount = 6;
constexpr int kNoPosition = -1;

// The six places on the canvas, by position code.
QRect positionRect(int position);

// Stream mask of a layout (bit 1 local, 2 remote, 4 content); 0 for an unknown index.
int layoutMask(int layout);

// Position code of a stream (0 local, 1 remote, 2 content) in a layout, or kNoPosition.
int layoutPosition(int layout, int stream);

}  // namespace convert
