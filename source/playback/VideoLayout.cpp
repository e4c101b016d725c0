// SPDX-License-Identifier: GPL-3.0-or-later
#include "VideoLayout.h"

namespace playback {

// Turns a stream mask into screen rectangles in steps: inputTypeOfMask reduces the mask to a type,
// layoutFor picks a row of position codes for it, and positionRect gives the pixels of one code.
// No function here keeps state between calls.
QRect positionRect(int position)
{
    switch (position) {
    // Half-width pictures are centred vertically: (576 - 384) / 2 = 96.
    case 1: return QRect(0, 96, 512, 384);
    case 2: return QRect(512, 96, 512, 384);
    case 3: return QRect(0, 0, 1024, 576);
    case 4: return QRect(0, 0, 768, 576);
    case 5: return QRect(768, 0, 256, 192);
    case 6: return QRect(768, 384, 256, 192);
    default: return QRect();
    }
}

int inputTypeOfMask(int mask)
{
    // Bit 1 is not looked at, so masks 0 and 1 both give type 1.
    const bool remote = mask & 2, content = mask & 4;
    if (remote && content)
        return 7;
    if (remote)
        return 3;
    if (content)
        return 5;
    return 1;
}

int layoutCount(int inputType)
{
    switch (inputType) {
    case 3:
    case 5: return 3;
    case 7: return 4;
    default: return 1;
    }
}

Layout layoutFor(int inputType, int index)
{
    // Local, remote, content per layout index.
    static const int kRemote[3][3] = {{2, 1, 0}, {5, 4, 0}, {4, 5, 0}};
    static const int kContent[3][3] = {{2, 0, 1}, {5, 0, 4}, {4, 0, 5}};
    static const int kBoth[4][3] = {{6, 5, 4}, {0, 2, 1}, {6, 4, 5}, {4, 6, 5}};
    const int count = layoutCount(inputType);
    // The fallback keeps the table reads in bounds: type 3 with index 3 uses row {2, 1, 0}.
    if (index < 0 || index >= count)
        index = 0;
    const int* row = nullptr;
    switch (inputType) {
    case 3: row = kRemote[index]; break;
    case 5: row = kContent[index]; break;
    case 7: row = kBoth[index]; break;
    default: {
        Layout single;
        single.position[0] = 3;
        return single;
    }
    }
    Layout layout;
    for (int i = 0; i < 3; ++i)
        layout.position[i] = row[i];
    return layout;
}

}  // namespace playback
