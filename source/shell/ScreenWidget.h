// "imgWidget": paints the playback manager's screen surface. The video thread reports each
// rectangle it changed; only that part is repainted, straight from the surface's pixels under
// the mutex that guards them.
#pragma once

#include <QRect>
#include <QWidget>

class QMutex;
struct SDL_Surface;

class ScreenWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ScreenWidget(QWidget *parent = nullptr);

    // The surface (32-bit XRGB) and the mutex held while it is drawn; both outlive the widget
    // or are reset to null first.
    void setScreen(SDL_Surface *screen, QMutex *mutex);

public slots:
    void screenUpdated(const QRect &rect);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SDL_Surface *m_pScreen = nullptr;
    QMutex *m_pMutex = nullptr;
};
