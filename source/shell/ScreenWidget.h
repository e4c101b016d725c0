// "imgWidget": paints the playback manager's screen surface. The video thread reports each
// rectangle it changed; only that part of the widget is repainted, and only its pixels are
// copied from the screen.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>

class ScreenWidget : public QWidget
{
    Q_OBJECT

public:
    // A copy of the screen's pixels in a rectangle (clipped to the screen), taken under the
    // lock that guards the screen, with offset() at its place; null when there are none.
    using Grab = std::function<QImage(const QRect &)>;

    explicit ScreenWidget(QWidget *parent = nullptr);

    void setSource(Grab grab);

public slots:
    void screenUpdated(const QRect &rect);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Grab m_grab;
};
