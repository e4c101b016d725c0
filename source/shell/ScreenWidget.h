// "imgWidget": paints the playback manager's screen surface, scaled to the widget with its
// aspect ratio kept and black bars beside it. The video thread reports each rectangle it
// changed; only that part of the widget is repainted, and only its pixels are copied from the
// screen.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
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
    // Size of the screen surface (1024 x 576 unless told otherwise).
    void setScreenSize(const QSize &size);

    // Where the screen is shown in the widget.
    QRect pictureRect() const;

public slots:
    // rect is in screen coordinates.
    void screenUpdated(const QRect &rect);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool unscaled() const;
    QRect toWidget(const QRect &screenRect) const;
    QRect toScreen(const QRect &widgetRect) const;

    Grab m_grab;
    QSize m_screenSize{1024, 576};
};
