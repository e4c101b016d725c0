// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeekBar.h"
#include "ClockTime.h"

#include <QToolTip>

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

// Turns mouse positions into shares of the recording and sends them out as seek requests. A press
// sets m_bDragging, moves follow the mouse while it is set, and the release clears it and sends
// the one request marked final. fractionAt and xAt are inverse mappings over width() - 1 pixels,
// so ticks sit where a click on them leads.
SeekBar::SeekBar(QWidget *parent) : QProgressBar(parent)
{
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);  // the time under the mouse
}

QString SeekBar::timeAt(int x) const
{
    if (m_nTotalSeconds == 0)
        return QString();
    // Adding 0.5 rounds to the nearest second: half of 3601 seconds is 1800.5, which becomes 1801.
    const quint32 s = quint32(fractionAt(x) * m_nTotalSeconds + 0.5);
    return lumo::formatPlayerTime(qint64(s) * 1000);
}

double SeekBar::fractionAt(int x) const
{
    if (width() <= 1)
        return 0;
    // Dividing by width() - 1 lets the last pixel reach exactly 1.0; a drag beyond either end is
    // held at 0 or 1.
    return qBound(0.0, double(x) / double(width() - 1), 1.0);
}

void SeekBar::setTicks(const QList<Tick> &ticks)
{
    m_ticks = ticks;
    update();
}

int SeekBar::xAt(double fraction) const
{
    return int(std::lround(qBound(0.0, fraction, 1.0) * (width() - 1)));
}

QColor SeekBar::tickColour(bool content)
{
    return content ? QColor(255, 214, 0) : QColor(110, 200, 255);
}

void SeekBar::paintEvent(QPaintEvent *event)
{
    QProgressBar::paintEvent(event);
    if (m_ticks.isEmpty())
        return;
    QPainter painter(this);
    for (const Tick &tick : std::as_const(m_ticks))
        painter.fillRect(QRect(xAt(tick.fraction) - 1, 0, 3, height()), tickColour(tick.content));
}

void SeekBar::setPlaybackValue(int value)
{
    // Without this check, position reports would pull the bar away from the mouse.
    if (!m_bDragging)
        setValue(value);
}

void SeekBar::follow(int x, bool final)
{
    const double fraction = fractionAt(x);
    setValue(minimum() + int(std::lround(fraction * (maximum() - minimum()))));
    emit seekRequested(fraction, final);
}

void SeekBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QProgressBar::mousePressEvent(event);
        return;
    }
    m_bDragging = true;
    follow(event->position().toPoint().x(), false);
    event->accept();
}

void SeekBar::mouseMoveEvent(QMouseEvent *event)
{
    const QString time = timeAt(event->position().toPoint().x());
    setToolTip(time);
    if (!time.isEmpty())
        QToolTip::showText(event->globalPosition().toPoint(), time, this);
    if (!m_bDragging) {
        QProgressBar::mouseMoveEvent(event);
        return;
    }
    follow(event->position().toPoint().x(), false);
    event->accept();
}

void SeekBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_bDragging || event->button() != Qt::LeftButton) {
        QProgressBar::mouseReleaseEvent(event);
        return;
    }
    m_bDragging = false;
    follow(event->position().toPoint().x(), true);
    event->accept();
}
