/*
 * Turns a left-button press, drag and release on a progress bar into seek requests. The mouse
 * handlers go through follow, which moves the bar and emits the place, while m_bDragging keeps
 * playback from moving it.
 */
#include "SeekBar.h"

#include <QMouseEvent>

#include <cmath>

SeekBar::SeekBar(QWidget *parent) : QProgressBar(parent)
{
    setCursor(Qt::PointingHandCursor);
}

double SeekBar::fractionAt(int x) const
{
    // Avoids dividing by width() - 1 when that is zero.
    if (width() <= 1)
        return 0;
    // In a bar 101 pixels wide, x = 50 gives 0.5; a drag past either end stays at 0 or 1.
    return qBound(0.0, double(x) / double(width() - 1), 1.0);
}

void SeekBar::setPlaybackValue(int value)
{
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
    // Cleared before follow, so receivers of the final request already see the drag as over.
    m_bDragging = false;
    follow(event->position().toPoint().x(), true);
    event->accept();
}
