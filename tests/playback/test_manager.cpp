// SPDX-License-Identifier: GPL-3.0-or-later
#include "CManager.h"
#include "RecordingBuilder.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <SDL.h>

#include <atomic>

namespace {

// A recording of `seconds` (from its first header) with a content element every second and
// a header chunk every ten; the headers announce no codec, so nothing is decoded.
QString writeRecording(const QTemporaryDir& dir, const QString& name, quint32 seconds)
{
    RecordingBuilder b;
    const uint32_t base = 5000;
    // The start and end given here are in seconds and set the duration the manager reports. The
    // header's own time is 1 ms before the first element, so it comes first.
    b.header(base - 1, {}, 1700000000, 1700000000 + seconds);
    for (quint32 s = 0; s < seconds; ++s) {
        // Second 0 is left out because the opening header already covers it. Later header chunks
        // precede the element of the same time, which gives a jump a place to restart decoding.
        if (s > 0 && s % 10 == 0)
            b.header(base + s * 1000);
        b.element(2, 0, base + s * 1000, QByteArray(8, char(s)));
    }
    const QString path = dir.filePath(name);
    // An empty path means the file could not be saved; callers check for it before playing.
    return b.save(path) ? path : QString();
}

}  // namespace

// The tests share only the temporary folder. Each creates its own managers and uses its own file
// names, so none depends on the state another leaves behind.
class TestManager : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void skipBackArithmetic_data();
    void skipBackArithmetic();
    void skipForwardArithmetic_data();
    void skipForwardArithmetic();
    void historyDropsLaterEntries();
    void duration_data();
    void duration();
    void playRejects_data();
    void playRejects();
    void outputNames();
    void ownScreen();
    void pauseResumeStop();
    void pauseAfterCleanUpIsIgnored();
    void skipsMoveThePlayback();

private:
    QTemporaryDir m_dir;
};

void TestManager::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// A skip back goes to the latest five-minute mark that lies at least one second behind, or to 0.
// At 301000 the mark 300000 is exactly 1000 ms old and is taken; at 300500 it is too recent, so
// the target is 0. That second lets repeated presses move on to earlier marks.
void TestManager::skipBackArithmetic_data()
{
    QTest::addColumn<quint32>("now");
    QTest::addColumn<quint32>("target");
    QTest::newRow("start") << 0u << 0u;
    QTest::newRow("4:59 goes to 0:00") << 299000u << 0u;
    QTest::newRow("5:00.5 goes to 0:00") << 300500u << 0u;
    QTest::newRow("5:01 goes to 5:00") << 301000u << 300000u;
    QTest::newRow("6:00.5 goes to 5:00") << 360500u << 300000u;
    QTest::newRow("10:00.999 goes to 5:00") << 600999u << 300000u;
    QTest::newRow("10:01 goes to 10:00") << 601000u << 600000u;
}

void TestManager::skipBackArithmetic()
{
    QFETCH(quint32, now);
    QFETCH(quint32, target);
    QCOMPARE(CManager::skipBackTarget(now), target);
}

// A skip forward goes to the first five-minute mark after the current time, and only if the
// duration reaches it. From 850000 that is 900000: allowed with a duration of 900000, refused with
// 899999. Standing on the mark 600000 leads to 900000, not to the same place.
void TestManager::skipForwardArithmetic_data()
{
    QTest::addColumn<quint32>("now");
    QTest::addColumn<quint32>("duration");
    QTest::addColumn<bool>("possible");
    QTest::addColumn<quint32>("target");
    QTest::newRow("14:10 of 15:00") << 850000u << 900000u << true << 900000u;
    QTest::newRow("14:10 of 14:59.999") << 850000u << 899999u << false << 0u;
    QTest::newRow("start of 5:00") << 0u << 300000u << true << 300000u;
    QTest::newRow("start of 4:59") << 0u << 299000u << false << 0u;
    QTest::newRow("on a mark") << 600000u << 1000000u << true << 900000u;
    QTest::newRow("unknown duration") << 1000u << 0u << false << 0u;
}

void TestManager::skipForwardArithmetic()
{
    QFETCH(quint32, now);
    QFETCH(quint32, duration);
    QFETCH(bool, possible);
    QFETCH(quint32, target);
    quint32 got = 0;
    QCOMPARE(CManager::skipForwardTarget(now, duration, &got), possible);
    // The target column is just a filler in rows where no skip is possible, so it is compared only
    // after a success.
    if (possible)
        QCOMPARE(got, target);
}

// Adding a file makes it the current one and removes the entries after the previous current one,
// like visiting a new page after going back in a browser.
void TestManager::historyDropsLaterEntries()
{
    CManager manager;
    QCOMPARE(manager.currentFileName(), QString());
    QCOMPARE(manager.currentIndex(), -1);
    manager.addFile("a.lumo");
    manager.addFile("b.lumo");
    manager.addFile("c.lumo");
    QCOMPARE(manager.fileList(), (QStringList{"a.lumo", "b.lumo", "c.lumo"}));
    QCOMPARE(manager.currentFileName(), QString("c.lumo"));
    QVERIFY(manager.setCurrentIndex(0));
    QCOMPARE(manager.currentFileName(), QString("a.lumo"));
    // The current entry is a.lumo, so b and c are dropped before d is appended at index 1.
    QVERIFY(manager.addFile("d.lumo"));
    QCOMPARE(manager.fileList(), (QStringList{"a.lumo", "d.lumo"}));
    QCOMPARE(manager.currentIndex(), 1);
    // The list has two entries, so index 2 is just past the end and is refused.
    QVERIFY(!manager.setCurrentIndex(2));
    manager.addFile("e.lumo");
    QCOMPARE(manager.fileList(), (QStringList{"a.lumo", "d.lumo", "e.lumo"}));
}

// The duration is the header's end minus its start, in milliseconds: 1700000900 - 1700000000 = 900
// s, or 900000. A reversed pair gives 0 instead of wrapping round in the unsigned type, and so
// does a header that is absent or cut short. A duration of 0 also rules out skipping forward.
void TestManager::duration_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint32>("expected");
    QTest::newRow("15 minutes") << RecordingBuilder().header(0, {}, 1700000000, 1700000900).bytes() << 900000u;
    QTest::newRow("end before start") << RecordingBuilder().header(0, {}, 1700000900, 1700000000).bytes() << 0u;
    QTest::newRow("no header") << QByteArray("RIFF....................................") << 0u;
    QTest::newRow("cut in the header") << RecordingBuilder().header(0).bytes().left(20) << 0u;
}

void TestManager::duration()
{
    QFETCH(QByteArray, bytes);
    QFETCH(quint32, expected);
    const QString path = m_dir.filePath(QString("duration-%1.lumo").arg(QTest::currentDataTag()));
    QVERIFY(RecordingBuilder().raw(bytes).save(path));
    CManager manager;
    manager.addFile(path);
    QCOMPARE(manager.duration(), expected);
    // The cache belongs to one file.
    const QString other = m_dir.filePath("duration-other.lumo");
    // A length of 10 s matches none of the rows, so a value kept from the previous file would show
    // up.
    QVERIFY(RecordingBuilder().header(0, {}, 1700000000, 1700000010).save(other));
    manager.addFile(other);
    QCOMPARE(manager.duration(), 10000u);
}

void TestManager::playRejects_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("not a recording") << QByteArray("RIFF0000WAVEfmt ") << true;
}

void TestManager::playRejects()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    const QString path = m_dir.filePath(QString("reject-%1.lumo").arg(QTest::currentDataTag()));
    // The missing row writes no file, while the empty row creates one of zero bytes. Both have the
    // same bytes column, so only this flag tells them apart.
    if (exists)
        QVERIFY(RecordingBuilder().raw(bytes).save(path));
    CManager manager;
    QVERIFY(!manager.play());  // no current file
    manager.addFile(path);
    QVERIFY(!manager.play());
    // A refused play() must leave no trace: the state stays Stopped and the read thread is not
    // running.
    QCOMPARE(manager.state(), int(CManager::Stopped));
    QVERIFY(!manager.readThread().isRunning());
}

// Slot 3 is named combine, 0 local and 1 remote. The one-digit hour, minute and second check the
// zero padding: 9:05:07 becomes 090507.
void TestManager::outputNames()
{
    const QDateTime when(QDate(2026, 12, 18), QTime(9, 5, 7));
    QCOMPARE(CManager::outputFileName("/out", 3, when), QString("/out/Lumo_combine_20261218_090507.mp4"));
    QCOMPARE(CManager::outputFileName("/out", 0, when), QString("/out/Lumo_local_20261218_090507.mp4"));
    QCOMPARE(CManager::outputFileName("/out", 1, when), QString("/out/Lumo_remote_20261218_090507.mp4"));
}

void TestManager::ownScreen()
{
    CManager manager;
    SDL_Surface* screen = manager.screen();
    QVERIFY(screen);
    QCOMPARE(screen->w, 1024);
    QCOMPARE(screen->h, 576);
    QCOMPARE(int(screen->format->BitsPerPixel), 32);
    QSignalSpy updated(&manager, &CManager::screenUpdated);
    manager.refreshDisplay();
    // The signal is counted without running an event loop, so it has to be emitted during
    // refreshDisplay() itself.
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.at(0).at(0).toRect(), QRect(0, 0, 1024, 576));

    // A surface handed in is used, not replaced.
    SDL_Surface* own = SDL_CreateRGBSurfaceWithFormat(0, 1024, 576, 32, SDL_PIXELFORMAT_RGB888);
    {
        // The inner scope destroys this manager before the surface is used again, which shows that
        // a surface handed in stays with its caller.
        CManager other(own);
        QCOMPARE(other.screen(), own);
    }
    QCOMPARE(own->w, 1024);  // still ours to free
    SDL_FreeSurface(own);
}

void TestManager::pauseResumeStop()
{
    const QString path = writeRecording(m_dir, "pause.lumo", 60);
    QVERIFY(!path.isEmpty());
    // Declared before the manager so that it outlives the read thread's tick function, which
    // refers to it. It is atomic because playback runs in another thread while the test changes
    // it.
    std::atomic<quint32> ticks{50000};
    CManager manager;
    // With this clock media time moves only when the test adds ticks, so the times below can be
    // compared exactly, however slow the machine is.
    manager.readThread().setTickFunction([&ticks] { return ticks.load(); });
    std::atomic<int> calls{0};
    std::atomic<int> stateAtCallback{-1};
    manager.setStopCallback([&] {
        // Records the state as the callback sees it, to check that the manager is already Stopped
        // by then and not just soon afterwards.
        stateAtCallback = manager.state();
        ++calls;
    });
    QSignalSpy movie(&manager, &CManager::startReadFileMovie);
    manager.addFile(path);
    QVERIFY(manager.play());
    QCOMPARE(manager.state(), int(CManager::Playing));
    QVERIFY(!manager.play());  // already playing
    QTRY_VERIFY(movie.count() >= 1);  // the first header went out: the clock is based
    QCOMPARE(movie.at(0).at(0).toBool(), false);

    ticks += 1500;
    QCOMPARE(manager.currentTime(), 1500u);
    manager.pause();
    QCOMPARE(manager.state(), int(CManager::Paused));
    // These ten seconds pass while paused and must not count: the time stays at 1500, and the 500
    // ticks after resume() make it 2000.
    ticks += 10000;
    QCOMPARE(manager.currentTime(), 1500u);
    manager.resume();
    QCOMPARE(manager.state(), int(CManager::Playing));
    ticks += 500;
    QCOMPARE(manager.currentTime(), 2000u);

    manager.stop();
    QVERIFY(manager.stopRequested());
    // stop() only requests the end. The callback reports that the clean-up is done, so the test
    // waits for it before checking the reset time or playing again.
    QTRY_COMPARE(calls.load(), 1);
    QCOMPARE(stateAtCallback.load(), int(CManager::Stopped));
    QCOMPARE(manager.currentTime(), 0u);

    // Everything was reset: the same file plays again.
    QVERIFY(manager.play());
    QVERIFY(!manager.stopRequested());
    // The spy keeps counting across playbacks, so the second one is seen as a further signal.
    QTRY_VERIFY(movie.count() >= 2);
    manager.stop();
    QTRY_COMPARE(calls.load(), 2);
}

void TestManager::pauseAfterCleanUpIsIgnored()
{
    const QString path = writeRecording(m_dir, "late-pause.lumo", 60);
    QVERIFY(!path.isEmpty());
    CManager manager;
    // Nothing plays yet: neither press means anything.
    QVERIFY(!manager.pause());
    QVERIFY(!manager.resume());
    QCOMPARE(manager.state(), int(CManager::Stopped));

    // A pause press that lands between the clean-up and the window's stop handling.
    std::atomic<int> calls{0};
    // Starts as true so that the false expected later can only come from the pause() call in the
    // callback.
    std::atomic<bool> latePause{true};
    manager.setStopCallback([&] {
        latePause = manager.pause();
        // Raised after the result is stored, so a test that has seen the new count can rely on
        // latePause.
        ++calls;
    });
    manager.addFile(path);
    QVERIFY(manager.play());
    manager.stop();
    QTRY_COMPARE(calls.load(), 1);
    QVERIFY(!latePause.load());
    QCOMPARE(manager.state(), int(CManager::Stopped));

    // The manager is still usable: play starts, stop reaches stopped.
    QVERIFY(manager.play());
    QCOMPARE(manager.state(), int(CManager::Playing));
    manager.stop();
    QTRY_COMPARE(calls.load(), 2);
    QCOMPARE(manager.state(), int(CManager::Stopped));
}

void TestManager::skipsMoveThePlayback()
{
    // 400 s hold the marks 0:00 and 5:00 but not 10:00, so one forward skip succeeds and the next
    // is refused.
    const QString path = writeRecording(m_dir, "skips.lumo", 400);
    QVERIFY(!path.isEmpty());
    std::atomic<quint32> ticks{1000};
    CManager manager;
    manager.readThread().setTickFunction([&ticks] { return ticks.load(); });
    QSignalSpy movie(&manager, &CManager::startReadFileMovie);
    manager.addFile(path);
    QCOMPARE(manager.duration(), 400000u);
    QVERIFY(manager.play());
    QTRY_COMPARE(movie.count(), 1);

    // Each header that restarts decoding after a jump is sent on, which marks the jump's end.
    QVERIFY(manager.skipForward());
    // The read thread carries out the jump, so its header is awaited before the time is read. The
    // ticks stand still meanwhile, which makes the time exactly 300000.
    QTRY_COMPARE(movie.count(), 2);
    QCOMPARE(manager.currentTime(), 300000u);
    QVERIFY(!manager.skipForward());  // 10:00 is beyond the end
    QCOMPARE(manager.currentTime(), 300000u);

    ticks += 60500;  // 6:00.5
    QCOMPARE(manager.currentTime(), 360500u);
    // 60.5 s past the mark, so this goes back to 5:00. The next press comes only 500 ms after that
    // mark and therefore goes to 0:00.
    QVERIFY(manager.skipBack());
    QTRY_COMPARE(movie.count(), 3);
    QCOMPARE(manager.currentTime(), 300000u);

    ticks += 500;  // 5:00.5
    QVERIFY(manager.skipBack());
    QTRY_COMPARE(movie.count(), 4);
    QCOMPARE(manager.currentTime(), 0u);
    QCOMPARE(manager.state(), int(CManager::Playing));

    manager.stop();
    QTRY_COMPARE(manager.state(), int(CManager::Stopped));
}

QTEST_MAIN(TestManager)
#include "test_manager.moc"
