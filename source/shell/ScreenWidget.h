// "imgWidget": paints the playback manager's screen surface. The video thread reports each
// rectangle it changed; only that part of the widget is repainted.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>

class ScreenWidget : public QWidget
{
    Q_OBJECT

public:
    // A copy of the screen, taken under the lock that guards it; null when there is none.
    using Grab = std::function<QImage()>;

    explicit ScreenWidget(QWidget *parent = nullptr);

    void setSource(Grab grab);

public slots:
    void screenUpdated(const QRect &rect);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Grab m_grab;
};
