// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenWidget.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <cstring>

// Paints pixels fetched from a source callback and converts rectangles between screen and widget
// coordinates. A changed rectangle enters through screenUpdated, becomes a widget area and is
// queued with update(); Qt later hands the joined areas to paintEvent, which asks the source for
// each of them. Both conversions start from pictureRect, so painting and invalidating agree on
// where the picture lies. Without a source, or where it gives nothing, the area turns black.
ScreenWidget::ScreenWidget(QWidget *parent) : QWidget(parent)
{
    // Every pixel is painted each time: no background fill before, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScreenWidget::setSource(Source source)
{
    m_source = std::move(source);
    update();
}

void ScreenWidget::setScreenSize(const QSize &size)
{
    if (size.isEmpty())
        return;
    m_screenSize = size;
    update();
}

QRect ScreenWidget::pictureRect() const
{
    // A 1024 x 576 screen in a 1024 x 700 widget stays 1024 x 576 and starts at y = (700 - 576) /
    // 2 = 62.
    const QSize fitted = m_screenSize.scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

bool ScreenWidget::unscaled() const
{
    return size() == m_screenSize;
}

QRect ScreenWidget::toWidget(const QRect &screenRect) const
{
    const QRect picture = pictureRect();
    const double sx = double(picture.width()) / m_screenSize.width();
    const double sy = double(picture.height()) / m_screenSize.height();
    // Edges are rounded outwards so that partly covered pixels count. At half size, a screen
    // rectangle with x 3 and width 2 spans 1.5 to 2.5 and gives the columns 1 and 2.
    const int left = int(std::floor(picture.x() + screenRect.x() * sx));
    const int top = int(std::floor(picture.y() + screenRect.y() * sy));
    const int right = int(std::ceil(picture.x() + (screenRect.x() + screenRect.width()) * sx));
    const int bottom = int(std::ceil(picture.y() + (screenRect.y() + screenRect.height()) * sy));
    // A QRect made from two points includes the second one, hence the - 1.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QRect ScreenWidget::toScreen(const QRect &widgetRect) const
{
    const QRect picture = pictureRect();
    // Divides by the picture's size: paintEvent calls this only with a non-empty part of the
    // picture, so neither side is zero.
    const double sx = double(m_screenSize.width()) / picture.width();
    const double sy = double(m_screenSize.height()) / picture.height();
    const int left = int(std::floor((widgetRect.x() - picture.x()) * sx));
    const int top = int(std::floor((widgetRect.y() - picture.y()) * sy));
    const int right = int(std::ceil((widgetRect.x() + widgetRect.width() - picture.x()) * sx));
    const int bottom = int(std::ceil((widgetRect.y() + widgetRect.height() - picture.y()) * sy));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & QRect(QPoint(0, 0), m_screenSize);
}

void ScreenWidget::screenUpdated(const QRect &rect)
{
    if (!rect.isValid()) {
        update();
        return;
    }
    // Smooth scaling blends neighbouring pixels: repaint a pixel more on each side.
    update(unscaled() ? rect : toWidget(rect).adjusted(-1, -1, 1, 1));
}

void ScreenWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // With equal sizes the picture starts at (0, 0), so widget coordinates serve as screen
    // coordinates without conversion.
    if (unscaled()) {
        // Rectangle by rectangle: reports of far apart places read nothing in between.
        for (const QRect &area : event->region()) {
            bool painted = false;
            if (m_source) {
                m_source(area, [&](const QImage &part) {
                    const QRect got(part.offset(), part.size());
                    if (got != area)
                        painter.fillRect(area, Qt::black);
                    painter.drawImage(got.topLeft(), part);
                    painted = true;
                });
            }
            if (!painted)
                painter.fillRect(area, Qt::black);
        }
        return;
    }

    const QRect picture = pictureRect();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double sx = double(picture.width()) / m_screenSize.width();
    const double sy = double(picture.height()) / m_screenSize.height();
    if (m_copy.size() != m_screenSize)
        m_copy = QImage(m_screenSize, QImage::Format_RGB32);
    for (const QRect &area : event->region()) {
        painter.save();
        painter.setClipRect(area);
        const QRect inside = area & picture;
        // The bars, and whatever the screen cannot give.
        painter.fillRect(area, Qt::black);
        if (!inside.isEmpty() && m_source && !m_copy.isNull()) {
            // A pixel more of the screen on each side, so that the edges blend as in one piece.
            const QRect source = toScreen(inside).adjusted(-1, -1, 1, 1) & QRect(QPoint(0, 0), m_screenSize);
            QRect got;
            m_source(source, [&](const QImage &part) {
                // Rows are copied at 4 bytes a pixel, so the source has to deliver 32-bit pixels
                // like those of m_copy.
                got = QRect(part.offset(), part.size()) & m_copy.rect();
                for (int y = 0; y < got.height(); ++y)
                    memcpy(m_copy.scanLine(got.y() + y) + size_t(got.x()) * 4, part.constScanLine(y),
                           size_t(got.width()) * 4);
            });
            if (!got.isEmpty()) {
                // Kept in fractions: rounding here would shift the area against its neighbours
                // painted at another time.
                const QRectF target(picture.x() + got.x() * sx, picture.y() + got.y() * sy, got.width() * sx,
                                    got.height() * sy);
                // The extra pixel fetched on each side is there for blending only; the clip keeps
                // it from being drawn outside this area.
                painter.setClipRect(inside);
                painter.drawImage(target, m_copy, got);
            }
        }
        painter.restore();
    }
}
