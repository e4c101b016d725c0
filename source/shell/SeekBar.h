// SPDX-License-Identifier: GPL-3.0-or-later
// "progressBar": shows how far playback is and takes clicks and drags as places to go to.
// While the button is held the bar shows the place under the mouse instead of the
// playback position.
#pragma once

#include <QList>
#include <QProgressBar>

class SeekBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit SeekBar(QWidget *parent = nullptr);

    bool isDragging() const { return m_bDragging; }
    // Share of the bar (0..1) at x in the bar's coordinates.
    double fractionAt(int x) const;

    // Small ticks drawn over the bar: content ones in a colour of their own.
    struct Tick
    {
        double fraction = 0;
        bool content = false;
    };
    void setTicks(const QList<Tick> &ticks);
    const QList<Tick> &ticks() const { return m_ticks; }
    // The x of a tick at fraction, in the bar's coordinates.
    int xAt(double fraction) const;
    static QColor tickColour(bool content);

    // The recording's length; the bar then shows the time under the mouse as its tool tip.
    void setTotalSeconds(quint32 seconds) { m_nTotalSeconds = seconds; }
    quint32 totalSeconds() const { return m_nTotalSeconds; }
    // "H:MM:SS" of the place at x; empty without a length.
    QString timeAt(int x) const;

public slots:
    // The playback position; ignored while dragging.
    void setPlaybackValue(int value);

signals:
    // final is set when the button is released.
    void seekRequested(double fraction, bool final);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void follow(int x, bool final);

    bool m_bDragging = false;
    quint32 m_nTotalSeconds = 0;
    QList<Tick> m_ticks;
};
