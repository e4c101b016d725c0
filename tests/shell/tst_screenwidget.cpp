// "imgWidget" on its own, fed by a source that logs what it is asked for: a reported
// rectangle is repainted alone, and only its pixels are asked for.
#include "ScreenWidget.h"

#include <QPainter>
#include <QScreen>
#include <QtTest>

namespace {

// A picture whose every pixel differs from its neighbours, in one of two variants.
QImage pattern(int w, int h, int variant)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, ((x >> 8) | (y >> 8) << 2) * 16 + variant));
    return image;
}

int area(const QRegion& region)
{
    int sum = 0;
    for (const QRect& r : region)
        sum += r.width() * r.height();
    return sum;
}

}  // namespace

class TestScreenWidget : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void repaintsOnlyTheReportedRectangles();
    void paintsBlackBeyondTheScreen();
    void paintsBlackWithoutSource();

private:
    void showAndSettle();
    // What the window shows now, without painting it again.
    QImage shown();

    std::unique_ptr<ScreenWidget> m_widget;
    QImage m_screen;
    QList<QRect> m_asked;
};

void TestScreenWidget::init()
{
    m_screen = pattern(1024, 576, 0);
    m_asked.clear();
    m_widget = std::make_unique<ScreenWidget>();
    m_widget->setSource([this](const QRect& rect) {
        m_asked.append(rect);
        const QRect part = rect.intersected(m_screen.rect());
        if (part.isEmpty())
            return QImage();
        QImage copy = m_screen.copy(part);
        copy.setOffset(part.topLeft());
        return copy;
    });
}

void TestScreenWidget::cleanup()
{
    m_widget.reset();
}

void TestScreenWidget::showAndSettle()
{
    m_widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
    QTRY_VERIFY(!m_asked.isEmpty());
    QTest::qWait(20);
    m_asked.clear();
}

QImage TestScreenWidget::shown()
{
    return m_widget->screen()->grabWindow(m_widget->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

void TestScreenWidget::repaintsOnlyTheReportedRectangles()
{
    m_widget->setFixedSize(1024, 576);
    showAndSettle();
    QCOMPARE(shown(), m_screen);

    // The screen changes everywhere, but only two far apart places are reported.
    const QImage before = m_screen;
    m_screen = pattern(1024, 576, 1);
    const QRect first(780, 0, 232, 192), second(22, 96, 468, 384);
    m_widget->screenUpdated(first);
    m_widget->screenUpdated(second);
    QTRY_VERIFY(!m_asked.isEmpty());
    QTest::qWait(20);

    // Only those pixels were asked for, each once.
    const QRegion reported = QRegion(first) + second;
    QRegion asked;
    for (const QRect& r : std::as_const(m_asked)) {
        QVERIFY2(reported.contains(r) && !asked.intersects(r), qPrintable(QStringLiteral("asked %1,%2 %3x%4")
                                                                         .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        asked += r;
    }
    QCOMPARE(asked, reported);
    QCOMPARE(area(asked), first.width() * first.height() + second.width() * second.height());

    // The reported places show the new screen, the rest still the old one.
    const QImage now = shown();
    QCOMPARE(now.size(), m_screen.size());
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            if (now.pixel(x, y) != (reported.contains(QPoint(x, y)) ? m_screen : before).pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("wrong pixel at %1,%2").arg(x).arg(y)));
}

void TestScreenWidget::paintsBlackBeyondTheScreen()
{
    // A window larger than the screen: the strips beyond it are black, the rest the screen.
    m_widget->setFixedSize(1100, 600);
    showAndSettle();
    m_screen = pattern(1024, 576, 1);
    m_widget->screenUpdated(QRect());
    QTRY_VERIFY(!m_asked.isEmpty());
    QTest::qWait(20);
    const QImage now = shown();
    QCOMPARE(now.size(), QSize(1100, 600));
    QCOMPARE(now.copy(0, 0, 1024, 576), m_screen);
    QImage black(76, 600, QImage::Format_RGB32);
    black.fill(Qt::black);
    QCOMPARE(now.copy(1024, 0, 76, 600), black);
    black = QImage(1100, 24, QImage::Format_RGB32);
    black.fill(Qt::black);
    QCOMPARE(now.copy(0, 576, 1100, 24), black);
}

void TestScreenWidget::paintsBlackWithoutSource()
{
    m_widget->setFixedSize(1024, 576);
    showAndSettle();
    QCOMPARE(shown(), m_screen);
    m_widget->setSource(nullptr);
    QTest::qWait(50);
    QImage black(1024, 576, QImage::Format_RGB32);
    black.fill(Qt::black);
    QCOMPARE(shown(), black);
}

QTEST_MAIN(TestScreenWidget)
#include "tst_screenwidget.moc"
