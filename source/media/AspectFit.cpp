// SPDX-License-Identifier: GPL-3.0-or-later
#include "AspectFit.h"

#include <QtGlobal>

namespace media {

// Compares the shapes of source and area in whole percent, then shrinks either the height or the
// width and centres the result.
QRect fitKeepingAspect(const QRect& area, int sourceWidth, int sourceHeight)
{
    if (sourceWidth <= 0 || sourceHeight <= 0 || area.width() <= 0 || area.height() <= 0)
        return area;
    const qint64 w = area.width();
    const qint64 h = area.height();
    // 1920x1080 in an 800x600 area gives 75, so the height shrinks: 450, rounded down to 448,
    // placed 76 below the top. Division truncates, so 100.9 percent still fills the area.
    const qint64 ratio = qint64(sourceHeight) * w * 100 / (h * sourceWidth);
    if (ratio == 100)
        return area;
    if (ratio < 100) {
        const int height = int(w * sourceHeight / sourceWidth) & ~3;
        return QRect(area.x(), area.y() + (area.height() - height) / 2, area.width(), height);
    }
    const int width = int(h * sourceWidth / sourceHeight) & ~3;
    return QRect(area.x() + (area.width() - width) / 2, area.y(), width, area.height());
}

}  // namespace media
