// SPDX-License-Identifier: GPL-3.0-or-later
// Composition on the conversion canvas: where pictures land, what gets cleared, the 40 ms
// slots, placeholders and the date-and-time label, checked on the canvas pixels.
#include "DumpLog.h"
#include "FFmpegPtr.h"
#include "IfCodec.h"
#include "IfDecoder.h"
#include "IfLabel.h"
#include "IfLayout.h"
#include "YuvCanvas.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr qint64 kT0 = 1700000000000;  // 2023/11/14 22:13:20 UTC

// The caller owns the frame. The default chroma of 128 is colourless; luma 16 is the black that
// the tests expect on an empty canvas.
media::FramePtr solid(int w, int h, int y, int u = 128, int v = 128)
{
    media::FramePtr f = media::allocFrame(w, h, AV_PIX_FMT_YUV420P);
    media::fillYuvRect(f.get(), QRect(0, 0, w, h), y, u, v);
    return f;
}

// Rows lie linesize bytes apart, which can be more than the width. Nothing checks the coordinates,
// so they must be inside the picture.
int lumaAt(const AVFrame* f, int x, int y) { return f->data[0][y * f->linesize[0] + x]; }
// The chroma planes have half the size in both directions: (960, 360) reads row 180, column 480.
int uAt(const AVFrame* f, int x, int y) { return f->data[1][(y / 2) * f->linesize[1] + x / 2]; }

// True when every luma sample of the rectangle is within 2 of value (spline scaling of a
// solid picture rings a little only at its edges, which the check leaves out).
bool lumaIs(const AVFrame* f, const QRect& r, int value, int inset = 2)
{
    // With an inset of 2, QRect(0, 0, 960, 720) is read from column 2 to 957 and from row 2 to
    // 717. A rectangle that the inset uses up passes without a single sample.
    const QRect in = r.adjusted(inset, inset, -inset, -inset);
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            if (qAbs(lumaAt(f, x, y) - value) > 2)
                return false;
    return true;
}

// Keeps the emitted times and the latest emitted picture. A pointer got from last is valid until
// the next emission, which frees that picture.
struct Sink {
    QList<quint64> times;
    media::FramePtr last;
    void connectTo(IfCodec& codec)
    {
        // The direct connection runs the lambda inside the emission, so last is up to date when
        // startTime() or displayVideo() returns. The receiver takes over the frame, so a codec
        // must have just one such receiver.
        QObject::connect(&codec, &IfCodec::sendEncodeFrame, &codec, [this](AVFrame* f, quint64 t) {
            times << t;
            last.reset(f);
        }, Qt::DirectConnection);
    }
};

}  // namespace

class TestComposition : public QObject {
    Q_OBJECT
    QTemporaryDir m_logDir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_logDir.isValid());
        setDumpLogFile(m_logDir.filePath("dumpLog.txt"));
    }

    void geometry_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("stream");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("4: local 640x480 fills the large area") << 4 << 0 << 640 << 480 << QRect(0, 0, 960, 720);
        QTest::newRow("4: remote 640x480 fills the top right") << 4 << 1 << 640 << 480 << QRect(960, 0, 320, 240);
        // Scaled to 720 rows the picture is 352 * 720 / 288 = 880 wide, which leaves 40 of the 960
        // columns on each side.
        QTest::newRow("4: local 352x288 is 880 wide at x 40") << 4 << 0 << 352 << 288 << QRect(40, 0, 880, 720);
        QTest::newRow("6: content 16:9 in the right half") << 6 << 2 << 1280 << 720 << QRect(640, 180, 640, 360);
        QTest::newRow("3: local 16:9 in the left half") << 3 << 0 << 640 << 360 << QRect(0, 180, 640, 360);
        QTest::newRow("2: content 4:3 on the whole picture") << 2 << 2 << 640 << 480 << QRect(160, 0, 960, 720);
        // Scaled to 240 rows the picture would be 293.3 wide. The expected 292 is the even number
        // below, and 974 leaves 14 columns on each side between 960 and 1280.
        QTest::newRow("11: remote bottom right") << 11 << 1 << 176 << 144 << QRect(974, 480, 292, 240);
    }

    // The picture lands on its fitted rectangle; the rest of its area is black; other areas
    // are untouched.
    void geometry()
    {
        QFETCH(int, layout);
        QFETCH(int, stream);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QRect, expected);
        IfCodec codec(layout, QString(), false);
        QVERIFY(codec.initCanvas());
        Sink sink;
        sink.connectTo(codec);
        media::FramePtr picture = solid(width, height, 200, 60, 180);
        codec.startTime(kT0);
        // startTime() already emitted the empty canvas. 40 ms is the first offset that opens a new
        // slot; at 10 ms sink.last would still be that black picture.
        QVERIFY(codec.displayVideo(stream, kT0 + 40, IfDecoder::Decoded::Picture, picture.get()));
        const AVFrame* canvas = sink.last.get();
        QVERIFY(canvas);
        QVERIFY(lumaIs(canvas, expected, 200));
        QCOMPARE(uAt(canvas, expected.center().x(), expected.center().y()), 60);
        const QRect area = convert::positionRect(convert::layoutPosition(layout, stream));
        // Just outside the picture, inside its area: black.
        if (expected.left() > area.left())
            QCOMPARE(lumaAt(canvas, expected.left() - 1, expected.center().y()), 16);
        // Each of these checks is left out where the picture touches that edge of its area,
        // because the next sample is no longer in the area and may not even be on the canvas.
        if (expected.top() > area.top())
            QCOMPARE(lumaAt(canvas, expected.center().x(), expected.top() - 1), 16);
        if (expected.right() < area.right())
            QCOMPARE(lumaAt(canvas, expected.right() + 1, expected.center().y()), 16);
        if (expected.bottom() < area.bottom())
            QCOMPARE(lumaAt(canvas, expected.center().x(), expected.bottom() + 1), 16);
        // Outside the area nothing was drawn.
        int drawnOutside = 0;
        for (int y = 0; y < 720; y += 3)
            for (int x = 0; x < 1280; x += 3)
                drawnOutside += !area.contains(x, y) && lumaAt(canvas, x, y) != 16;
        QCOMPARE(drawnOutside, 0);
    }

    // A stream that changes size clears its whole area first: no remains of the larger picture.
    void sizeChangeClearsArea()
    {
        IfCodec codec(3, QString(), false);
        QVERIFY(codec.initCanvas());
        Sink sink;
        sink.connectTo(codec);
        codec.startTime(kT0);
        media::FramePtr wide = solid(640, 480, 200);
        media::FramePtr narrow = solid(640, 360, 120);
        codec.displayVideo(0, kT0 + 40, IfDecoder::Decoded::Picture, wide.get());
        // 480 rows centred in 720 are rows 120 to 599; the smaller picture below takes rows 180 to
        // 539.
        QVERIFY(lumaIs(sink.last.get(), QRect(0, 120, 640, 480), 200));
        codec.displayVideo(0, kT0 + 80, IfDecoder::Decoded::Picture, narrow.get());
        QVERIFY(lumaIs(sink.last.get(), QRect(0, 180, 640, 360), 120));
        // These strips of 60 rows belonged to the larger picture only. With an inset of 0 a
        // leftover row at their edge is seen too.
        QVERIFY(lumaIs(sink.last.get(), QRect(0, 120, 640, 60), 16, 0));
        QVERIFY(lumaIs(sink.last.get(), QRect(0, 540, 640, 60), 16, 0));
    }

    void timeSlots_data()
    {
        QTest::addColumn<QList<int>>("offsets");   // picture times after the start, ms
        QTest::addColumn<QList<int>>("emitted");   // emitted times after the start, ms
        // The leading 0 in each row is the picture that startTime() emits. 45 opens the slot from
        // 40 to 79, and 75 falls into the same slot, so it brings no further emission.
        QTest::newRow("30 ms apart in one slot") << QList<int>{45, 75} << QList<int>{0, 45};
        QTest::newRow("within the first slot") << QList<int>{10, 30} << QList<int>{0};
        QTest::newRow("one per slot") << QList<int>{40, 80, 120} << QList<int>{0, 40, 80, 120};
        // A long gap is bridged by one extra picture at 40, not by one for each missed slot at 80
        // and 120.
        QTest::newRow("gap picture") << QList<int>{10, 130} << QList<int>{0, 40, 130};
        // A time that runs backwards is not emitted.
        QTest::newRow("late then early") << QList<int>{50, 20} << QList<int>{0, 50};
    }

    void timeSlots()
    {
        QFETCH(QList<int>, offsets);
        QFETCH(QList<int>, emitted);
        IfCodec codec(0, QString(), false);
        QVERIFY(codec.initCanvas());
        Sink sink;
        sink.connectTo(codec);
        codec.startTime(kT0);
        media::FramePtr picture = solid(320, 240, 100);
        for (int offset : offsets)
            codec.displayVideo(0, kT0 + offset, IfDecoder::Decoded::Picture, picture.get());
        QList<int> got;
        for (quint64 t : sink.times)
            got << int(qint64(t) - kT0);
        QCOMPARE(got, emitted);
    }

    // Streams outside the layout, decode errors and pictures with too short lines change nothing.
    void ignoredPictures()
    {
        IfCodec codec(0, QString(), false);
        QVERIFY(codec.initCanvas());
        Sink sink;
        sink.connectTo(codec);
        codec.startTime(kT0);
        media::FramePtr picture = solid(320, 240, 100);
        // Layout 0 has no place for stream 1. The times of these calls lie past the first slot, so
        // an accepted picture would add an emission.
        QVERIFY(!codec.displayVideo(1, kT0 + 40, IfDecoder::Decoded::Picture, picture.get()));
        QVERIFY(!codec.displayVideo(0, kT0 + 50, IfDecoder::Decoded::Error, nullptr));
        QVERIFY(!codec.displayVideo(0, kT0 + 60, IfDecoder::Decoded::NoPicture, nullptr));
        media::FramePtr bad = solid(320, 240, 100);
        // A line of 200 bytes cannot hold 320 samples, so reading the picture would run from one
        // row into the next.
        bad->linesize[0] = 200;
        QVERIFY(!codec.displayVideo(0, kT0 + 70, IfDecoder::Decoded::Picture, bad.get()));
        QCOMPARE(sink.times.size(), 1);
        QVERIFY(lumaIs(codec.canvas(), QRect(0, 0, 1280, 720), 16, 0));
        QFile log(dumpLogFile());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        QVERIFY2(text.contains("Convert context error! avCodecContext->width:320 pFrame->linesize:200"), text.constData());
        QVERIFY(text.contains("IfCodec::displayVideo"));
    }

    // Blank streams show their placeholder in their area, the next picture replaces it.
    void placeholders()
    {
        IfDecoder decoder;
        QVERIFY(decoder.init());
        const AVFrame* camera = decoder.placeholder(0);
        const AVFrame* content = decoder.placeholder(2);
        QVERIFY(camera && content);
        QCOMPARE(camera->width, 640);
        QCOMPARE(camera->height, 480);
        QCOMPARE(content->width, 640);

        IfCodec codec(6, QString(), false);  // local left half, content right half
        QVERIFY(codec.initCanvas());
        Sink sink;
        sink.connectTo(codec);
        // Placeholders go onto the canvas without startTime() and are checked there, not in an
        // emitted picture.
        codec.displayBlank(0, decoder);
        codec.displayBlank(2, decoder);
        codec.displayBlank(1, decoder);  // not in the layout
        const AVFrame* canvas = codec.canvas();
        // A 640x480 placeholder fills a 640x480 half exactly: copied without change of size.
        int same = 0, total = 0;
        // Each placeholder is centred in its half, hence the offset of 120 rows. A step of 7 gives
        // 69 rows of 92 samples, 6348 in each half; more than 12061 of the 12696 have to agree
        // within 3.
        for (int y = 0; y < 480; y += 7)
            for (int x = 0; x < 640; x += 7) {
                ++total;
                same += qAbs(lumaAt(canvas, x, 120 + y) - lumaAt(camera, x, y)) <= 3;
                same += qAbs(lumaAt(canvas, 640 + x, 120 + y) - lumaAt(content, x, y)) <= 3;
            }
        QVERIFY2(same > total * 2 * 95 / 100, qPrintable(QString("%1 of %2").arg(same).arg(2 * total)));
        QVERIFY(lumaIs(canvas, QRect(0, 0, 1280, 120), 16, 0));
        QVERIFY(lumaIs(canvas, QRect(0, 600, 1280, 120), 16, 0));

        media::FramePtr picture = solid(640, 480, 222);
        codec.startTime(kT0);
        codec.displayVideo(0, kT0 + 40, IfDecoder::Decoded::Picture, picture.get());
        QVERIFY(lumaIs(codec.canvas(), QRect(0, 120, 640, 480), 222));
    }

    void h261HasNoDecoder()
    {
        IfDecoder decoder;
        decoder.setCodec(0, 54);
        QVERIFY(decoder.hasDecoder(0));
        decoder.setCodec(0, 51);  // H.261 leaves the stream as it was
        QVERIFY(decoder.hasDecoder(0));
        // Stream 1 never had a decoder, so it still has none. Together with stream 0 this shows
        // that 51 neither sets nor removes one.
        decoder.setCodec(1, 51);
        QVERIFY(!decoder.hasDecoder(1));
        // Unlike 51, the value 0 does remove the decoder.
        decoder.setCodec(0, 0);
        QVERIFY(!decoder.hasDecoder(0));
        decoder.setCodec(2, 52);
        QVERIFY(decoder.hasDecoder(2));
    }

    void labelText()
    {
        QCOMPARE(convert::labelText(kT0), QString("2023/11/14 22:13:20"));
        // Milliseconds are cut off, not rounded up to 22:13:21.
        QCOMPARE(convert::labelText(kT0 + 999), QString("2023/11/14 22:13:20"));
        QCOMPARE(convert::labelText(0), QString("1970/01/01 00:00:00"));
    }

    // The label writes luma only, only in the top 50 rows, only where its pixels are not
    // black, never below 20; the white outline and grey fill both show.
    void labelRows()
    {
        media::FramePtr picture = solid(1280, 720, 100, 90, 170);
        convert::IfLabel label;
        label.drawInto(picture.get(), kT0);
        int changed = 0, white = 0, grey = 0, belowMinimum = 0, changedRight = 0;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) {
                const int v = lumaAt(picture.get(), x, y);
                // A label sample that happens to be 100 counts as untouched, so the counts are
                // compared with lower bounds instead of exact numbers.
                if (v == 100)
                    continue;
                ++changed;
                QVERIFY2(y < 50, qPrintable(QString("row %1 changed").arg(y)));
                white += v >= 250;
                grey += v >= 55 && v <= 75;
                belowMinimum += v < 20;
                // The text must not reach past column 400, the width that the comparison of two
                // times below relies on.
                changedRight += x > 400;
            }
        QVERIFY(changed > 500);
        QVERIFY(white > 100);
        QVERIFY(grey > 50);
        QCOMPARE(belowMinimum, 0);
        QCOMPARE(changedRight, 0);
        for (int y = 0; y < 360; ++y)
            for (int x = 0; x < 640; ++x) {
                QCOMPARE(int(picture->data[1][y * picture->linesize[1] + x]), 90);
                QCOMPARE(int(picture->data[2][y * picture->linesize[2] + x]), 170);
            }
        // The text follows the time.
        media::FramePtr later = solid(1280, 720, 100);
        // 61 seconds later is 22:14:21 instead of 22:13:20, so digits of the minute and the second
        // change. The same label object draws again and must not repeat its first text.
        label.drawInto(later.get(), kT0 + 61000);
        int differs = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 400; ++x)
                differs += lumaAt(picture.get(), x, y) != lumaAt(later.get(), x, y);
        QVERIFY(differs > 20);
    }

    // With the label on, emitted pictures carry it; the canvas itself stays clean.
    void labelOnEmittedPictures()
    {
        IfCodec codec(2, QString(), true);
        QVERIFY(codec.initCanvas());
        Sink sink;
        sink.connectTo(codec);
        // This call alone emits the first picture, which the sink now holds.
        codec.startTime(kT0);
        int bright = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 400; ++x)
                bright += lumaAt(sink.last.get(), x, y) >= 250;
        QVERIFY(bright > 100);
        // Emitted pictures are separate from the canvas. Drawn into the canvas, the digits of
        // earlier times would stay under the later ones.
        QVERIFY(lumaIs(codec.canvas(), QRect(0, 0, 1280, 50), 16, 0));
        QVERIFY(lumaIs(sink.last.get(), QRect(0, 50, 1280, 670), 16, 0));
    }
};

QTEST_MAIN(TestComposition)
#include "tst_composition.moc"
