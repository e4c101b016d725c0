// SPDX-License-Identifier: GPL-3.0-or-later
#include "IfLabel.h"

#include <QDateTime>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTimeZone>

extern "C" {
#include <libavutil/frame.h>
}

#include <algorithm>
#include <cstring>

namespace convert {

// Burns a UTC time into a picture's luma. drawInto() formats the time to the second and calls
// render() only when that text differs from the last one, so pictures within the same second reuse
// the cached luma mask. Zero in the mask means transparent, and only the first plane is written,
// so the picture's chroma shows through the letters.
QString labelText(qint64 msSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msSinceEpoch, QTimeZone::utc())
        .toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
}

IfLabel::IfLabel()
    : m_image(kLabelWidth, kLabelHeight, QImage::Format_RGB888)
    , m_luma(size_t(kLabelWidth) * kLabelHeight, 0)
{
    m_image.fill(Qt::black);
}

void IfLabel::render(const QString& text)
{
    m_text = text;
    m_image.fill(Qt::black);
    {
        QFont font(QStringLiteral("Arial"), 16, QFont::Black, false);
        QPainterPath path;
        // The point is the left end of the baseline, so the letters rise from row 40 into the
        // 50-row image.
        path.addText(10, 40, font, text);
        QPainter painter(&m_image);
        painter.setBrush(QColor(64, 64, 64));
        painter.setPen(QPen(QBrush(Qt::white), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawPath(path);
    }
    for (int y = 0; y < kLabelHeight; ++y) {
        const uchar* row = m_image.constScanLine(y);
        for (int x = 0; x < kLabelWidth; ++x) {
            const uchar* p = row + 3 * x;
            int luma = int(0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]);
            // Zero is reserved for transparent, so faint edge pixels are raised to 20: RGB (10,
            // 10, 10) is stored as 20.
            if (luma != 0)
                luma = std::clamp(luma, 20, 255);
            m_luma[size_t(y) * kLabelWidth + size_t(x)] = uint8_t(luma);
        }
    }
}

void IfLabel::drawInto(AVFrame* picture, qint64 msSinceEpoch)
{
    const QString text = labelText(msSinceEpoch);
    if (text != m_text)
        render(text);
    // Pictures smaller than the label get only the part that fits, so no write leaves the plane.
    const int rows = std::min(kLabelHeight, picture->height);
    const int cols = std::min(kLabelWidth, picture->width);
    for (int y = 0; y < rows; ++y) {
        uint8_t* dst = picture->data[0] + size_t(y) * size_t(picture->linesize[0]);
        const uint8_t* src = m_luma.data() + size_t(y) * kLabelWidth;
        for (int x = 0; x < cols; ++x)
            if (src[x] != 0)
                dst[x] = src[x];
    }
}

}  // namespace convert
