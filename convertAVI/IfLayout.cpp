// SPDX-License-Identifier: GPL-3.0-or-later
#include "IfLayout.h"

namespace convert {

namespace {

// Looks up in fixed tables which streams a layout shows and which rectangle each one fills;
// layoutPosition() gives the code that positionRect() turns into canvas pixels.
constexpr int N = kNoPosition;

// Position code of local, remote and content per layout index.
constexpr int kLayouts[kLayoutCount][3] = {
    {2, N, N}, {N, 2, N}, {N, N, 2},
    {0, 1, N}, {3, 4, N}, {4, 3, N},
    {0, N, 1}, {4, N, 3}, {3, N, 4},
    {N, 0, 1}, {N, 3, 4},
    {4, 5, 3}, {5, 3, 4}, {3, 5, 4},
};

}  // namespace

QRect positionRect(int position)
{
    switch (position) {
    // Codes 0 and 1 stand side by side with 120 rows free above and below: 120 + 480 + 120 = 720.
    case 0: return QRect(0, 120, 640, 480);
    case 1: return QRect(640, 120, 640, 480);
    case 2: return QRect(0, 0, 1280, 720);
    case 3: return QRect(0, 0, 960, 720);
    case 4: return QRect(960, 0, 320, 240);
    case 5: return QRect(960, 480, 320, 240);
    default: return QRect();
    }
}

// Layout 6 is {0, N, 1}, so bits 0 and 2 are set and the mask is 5.
int layoutMask(int layout)
{
    if (layout < 0 || layout >= kLayoutCount)
        return 0;
    int mask = 0;
    for (int stream = 0; stream < 3; ++stream)
        if (kLayouts[layout][stream] != N)
            mask |= 1 << stream;
    return mask;
}

int layoutPosition(int layout, int stream)
{
    if (layout < 0 || layout >= kLayoutCount || stream < 0 || stream > 2)
        return N;
    return kLayouts[layout][stream];
}

}  // namespace convert
