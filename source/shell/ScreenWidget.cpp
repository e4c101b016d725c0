#include "ScreenWidget.h"

#include <QImage>
#include <QMutexLocker>
#include <QPaintEvent>
#include <QPainter>

#include <SDL.h>

ScreenWidget::ScreenWidget(QWidget *parent) : QWidget(parent)
{
    // Every pixel is painted each time: no background fill before, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScreenWidget::setScreen(SDL_Surface *screen, QMutex *mutex)
{
    m_pScreen = screen;
    m_pMutex = mutex;
    update();
}

void ScreenWidget::screenUpdated(const QRect &rect)
{
    update(rect.isValid() ? rect : this->rect());
}

void ScreenWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    if (!m_pScreen || !m_pMutex) {
        painter.fillRect(area, Qt::black);
        return;
    }
    QMutexLocker lock(m_pMutex);
    const QImage screen(static_cast<const uchar *>(m_pScreen->pixels), m_pScreen->w, m_pScreen->h,
                        m_pScreen->pitch, QImage::Format_RGB32);
    const QRect source = area.intersected(screen.rect());
    if (source != area)
        painter.fillRect(area, Qt::black);
    if (!source.isEmpty())
        painter.drawImage(source.topLeft(), screen, source);
}
