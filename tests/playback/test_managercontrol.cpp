// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls pressed in random order, fast, during playback of a generated
// recording: every playback ends with its stop callback, nothing hangs.
#include "CManager.h"
#include "LumoFixtures.h"

#include <QRandomGenerator>
#include <QtTest>

#include <atomic>

class TestManagerControl : public QObject {
    Q_OBJECT
private slots:
    void randomControls_data();
    void randomControls();
};

void TestManagerControl::randomControls_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::newRow("seed 1") << 1u;
    QTest::newRow("seed 6") << 6u;
}

void TestManagerControl::randomControls()
{
    QFETCH(quint32, seed);
    QString path;
    // Twelve seconds of media in a recording that claims more than ten minutes, so that
    // forward skips are allowed and run off the end of the data.
    QVERIFY(LumoFixtures::make({"--duration", "12", "--header-period", "1000", "--local", "h264:320x240",
                                "--content", "h264:320x240", "--audio", "--end", "1700000700"},
                               &path));
    CManager manager;
    std::atomic<quint32> ticks{1000};
    manager.readThread().setTickFunction([&ticks] { return ticks.load(); });
    std::atomic<int> stops{0};
    manager.setStopCallback([&stops] { ++stops; });
    manager.addFile(path);

    QRandomGenerator rng(seed);
    int plays = 0;
    for (int i = 0; i < 1500; ++i) {
        // A new playback once the last one has been cleaned up.
        if (manager.state() == CManager::Stopped && stops.load() == plays) {
            QVERIFY(manager.play());
            ++plays;
        }
        switch (rng.bounded(9)) {
        case 0: manager.pause(); break;
        case 1: manager.resume(); break;
        case 2: manager.skipBack(); break;
        case 3: manager.skipForward(); break;
        case 4:
            if (rng.bounded(10) == 0)
                manager.stop();
            break;
        case 5: manager.switchLayout(); break;
        default: ticks += rng.bounded(3000); break;
        }
        QTest::qWait(int(rng.bounded(4)));
    }
    manager.stop();
    QTRY_COMPARE_WITH_TIMEOUT(stops.load(), plays, 10000);
    QTRY_COMPARE(manager.state(), int(CManager::Stopped));
    QVERIFY(plays > 5);
}

QTEST_MAIN(TestManagerControl)
#include "test_managercontrol.moc"
