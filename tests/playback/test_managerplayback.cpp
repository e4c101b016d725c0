// SPDX-License-Identifier: GPL-3.0-or-later
// Generated recordings played through the manager with all its threads, sound included,
// driven by a clock the test moves: what the screen shows, damaged recordings played to their
// end, and an export that carries the played sound.
#include "CAudioThread.h"
#include "CManager.h"
#include "CVideoThread.h"
#include "Globals.h"
#include "LumoFixtures.h"
#include "MediaProbe.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

namespace {

// One manager whose clock moves only when told, with the stop callback counted.
class Player {
public:
    Player()
    {
        manager.readThread().setTickFunction([this] { return ticks.load(); });
        manager.setStopCallback([this] {
            stateAtCallback = manager.state();
            ++stops;
        });
        QObject::connect(manager.audioThread(), &CAudioThread::audioSamples, manager.audioThread(),
                         [this](const QByteArray& pcm) { soundBytes += int(pcm.size()); }, Qt::DirectConnection);
        QObject::connect(manager.videoThread(), &CVideoThread::screenUpdated, manager.videoThread(),
                         [this](QRect r) { pictures += r.width() < 1024 ? 1 : 0; }, Qt::DirectConnection);
    }

    // Plays and waits for the first header to go out: from then on the clock is based.
    bool play(const QString& path)
    {
        manager.addFile(path);
        QSignalSpy started(&manager, &CManager::startReadFileMovie);
        return manager.play() && (started.count() > 0 || started.wait(5000));
    }

    // Moves the clock 100 ms per 5 ms of wall time until playback has ended.
    // The clock moves `step` ms every 5 ms of wall time (100: twenty times real speed).
    bool playToEnd(int timeoutMs = 30000, quint32 step = 100)
    {
        QElapsedTimer wall;
        wall.start();
        while (stops.load() == 0 && wall.elapsed() < timeoutMs) {
            ticks += step;
            QTest::qWait(5);
        }
        return stops.load() > 0;
    }

    CManager manager;
    std::atomic<quint32> ticks{7000};
    std::atomic<int> stops{0};
    std::atomic<int> stateAtCallback{-1};
    std::atomic<int> soundBytes{0};
    std::atomic<int> pictures{0};
};

// The screen shows the colour (pure red, green or blue, or black) at a point.
bool shows(CVideoThread* video, QPoint at, QRgb colour)
{
    const QColor got = QColor(video->grabScreen().pixel(at));
    const QColor want(colour);
    return qAbs(got.red() - want.red()) < 60 && qAbs(got.green() - want.green()) < 60
        && qAbs(got.blue() - want.blue()) < 60;
}

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kBlack = qRgb(0, 0, 0);

}  // namespace

class TestManagerPlayback : public QObject {
    Q_OBJECT
private slots:
    void threeStreamsWithSound();
    void damagedRecordingsEndCleanly_data();
    void damagedRecordingsEndCleanly();
    void playsPastTheDamage_data();
    void playsPastTheDamage();
    void exportCarriesTheSound();
};

void TestManagerPlayback::threeStreamsWithSound()
{
    QString path;
    QVERIFY(LumoFixtures::make({"--duration", "4", "--header-period", "1000", "--local", "h264:320x240",
                                "--remote", "h264:320x240", "--content", "h264:640x360", "--audio"},
                               &path));
    Player p;
    CVideoThread* video = p.manager.videoThread();
    QVERIFY(p.play(path));
    QCOMPARE(p.manager.state(), int(CManager::Playing));

    // Default layout: local small bottom right, remote small top right, content large at the
    // left, letterboxed from 16:9 (432 lines from y = 72).
    p.ticks += 1500;
    QTRY_VERIFY(shows(video, {896, 480}, kRed));
    QTRY_VERIFY(shows(video, {896, 96}, kGreen));
    QTRY_VERIFY(shows(video, {384, 288}, kBlue));
    QVERIFY(shows(video, {384, 40}, kBlack));
    QVERIFY(p.soundBytes.load() > 0);

    // Second layout: local hidden, remote in the right half, content in the left half.
    p.manager.switchLayout();
    p.ticks += 400;
    QTRY_VERIFY(shows(video, {768, 288}, kGreen));
    QTRY_VERIFY(shows(video, {256, 288}, kBlue));
    QVERIFY(shows(video, {256, 120}, kBlack));
    QVERIFY(shows(video, {896, 540}, kBlack));

    QVERIFY(p.playToEnd());
    QCOMPARE(p.stateAtCallback.load(), int(CManager::Stopped));
    QVERIFY(!p.manager.stopRequested());
    // About four seconds of 16 kHz 16-bit sound went through the decoder.
    QVERIFY2(p.soundBytes.load() > 120000, qPrintable(QString::number(p.soundBytes.load())));
    // The end of the recording leaves its last picture on the screen.
    QTRY_VERIFY(!video->isActive());
    QVERIFY(shows(video, {768, 288}, kGreen));
    QVERIFY(shows(video, {256, 288}, kBlue));
    // A stop by hand still clears it.
    p.manager.stop();
    QTRY_VERIFY(shows(video, {768, 288}, kBlack));
}

void TestManagerPlayback::playsPastTheDamage_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("bad tag") << "badtag:40";
    QTest::newRow("length running off") << "hugelen:40";
    QTest::newRow("garbage") << "garbage:0.3:400";
}

// Playback goes on at the next header after a damaged region: about as much sound comes out
// as from the intact recording, not just what lay before the damage.
void TestManagerPlayback::playsPastTheDamage()
{
    QFETCH(QString, damage);
    const QStringList streams{"--duration", "4", "--header-period", "500", "--local", "h264:160x120@10", "--audio"};
    QString intact, damaged;
    QVERIFY(LumoFixtures::make(streams, &intact));
    QVERIFY(LumoFixtures::make(streams + QStringList{"--damage", damage}, &damaged));
    int sound[2] = {0, 0};
    const QString files[2] = {intact, damaged};
    for (int i = 0; i < 2; ++i) {
        Player p;
        QVERIFY(p.play(files[i]));
        QVERIFY(p.playToEnd());
        sound[i] = p.soundBytes.load();
    }
    QVERIFY(sound[0] > 100000);
    // The damage and the rest of its header period (at most 0.5 s of 4) are lost.
    QVERIFY2(sound[1] >= sound[0] * 3 / 4, qPrintable(QStringLiteral("%1 of %2").arg(sound[1]).arg(sound[0])));
}

void TestManagerPlayback::damagedRecordingsEndCleanly_data()
{
    QTest::addColumn<QStringList>("args");
    const QStringList streams{"--duration", "2", "--header-period", "500", "--local", "h264:320x240",
                              "--remote", "h263:176x144", "--content", "h261:176x144", "--audio"};
    QTest::newRow("truncated") << (streams + QStringList{"--damage", "truncate:0.5"});
    QTest::newRow("bad tag") << (streams + QStringList{"--damage", "badtag:60"});
    QTest::newRow("huge length") << (streams + QStringList{"--damage", "hugelen:60"});
    QTest::newRow("garbage sound and pictures")
        << (streams + QStringList{"--damage", "payload:audio:2", "--damage", "payload:local:3",
                                  "--damage", "garbage:0.6:3000"});
    QTest::newRow("stamps out of order")
        << (streams + QStringList{"--damage", "stamp:40:-200000", "--damage", "stamp:41:-1000"});
    QTest::newRow("stamp an hour late") << (streams + QStringList{"--damage", "stamp:50:3600000"});
    QTest::newRow("stamp a day late, header of a day")
        << (streams + QStringList{"--end", "1700086400", "--damage", "stamp:50:86400000"});
    QTest::newRow("index offset short") << (streams + QStringList{"--index-offset", "minus:5000"});
    QTest::newRow("zero-size pictures")
        << QStringList{"--duration", "2", "--local", "h264:320x240:empty=1", "--remote", "h264:320x240:empty=2",
                       "--audio"};
}

void TestManagerPlayback::damagedRecordingsEndCleanly()
{
    QFETCH(QStringList, args);
    QString path;
    QVERIFY(LumoFixtures::make(args, &path));
    Player p;
    QVERIFY(p.play(path));
    QVERIFY(p.playToEnd());
    QCOMPARE(p.stateAtCallback.load(), int(CManager::Stopped));
    // What could be played was shown.
    QVERIFY(p.pictures.load() > 0);
    // The manager is ready for the next recording.
    QVERIFY(p.play(path));
    p.manager.stop();
    QTRY_COMPARE(p.stops.load(), 2);
}

void TestManagerPlayback::exportCarriesTheSound()
{
    QString path;
    QVERIFY(LumoFixtures::make({"--duration", "3", "--local", "h264:320x240", "--remote", "h264:352x288", "--audio"},
                               &path));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString savedExePath = gExePath;
    gExePath = folder.path();
    {
        Player p;
        QVERIFY(p.play(path));
        p.ticks += 10;
        p.manager.setExport(true);
        // At real speed: faster than the machine decodes, late pictures are skipped, as when
        // playing.
        QVERIFY(p.playToEnd(30000, 5));
        p.manager.setExport(false);
    }  // the encoder finishes its files when the manager goes
    gExePath = savedExePath;

    const QStringList files = QDir(folder.path()).entryList({"Lumo_*.mp4"}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 3);
    // One moment for all three names.
    QVERIFY(files[0].startsWith("Lumo_combine_"));
    QCOMPARE(files[1], QString(files[0]).replace("combine", "local"));
    QCOMPARE(files[2], QString(files[0]).replace("combine", "remote"));
    const QSize sizes[3] = {{1024, 576}, {320, 240}, {352, 288}};
    for (int i = 0; i < 3; ++i) {
        const mediaprobe::FileInfo info = mediaprobe::probe(folder.filePath(files[i]));
        QVERIFY2(info.ok, qPrintable(files[i]));
        const mediaprobe::StreamInfo* v = info.stream("video");
        const mediaprobe::StreamInfo* a = info.stream("audio");
        QVERIFY(v && a);
        QCOMPARE(v->codec, QString("h264"));
        QCOMPARE(QSize(v->width, v->height), sizes[i]);
        QCOMPARE(a->codec, QString("aac"));
        // The played sound is in the file, in step with the pictures.
        QVERIFY2(a->duration > 2.0 && a->duration < 4.0, qPrintable(QString::number(a->duration)));
        QVERIFY2(qAbs(a->duration - v->duration) < 0.6,
                 qPrintable(QStringLiteral("%1: audio %2 s, video %3 s").arg(files[i]).arg(a->duration).arg(v->duration)));
    }
}

QTEST_MAIN(TestManagerPlayback)
#include "test_managerplayback.moc"
