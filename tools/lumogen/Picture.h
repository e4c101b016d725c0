// Test pictures: a solid colour, optionally with a bar that moves one step per picture.
#pragma once

#include "Options.h"

struct AVFrame;

void drawPicture(AVFrame *frame, const VideoSpec &spec, qint64 number);
