// SPDX-License-Identifier: GPL-3.0-or-later
// Test pictures: a solid colour, optionally with a bar that moves one step per picture and
// with the picture number as a row of blocks along the top edge: 16 bits, most significant
// first, each a square of 8 pixels (16 from a width of 256 on), luma 235 for 1 and 16 for 0.
#pragma once

#include "Options.h"

struct AVFrame;

void drawPicture(AVFrame *frame, const VideoSpec &spec, qint64 number);
