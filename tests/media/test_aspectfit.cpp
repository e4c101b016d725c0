// SPDX-License-Identifier: GPL-3.0-or-later
// The one aspect-fit routine of playback and conversion.
#include "AspectFit.h"

#include <QtTest>

// Feeds media::fitKeepingAspect a target area and a source size and compares the returned
// rectangle, which is centred in the area and cut to multiples of 4.
class TestAspectFit : public QObject {
    Q_OBJECT
private slots:
    void fit_data();
    void fit();
};

void TestAspectFit::fit_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QRect>("expected");
    const QRect half(0, 96, 512, 384);
    QTest::newRow("4:3 fills the half screen") << half << QSize(640, 480) << half;
    // 384 * 352 / 288 is 469.3, cut to 468; half of the remaining 44 columns gives x = 22.
    QTest::newRow("CIF pillarboxed, width to a multiple of 4") << half << QSize(352, 288) << QRect(22, 96, 468, 384);
    // 512 * 720 / 1280 is 288 rows, which leaves 48 above and 48 below.
    QTest::newRow("16:9 letterboxed") << half << QSize(1280, 720) << QRect(0, 96 + 48, 512, 288);
    QTest::newRow("16:9 in the large place") << QRect(0, 0, 768, 576) << QSize(1280, 720) << QRect(0, 72, 768, 432);
    QTest::newRow("4:3 on the whole screen") << QRect(0, 0, 1024, 576) << QSize(640, 480) << QRect(128, 0, 768, 576);
    QTest::newRow("right half keeps its x") << QRect(512, 96, 512, 384) << QSize(352, 288) << QRect(534, 96, 468, 384);
    // 1280 x 720 in 256 x 192 gives 144 rows: already a multiple of 4; 1920 x 800 gives 106, cut to 104.
    QTest::newRow("height rounded down") << QRect(768, 0, 256, 192) << QSize(1920, 800) << QRect(768, 44, 256, 104);
    // Without a source size there is no ratio to keep, so the whole area comes back.
    QTest::newRow("no source size") << half << QSize(0, 0) << half;
}

void TestAspectFit::fit()
{
    QFETCH(QRect, area);
    QFETCH(QSize, source);
    QFETCH(QRect, expected);
    QCOMPARE(media::fitKeepingAspect(area, source.width(), source.height()), expected);
}

QTEST_GUILESS_MAIN(TestAspectFit)
#include "test_aspectfit.moc"
