// SPDX-License-Identifier: GPL-3.0-or-later
#include "YuvCanvas.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <algorithm>
#include <cstring>

namespace media {

namespace {

// Writes constant colours and whole pictures into three-plane 4:2:0 frames, row by row because a
// line in memory may be longer than the picture is wide. Luma is handled at full size, then both
// chroma planes at half size with odd dimensions rounded up. Fills clip the rectangle beforehand,
// since fillPlane checks no bounds; copies are clipped in copyPlane, separately for each plane.
void fillPlane(uint8_t* plane, int lineSize, int x, int y, int w, int h, int value)
{
    for (int row = 0; row < h; ++row)
        std::memset(plane + size_t(y + row) * size_t(lineSize) + size_t(x), value, size_t(w));
}

void copyPlane(uint8_t* dst, int dstLine, int dstW, int dstH, const uint8_t* src, int srcLine,
               int srcW, int srcH, int x, int y)
{
    // The position may be negative: with x = -10 and srcW = 100, target columns 0 to 89 are
    // written, read from source column 10 on.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(dstW, x + srcW), y1 = std::min(dstH, y + srcH);
    if (x1 <= x0 || y1 <= y0)
        return;
    for (int row = y0; row < y1; ++row)
        std::memcpy(dst + size_t(row) * size_t(dstLine) + size_t(x0),
                    src + size_t(row - y) * size_t(srcLine) + size_t(x0 - x), size_t(x1 - x0));
}

}  // namespace

void fillYuvRect(AVFrame* picture, const QRect& rect, int y, int u, int v)
{
    const QRect r = rect.intersected(QRect(0, 0, picture->width, picture->height));
    if (r.isEmpty())
        return;
    fillPlane(picture->data[0], picture->linesize[0], r.x(), r.y(), r.width(), r.height(), y);
    const int cx = r.x() / 2, cy = r.y() / 2;
    // The far edge rounds up so that a partly covered chroma sample is filled too: x = 3 with
    // width 4 covers luma columns 3 to 6 and chroma columns 1 to 3.
    const int cw = std::min((r.x() + r.width() + 1) / 2, (picture->width + 1) / 2) - cx;
    const int ch = std::min((r.y() + r.height() + 1) / 2, (picture->height + 1) / 2) - cy;
    fillPlane(picture->data[1], picture->linesize[1], cx, cy, cw, ch, u);
    fillPlane(picture->data[2], picture->linesize[2], cx, cy, cw, ch, v);
}

void copyYuvInto(AVFrame* target, const AVFrame* source, int x, int y)
{
    copyPlane(target->data[0], target->linesize[0], target->width, target->height,
              source->data[0], source->linesize[0], source->width, source->height, x, y);
    for (int p = 1; p < 3; ++p)
        copyPlane(target->data[p], target->linesize[p], (target->width + 1) / 2, (target->height + 1) / 2,
                  source->data[p], source->linesize[p], (source->width + 1) / 2, (source->height + 1) / 2,
                  x / 2, y / 2);
}

void copyYuvPicture(AVFrame* target, const AVFrame* source)
{
    copyYuvInto(target, source, 0, 0);
}

}  // namespace media
