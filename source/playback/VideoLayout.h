// SPDX-License-Identifier: GPL-3.0-or-later
// Screen layouts of the video thread: the six places on the 1024 x 576 screen and which place
// each stream takes for a stream mask and layout index.
#pragma once

#include <QRect>

namespace playback {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 576;

// Position codes: 0 hidden, 1 left half, 2 right half, 3 whole screen, 4 large at the left,
// 5 small top right, 6 small bottom right.
constexpr int kPositionHidden = 0;
constexpr int kPositionCount = 7;

QRect positionRect(int position);

// Places of local, remote and content.
struct Layout {
    int position[3] = {0, 0, 0};
};

// The stream mask as the video thread sees it: 7 with remote and content, 3 with remote only,
// 5 with content only, otherwise 1 (local alone).
int inputTypeOfMask(int mask);
// Number of layouts of an input type (1, 3, 3 or 4).
int layoutCount(int inputType);
// Layout index of an input type; index 0 is the default layout.
Layout layoutFor(int inputType, int index);

}  // namespace playback
