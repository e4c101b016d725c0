// SPDX-License-Identifier: GPL-3.0-or-later
#include "Picture.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <cstring>

namespace {

void fillRect(AVFrame *frame, int x, int y, int w, int h, uint8_t cy, uint8_t cu, uint8_t cv)
{
    for (int row = y; row < y + h; ++row)
        memset(frame->data[0] + row * frame->linesize[0] + x, cy, w);
    for (int row = y / 2; row < (y + h) / 2; ++row) {
        memset(frame->data[1] + row * frame->linesize[1] + x / 2, cu, w / 2);
        memset(frame->data[2] + row * frame->linesize[2] + x / 2, cv, w / 2);
    }
}

// A vertical bar, white on dark colours and black on light ones, crossing the picture in
// about two seconds at 25 pictures per second.
void drawBar(AVFrame *frame, const VideoSpec &spec, qint64 number)
{
    const int w = frame->width;
    const int barWidth = qMax(2, (w / 8) & ~1);
    const int step = qMax(2, (w / 50) & ~1);
    const int x = int((number * step) % (w - barWidth + 2)) & ~1;
    const uint8_t barY = spec.y > 128 ? 16 : 235;
    fillRect(frame, qMin(x, w - barWidth), 0, barWidth, frame->height, barY, 128, 128);
}

void drawCounter(AVFrame *frame, qint64 number)
{
    const int block = frame->width >= 256 ? 16 : 8;
    for (int bit = 0; bit < 16; ++bit) {
        const bool one = (number >> (15 - bit)) & 1;
        fillRect(frame, bit * block, 0, block, block, one ? 235 : 16, 128, 128);
    }
}

// Luma noise of +-spec.noise around the background, different in every picture and the same in every
// run (a small xorshift generator seeded with the picture number).
void drawNoise(AVFrame *frame, const VideoSpec &spec, qint64 number)
{
    uint32_t state = 2463534242u ^ uint32_t(number * 2654435761u);
    for (int row = 0; row < frame->height; ++row) {
        uint8_t *line = frame->data[0] + row * frame->linesize[0];
        for (int x = 0; x < frame->width; ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            line[x] = uint8_t(qBound(16, int(spec.y) + int(state % uint32_t(2 * spec.noise + 1)) - spec.noise, 235));
        }
    }
}

}  // namespace

void drawPicture(AVFrame *frame, const VideoSpec &spec, qint64 number)
{
    fillRect(frame, 0, 0, frame->width, frame->height, spec.y, spec.u, spec.v);
    if (spec.noise)
        drawNoise(frame, spec, number);
    if (spec.pattern)
        drawBar(frame, spec, number);
    if (spec.counter)
        drawCounter(frame, number);
}
