// SPDX-License-Identifier: GPL-3.0-or-later
// The file managers' thumbnailer: the default layout's colours where the layout puts each
// stream, at a tenth of the recording or at the first content picture, and quick failures
// on files that are no usable recording.
#include "IfLayout.h"
#include "LayoutFile.h"
#include "LumoFixtures.h"

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    int exitCode = -1;
    bool finished = false;
    QString err;
};

Run runThumbnailer(const QStringList& args, int timeoutMs = 20000)
{
    QProcess process;
    process.start(QStringLiteral(ZD_APP_DIR "/zidadarero-thumbnailer"), args);
    Run run;
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

bool near(QRgb pixel, const QColor& expected)
{
    return qAbs(qRed(pixel) - expected.red()) < 48 && qAbs(qGreen(pixel) - expected.green()) < 48
        && qAbs(qBlue(pixel) - expected.blue()) < 48;
}

}  // namespace

class TestThumbnailer : public QObject {
    Q_OBJECT
private slots:
    void layoutColours_data();
    void layoutColours();
    void unusableFiles_data();
    void unusableFiles();

private:
    QTemporaryDir m_out;
};

void TestThumbnailer::layoutColours_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("mask");
    // Expected colour of local, remote, content (unused where the layout has no such stream).
    QTest::addColumn<QList<QColor>>("colours");
    const QColor none;
    const QStringList base{"--duration", "20", "--header-period", "1000"};
    QTest::newRow("camera alone") << (base + QStringList{"--local", "h264:320x240:color=red"}) << 256 << 1
                                  << QList<QColor>{Qt::red, none, none};
    // The local camera turns yellow after a second: at a tenth of 20 s it is yellow.
    QTest::newRow("two cameras at a tenth")
        << (base + QStringList{"--local", "h264:320x240:color=red", "--remote", "h263:352x288@15:color=green",
                               "--change", "local@1=h264:320x240:color=yellow", "--audio"})
        << 128 << 3 << QList<QColor>{Qt::yellow, Qt::green, none};
    // Content shared from 5 s on: its first picture, not the placeholder of 2 s.
    QTest::newRow("content shared later")
        << (base + QStringList{"--local", "h264:320x240:color=red", "--content", "h264:640x360@5:color=blue",
                               "--change", "content@0=none", "--change", "content@5=h264:640x360@5:color=blue"})
        << 512 << 5 << QList<QColor>{Qt::red, none, Qt::blue};
    // Without an info block the headers tell the streams; damage after the moment is not read.
    QTest::newRow("no info block, cut short")
        << (base + QStringList{"--local", "h263:352x288:color=red", "--remote", "h264:320x240:color=green",
                               "--info", "off", "--damage", "truncate:0.5"})
        << 100 << 3 << QList<QColor>{Qt::red, Qt::green, none};
}

void TestThumbnailer::layoutColours()
{
    QFETCH(QStringList, args);
    QFETCH(int, size);
    QFETCH(int, mask);
    QFETCH(QList<QColor>, colours);
    QString recording;
    QVERIFY(LumoFixtures::make(args, &recording));
    QVERIFY(m_out.isValid());
    const QString png = m_out.filePath(QStringLiteral("%1.png").arg(QTest::currentDataTag()));
    const Run run = runThumbnailer({"-s", QString::number(size), recording, png});
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.err));

    QImage image(png);
    QVERIFY(!image.isNull());
    QCOMPARE(image.width(), size);
    QCOMPARE(image.height(), qRound(size * 9.0 / 16.0));

    lumoconv::LayoutFile layouts;
    QVERIFY(layouts.load(QStringLiteral(ZD_APP_DIR "/layout.ini")));
    const int layout = layouts.defaultFor(mask);
    const double scale = double(size) / convert::kCanvasWidth;
    for (int stream = 0; stream < 3; ++stream) {
        const int position = convert::layoutPosition(layout, stream);
        QCOMPARE(position != convert::kNoPosition, colours.at(stream).isValid());
        if (position == convert::kNoPosition)
            continue;
        // Pictures are centred in their area.
        const QRect area = convert::positionRect(position);
        const QPoint centre(int(area.center().x() * scale), int(area.center().y() * scale));
        const QRgb pixel = image.pixel(centre);
        QVERIFY2(near(pixel, colours.at(stream)),
                 qPrintable(QStringLiteral("stream %1 at %2,%3: %4 instead of %5")
                                .arg(stream)
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(QColor(pixel).name(), colours.at(stream).name())));
    }
    // Outside the pictures the canvas is black: the first row of a layout that leaves bands.
    if (layout != 0 && layout != 1 && layout != 2)
        QVERIFY(near(image.pixel(size / 4, 0), Qt::black));
}

void TestThumbnailer::unusableFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("lumogen");
    QTest::addColumn<QString>("size");
    const QStringList none;
    QTest::newRow("zero length") << "empty" << none << "128";
    QTest::newRow("garbage") << "garbage" << none << "128";
    QTest::newRow("header tag, then garbage") << "tagged garbage" << none << "128";
    QTest::newRow("cut inside the first header")
        << "lumogen" << QStringList{"--duration", "3", "--local", "h264:320x240", "--damage", "truncate:60"} << "128";
    // One header, and its first element claims nearly 4 GiB: nothing readable follows.
    QTest::newRow("huge element")
        << "lumogen"
        << QStringList{"--duration", "3", "--header-period", "0", "--local", "h264:320x240", "--damage", "hugelen:0"}
        << "128";
    QTest::newRow("a folder") << "folder" << none << "128";
    QTest::newRow("a device") << "device" << none << "128";
    QTest::newRow("missing") << "missing" << none << "128";
    QTest::newRow("size zero") << "lumogen" << QStringList{"--duration", "1", "--local", "h264:320x240"} << "0";
    QTest::newRow("size not a number") << "lumogen" << QStringList{"--duration", "1", "--local", "h264:320x240"}
                                       << "big";
}

void TestThumbnailer::unusableFiles()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, lumogen);
    QFETCH(QString, size);
    QVERIFY(m_out.isValid());
    QString input = m_out.filePath(QStringLiteral("input-%1").arg(QTest::currentDataTag()));
    if (kind == QLatin1String("lumogen")) {
        QVERIFY(LumoFixtures::make(lumogen, &input));
    } else if (kind == QLatin1String("folder")) {
        input = m_out.path();
    } else if (kind == QLatin1String("device")) {
        input = QStringLiteral("/dev/zero");
    } else if (kind != QLatin1String("missing")) {
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray bytes;
        if (kind == QLatin1String("tagged garbage"))
            bytes = "AVI0";
        // Deterministic noise, 64 KiB.
        quint32 state = 12345;
        while (kind != QLatin1String("empty") && bytes.size() < 65536) {
            state = state * 1664525u + 1013904223u;
            bytes.append(char(state >> 24));
        }
        file.write(bytes);
    }
    const QString png = m_out.filePath(QStringLiteral("out-%1.png").arg(QTest::currentDataTag()));
    // A device or a resync through garbage that never ends would hold the file manager.
    const Run run = runThumbnailer({"-s", size, input, png}, 10000);
    QVERIFY2(run.finished, "the thumbnailer did not end");
    QVERIFY2(run.exitCode > 0, qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.err)));
    QVERIFY(!QFile::exists(png));
}

QTEST_GUILESS_MAIN(TestThumbnailer)
#include "tst_thumbnailer.moc"
