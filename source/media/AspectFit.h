// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting a picture into a layout rectangle, keeping its aspect ratio: the scaled side is
// rounded down to a multiple of 4 and centred. Playback and conversion both place pictures
// with it.
#pragma once

#include <QRect>

namespace media {

QRect fitKeepingAspect(const QRect& area, int sourceWidth, int sourceHeight);

}  // namespace media
