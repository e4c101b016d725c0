// SPDX-License-Identifier: GPL-3.0-or-later
// "imgWidget": paints the playback manager's screen surface, scaled to the widget with its
// aspect ratio kept and black bars beside it. The video thread reports each rectangle it
// changed; only that part of the widget is repainted, and only its pixels are read from the
// screen: at the screen's own size straight from it under its lock, scaled from a copy so
// that the lock is not held while scaling.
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
    // Calls its second argument with the screen's pixels in a rectangle (clipped to the
    // screen), under the lock that guards the screen, with offset() at their place; not at
    // all when there are none. The image is valid only during that call.
    using Use = std::function<void(const QImage &)>;
    using Source = std::function<void(const QRect &, const Use &)>;

    explicit ScreenWidget(QWidget *parent = nullptr);

    void setSource(Source source);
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

    Source m_source;
    QSize m_screenSize{1024, 576};
    QImage m_copy;  // the parts to scale, at their places on a screen-sized image
};
