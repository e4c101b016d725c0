// SPDX-License-Identifier: GPL-3.0-or-later
// The loader's time-ordered element window and the encoder stage's back-pressure.
#include "FFmpegPtr.h"
#include "IfCodec.h"
#include "IfDecoder.h"
#include "IfLoadAndDecode.h"
#include "IfSaveAndEncode.h"

#include <QSemaphore>
#include <QtTest>

#include <atomic>
#include <thread>

class TestStages : public QObject {
    Q_OBJECT
private slots:
    void elementOrder_data()
    {
        QTest::addColumn<QList<int>>("times");    // 0 length for times given negative: blank record
        QTest::addColumn<QList<int>>("expected"); // order of insertion indices
        QTest::newRow("in order") << QList<int>{10, 20, 30} << QList<int>{0, 1, 2};
        QTest::newRow("earlier than all goes to the front") << QList<int>{10, 20, 5} << QList<int>{2, 0, 1};
        QTest::newRow("into the middle") << QList<int>{10, 30, 20} << QList<int>{0, 2, 1};
        QTest::newRow("equal times keep reading order") << QList<int>{10, 20, 20, 10} << QList<int>{0, 3, 1, 2};
        QTest::newRow("blank records go to the end") << QList<int>{10, -5, 20, 3} << QList<int>{3, 0, 1, 2};
    }

    void elementOrder()
    {
        QFETCH(QList<int>, times);
        QFETCH(QList<int>, expected);
        IfDecoder decoder;
        IfLoadAndDecode loader(QString(), &decoder, {});
        loader.setStreamMask(1);
        QList<IfLoadAndDecode::Element*> made;
        for (int i = 0; i < times.size(); ++i) {
            IfLoadAndDecode::Element* e = nullptr;
            const bool blank = times[i] < 0;
            QVERIFY(loader.addElement(quint64(i), 0, qAbs(times[i]), blank ? 0 : 100, &e));
            made << e;
        }
        QList<int> order;
        for (IfLoadAndDecode::Element* e : loader.elements())
            order << made.indexOf(e);
        QCOMPARE(order, expected);
        // Streams outside the mask make no record.
        QVERIFY(!loader.addElement(99, 1, 50, 10));
        QVERIFY(!loader.addElement(99, 3, 50, 10));
        QCOMPARE(loader.elements().size(), times.size());
    }

    // While the encoder is busy, the caller blocks once the plan's number of pictures wait, and
    // goes on when the encoder catches up; no picture is lost.
    void backPressure()
    {
        IfCodec codec(0, QString(), false);  // no output: pictures are freed when encoded
        IfSaveAndEncode encoder(true, &codec);
        const int limit = codec.encoderPlan().bufferPictures;
        QVERIFY(limit > 1);
        QSemaphore gate;
        QMetaObject::invokeMethod(&encoder, [&gate] { gate.acquire(); }, Qt::QueuedConnection);

        std::atomic<int> handed{0};
        std::thread loader([&] {
            for (int i = 0; i < limit + 30; ++i) {
                encoder.onEncodeBufferFrame(media::allocFrame(64, 64, AV_PIX_FMT_YUV420P).release(), quint64(i) * 40);
                ++handed;
            }
        });
        QTRY_COMPARE_WITH_TIMEOUT(handed.load(), limit, 5000);
        QTest::qWait(600);
        QCOMPARE(handed.load(), limit);
        QCOMPARE(encoder.bufferedCount(), limit);
        gate.release();
        loader.join();
        QCOMPARE(handed.load(), limit + 30);
        QTRY_COMPARE_WITH_TIMEOUT(encoder.bufferedCount(), 0, 5000);
    }

    // A cancelled encoder stage lets a waiting caller go at once and frees what it is handed.
    void cancelReleasesWaitingCaller()
    {
        IfCodec codec(0, QString(), false);
        IfSaveAndEncode encoder(true, &codec);
        const int limit = codec.encoderPlan().bufferPictures;
        QSemaphore gate;
        QMetaObject::invokeMethod(&encoder, [&gate] { gate.acquire(); }, Qt::QueuedConnection);
        std::atomic<bool> done{false};
        std::thread loader([&] {
            for (int i = 0; i < limit + 20; ++i)
                encoder.onEncodeBufferFrame(media::allocFrame(64, 64, AV_PIX_FMT_YUV420P).release(), quint64(i) * 40);
            done = true;
        });
        QTRY_COMPARE_WITH_TIMEOUT(encoder.bufferedCount(), limit, 5000);
        QVERIFY(!done);
        encoder.setCanceled();
        QTRY_VERIFY_WITH_TIMEOUT(done.load(), 2000);
        loader.join();
        gate.release();
        QTRY_COMPARE_WITH_TIMEOUT(encoder.bufferedCount(), 0, 5000);
    }
};

QTEST_MAIN(TestStages)
#include "tst_stages.moc"
