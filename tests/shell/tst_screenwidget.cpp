// SPDX-License-Identifier: GPL-3.0-or-later
// "imgWidget" on its own, fed by a source that logs what it is asked for: a reported
// rectangle is repainted alone, and only its pixels are asked for; in a widget of another
// size the screen is scaled with its aspect kept, black bars beside it.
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
    void scalesKeepingAspect_data();
    void scalesKeepingAspect();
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
    m_widget->setSource([this](const QRect& rect, const ScreenWidget::Use& use) {
        m_asked.append(rect);
        const QRect part = rect.intersected(m_screen.rect());
        if (part.isEmpty())
            return;
        QImage copy = m_screen.copy(part);
        copy.setOffset(part.topLeft());
        use(copy);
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

void TestScreenWidget::scalesKeepingAspect_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("picture");
    QTest::newRow("wider: bars left and right") << QSize(1100, 576) << QRect(38, 0, 1024, 576);
    QTest::newRow("taller: bars above and below") << QSize(1024, 700) << QRect(0, 62, 1024, 576);
    QTest::newRow("twice the size") << QSize(2048, 1152) << QRect(0, 0, 2048, 1152);
    QTest::newRow("smaller, other shape") << QSize(800, 600) << QRect(0, 75, 800, 450);
}

void TestScreenWidget::scalesKeepingAspect()
{
    QFETCH(QSize, size);
    QFETCH(QRect, picture);
    // Four quarters of plain colours, so that smoothing only touches their borders.
    m_screen = QImage(1024, 576, QImage::Format_RGB32);
    QPainter painter(&m_screen);
    const QColor colours[4] = {Qt::red, Qt::green, Qt::blue, Qt::white};
    for (int i = 0; i < 4; ++i)
        painter.fillRect(QRect((i % 2) * 512, (i / 2) * 288, 512, 288), colours[i]);
    painter.end();

    m_widget->setFixedSize(size);
    showAndSettle();
    m_widget->screenUpdated(QRect());
    QTRY_VERIFY(!m_asked.isEmpty());
    QTest::qWait(20);
    QCOMPARE(m_widget->pictureRect(), picture);
    const QImage now = shown();
    QCOMPARE(now.size(), size);
    // Each quarter in the middle of its scaled place.
    for (int i = 0; i < 4; ++i) {
        const QPoint centre(picture.x() + picture.width() * (1 + 2 * (i % 2)) / 4,
                            picture.y() + picture.height() * (1 + 2 * (i / 2)) / 4);
        QCOMPARE(QColor(now.pixel(centre)), colours[i]);
    }
    // Every pixel outside the picture is black.
    const QRegion bars = QRegion(now.rect()) - picture;
    for (const QRect& r : bars)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (now.pixel(x, y) != qRgb(0, 0, 0))
                    QFAIL(qPrintable(QStringLiteral("not black at %1,%2").arg(x).arg(y)));

    // A small change is repainted in its scaled place, and only near it.
    m_asked.clear();
    painter.begin(&m_screen);
    painter.fillRect(QRect(100, 100, 50, 50), Qt::black);
    painter.end();
    m_widget->screenUpdated(QRect(100, 100, 50, 50));
    QTRY_VERIFY(!m_asked.isEmpty());
    QTest::qWait(20);
    for (const QRect& r : std::as_const(m_asked))
        QVERIFY2(QRect(96, 96, 58, 58).contains(r), qPrintable(QStringLiteral("asked %1,%2 %3x%4")
                                                                  .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    const QPoint spot(picture.x() + 125 * picture.width() / 1024, picture.y() + 125 * picture.height() / 576);
    QCOMPARE(QColor(shown().pixel(spot)), QColor(Qt::black));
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
