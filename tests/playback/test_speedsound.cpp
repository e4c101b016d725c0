// SPDX-License-Identifier: GPL-3.0-or-later
// What a person hears at other speeds: the sound the SDL disk driver writes in real time while
// the manager plays a generated tone faster or slower. The pitch stays, the sound has no
// gaps, and it lasts as long as the pictures do.
#include "CAudioThread.h"
#include "CManager.h"
#include "LumoFixtures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {

constexpr int kRate = 16000;
constexpr int kTone = 1000;

struct Heard {
    qint64 first = -1, last = -1;  // first and last sample above the floor
    int longestGap = 0;            // samples below the floor between them, in a row
    double frequency = 0;          // from the zero crossings between them
};

Heard listen(const std::vector<int16_t>& pcm)
{
    Heard heard;
    int peak = 0;
    for (int16_t s : pcm)
        peak = qMax(peak, qAbs(int(s)));
    const int floor = peak / 20;
    for (size_t i = 0; i < pcm.size(); ++i) {
        if (qAbs(int(pcm[i])) > floor) {
            if (heard.first < 0)
                heard.first = qint64(i);
            heard.last = qint64(i);
        }
    }
    if (heard.first < 0)
        return heard;
    // A tone crosses the floor every period; a run below it longer than a period is a gap.
    int run = 0;
    qint64 crossings = 0;
    for (qint64 i = heard.first; i <= heard.last; ++i) {
        run = qAbs(int(pcm[size_t(i)])) > floor ? 0 : run + 1;
        heard.longestGap = qMax(heard.longestGap, run);
        if (i > heard.first && (pcm[size_t(i - 1)] < 0) != (pcm[size_t(i)] < 0))
            ++crossings;
    }
    heard.frequency = crossings / 2.0 / (double(heard.last - heard.first) / kRate);
    return heard;
}

}  // namespace

class TestSpeedSound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void heardAtSpeed_data();
    void heardAtSpeed();

private:
    QString m_out;
};

void TestSpeedSound::initTestCase()
{
    // Before any manager opens the device: the disk driver writes what would be heard, in
    // real time.
    m_out = LumoFixtures::tempDir() + QStringLiteral("/heard.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_out));
}

void TestSpeedSound::heardAtSpeed_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("seconds");
    QTest::newRow("1.5") << 150 << 9;
    // A minute of listening at twice the speed: the sound does not drift from the pictures.
    QTest::newRow("2.0 for a minute") << 200 << 120;
    QTest::newRow("0.75") << 75 << 3;
}

void TestSpeedSound::heardAtSpeed()
{
    QFETCH(int, percent);
    QFETCH(int, seconds);
    QString path;
    QVERIFY(LumoFixtures::make({"--duration", QString::number(seconds), "--local", "h264:160x120@10", "--audio",
                                "--tone", QString::number(kTone)},
                               &path));
    std::vector<int16_t> pcm;
    qint64 playedMs = 0;
    {
        CManager manager;
        QVERIFY(manager.audioThread()->hasDevice());
        std::atomic<int> stops{0};
        manager.setStopCallback([&stops] { ++stops; });
        manager.setSpeed(percent);
        QCOMPARE(manager.speed(), percent);
        QVERIFY(manager.addFile(path));
        QCOMPARE(manager.scanRecording(), 0);
        QElapsedTimer wall;
        wall.start();
        QVERIFY(manager.play());
        QTRY_VERIFY_WITH_TIMEOUT(stops.load() > 0, seconds * 2000 + 10000);
        playedMs = wall.elapsed();
        // The device closes with the manager, which flushes the file.
    }
    QFile raw(m_out);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    pcm.resize(size_t(bytes.size() / 2));
    std::memcpy(pcm.data(), bytes.constData(), pcm.size() * 2);
    const Heard heard = listen(pcm);
    QVERIFY(heard.first >= 0);

    // The pitch is the generator's, not raised or lowered with the speed.
    QVERIFY2(qAbs(heard.frequency - kTone) <= kTone * 0.02, qPrintable(QString::number(heard.frequency)));
    // No gap longer than 50 ms.
    QVERIFY2(heard.longestGap <= kRate / 20, qPrintable(QString::number(heard.longestGap)));
    // The sound lasts as long as the pictures, the recording's length at the speed: it never
    // falls behind them by more than 80 ms; the end of playback, and at most a rare discard
    // that keeps it with the pictures, cut a little.
    const double heardMs = double(heard.last - heard.first) * 1000 / kRate;
    const double expectedMs = seconds * 1000.0 * 100 / percent;
    QVERIFY2(heardMs <= expectedMs + 80 && heardMs >= expectedMs - 250 && playedMs >= expectedMs - 250,
             qPrintable(QStringLiteral("heard %1 ms, played %2 ms").arg(heardMs).arg(playedMs)));
}

QTEST_GUILESS_MAIN(TestSpeedSound)
#include "test_speedsound.moc"
