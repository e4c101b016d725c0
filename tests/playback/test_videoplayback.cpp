// SPDX-License-Identifier: GPL-3.0-or-later
// Generated recordings played through the read thread into the video thread (and the encoder
// thread), wired as the manager wires them: what the screen shows per layout, damaged
// recordings played to their end, and recording/export files read back by ffprobe.
#include "CAudioThread.h"
#include "CReadThread.h"
#include "CVideoThread.h"
#include "EncodeThread.h"
#include "AspectFit.h"
#include "LumoFixtures.h"
#include "MediaProbe.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <SDL.h>

#include <atomic>
#include <cmath>

namespace {

struct Rgb {
    int r, g, b;
};

Rgb pixelOf(const QImage& image, QPoint p)
{
    const QRgb c = image.pixel(p);
    return Rgb{qRed(c), qGreen(c), qBlue(c)};
}

bool near(Rgb a, Rgb b)
{
    return qAbs(a.r - b.r) < 48 && qAbs(a.g - b.g) < 48 && qAbs(a.b - b.b) < 48;
}

// The playback threads of one run, connected like the manager connects them.
struct Engine {
    explicit Engine(int speed = 1)
    {
        screen = SDL_CreateRGBSurfaceWithFormat(0, 1024, 576, 32, SDL_PIXELFORMAT_RGB888);
        video = std::make_unique<CVideoThread>();
        video->moveToThread(video.get());
        video->setScreen(screen);
        encoder = std::make_unique<EncodeThread>();
        encoder->moveToThread(encoder.get());
        QObject::connect(&reader, &CReadThread::sendVideoData, video.get(), &CVideoThread::onReceiveData,
                         Qt::QueuedConnection);
        QObject::connect(&reader, &CReadThread::stopVideo, video.get(), &CVideoThread::Stop, Qt::QueuedConnection);
        QObject::connect(video.get(), &CVideoThread::encodeFrame, encoder.get(), &EncodeThread::onReceiveEncodeFrame,
                         Qt::QueuedConnection);
        QObject::connect(video.get(), &CVideoThread::stopEncode, encoder.get(), &EncodeThread::onReceiveStopEncode,
                         Qt::QueuedConnection);
        audio = std::make_unique<CAudioThread>();
        audio->moveToThread(audio.get());
        QObject::connect(&reader, &CReadThread::sendAudioData, audio.get(), &CAudioThread::onReceiveData,
                         Qt::QueuedConnection);
        QObject::connect(&reader, &CReadThread::stopAudio, audio.get(), &CAudioThread::Stop, Qt::QueuedConnection);
        QObject::connect(audio.get(), &CAudioThread::audioSamples, encoder.get(), &EncodeThread::onAudioSamples,
                         Qt::QueuedConnection);
        if (speed == 0) {
            // The clock moves only when the test moves it.
            std::atomic<quint32>* manual = &ticks;
            reader.setTickFunction([manual] { return manual->load(); });
        } else if (speed > 1) {
            QElapsedTimer* timer = &clock;
            timer->start();
            reader.setTickFunction([timer, speed] { return quint32(timer->elapsed() * speed); });
        }
    }
    ~Engine()
    {
        reader.stop();
        reader.wait();
        audio->finish();
        video.reset();
        audio.reset();
        encoder.reset();
        SDL_FreeSurface(screen);
    }
    bool play(const QString& path)
    {
        file.setFileName(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        reader.setFile(&file);
        video->prepare();
        audio->prepare();
        reader.start();
        return true;
    }

    QElapsedTimer clock;
    std::atomic<quint32> ticks{1000};
    SDL_Surface* screen = nullptr;
    QFile file;
    CReadThread reader;
    std::unique_ptr<CVideoThread> video;
    std::unique_ptr<EncodeThread> encoder;
    std::unique_ptr<CAudioThread> audio;
};

const Rgb kColour[3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};

}  // namespace

class TestVideoPlayback : public QObject {
    Q_OBJECT
private slots:
    void threeStreamsShowWhereTheirLayoutPutsThem();
    void damagedRecordingsPlayToTheEnd_data();
    void damagedRecordingsPlayToTheEnd();
    void recordingAndExportReadBack();
};

void TestVideoPlayback::threeStreamsShowWhereTheirLayoutPutsThem()
{
    QString path;
    QVERIFY(LumoFixtures::make({"--duration", "8", "--header-period", "1000", "--local", "h264:640x480",
                                "--remote", "h264:352x288", "--content", "h264:1280x720"},
                               &path));
    // The media clock is the test's: however slow the machine, the recording does not end
    // before every layout has been looked at.
    Engine engine(0);
    QVERIFY(engine.play(path));
    const QSize sources[3] = {{640, 480}, {352, 288}, {1280, 720}};
    for (int layout = 0; layout < 4; ++layout) {
        if (layout > 0)
            engine.video->switchLayout();
        // The first header has gone out, so the clock is based.
        QTRY_COMPARE_WITH_TIMEOUT(engine.video->inputType(), 7, 30000);
        QCOMPARE(engine.video->layoutIndex(), layout);
        // Pictures of every stream, the camera delays included, come after the switch.
        engine.ticks += layout == 0 ? 600 : 400;
        // Every visible stream has been drawn since the switch.
        for (int s = 0; s < 3; ++s) {
            if (engine.video->isStreamVisible(s))
                QTRY_VERIFY2_WITH_TIMEOUT(!engine.video->shownRect(s).isNull(),
                                          qPrintable(QStringLiteral("layout %1 stream %2").arg(layout).arg(s)), 30000);
        }
        const QImage screen = engine.video->grabScreen();
        for (int s = 0; s < 3; ++s) {
            const int position = engine.video->position(s);
            if (position == 0)
                continue;
            const QRect expected = media::fitKeepingAspect(playback::positionRect(position),
                                                           sources[s].width(), sources[s].height());
            QCOMPARE(engine.video->shownRect(s), expected);
            const Rgb got = pixelOf(screen, expected.center());
            QVERIFY2(near(got, kColour[s]), qPrintable(QStringLiteral("layout %1 stream %2 at %3,%4: %5 %6 %7")
                                                           .arg(layout).arg(s).arg(expected.center().x())
                                                           .arg(expected.center().y()).arg(got.r).arg(got.g).arg(got.b)));
        }
    }
    // Played to its end: the read thread finishes and the video thread stops and clears.
    engine.ticks += 10000;
    QTRY_VERIFY_WITH_TIMEOUT(engine.reader.isFinished(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!engine.video->isActive(), 10000);
    QCOMPARE(engine.video->grabScreen().pixel(512, 288), qRgb(0, 0, 0));
}

void TestVideoPlayback::damagedRecordingsPlayToTheEnd_data()
{
    QTest::addColumn<QStringList>("args");
    const QStringList streams{"--local", "h264:320x240", "--remote", "h263:176x144", "--content", "h261:176x144",
                              "--header-period", "500", "--audio"};
    QTest::newRow("truncated") << (streams + QStringList{"--damage", "truncate:0.6"});
    QTest::newRow("bad tag") << (streams + QStringList{"--damage", "badtag:40"});
    QTest::newRow("huge length") << (streams + QStringList{"--damage", "hugelen:30"});
    QTest::newRow("garbage region") << (streams + QStringList{"--damage", "garbage:0.3:5000"});
    QTest::newRow("garbage payloads")
        << (streams + QStringList{"--damage", "payload:local:2", "--damage", "payload:remote:3", "--damage", "payload:content"});
    QStringList changing = streams;
    // Codec identifiers that change with every header chunk.
    for (int h = 1; h < 6; ++h) {
        changing << "--change" << QStringLiteral("local@%1=%2").arg(h).arg(h % 2 ? "h263:176x144" : "h264:320x240")
                 << "--change" << QStringLiteral("remote@%1=%2").arg(h).arg(h % 2 ? "h261:176x144:id=53" : "h263:176x144")
                 << "--change" << QStringLiteral("content@%1=%2").arg(h).arg(h % 2 ? "none" : "h264:640x360");
    }
    QTest::newRow("codecs change every header") << changing;
    QTest::newRow("zero-size pictures")
        << QStringList{"--local", "h264:320x240:empty=1", "--remote", "h264:320x240:empty=3", "--audio"};
}

void TestVideoPlayback::damagedRecordingsPlayToTheEnd()
{
    QFETCH(QStringList, args);
    QString path;
    QVERIFY(LumoFixtures::make(QStringList{"--duration", "3"} + args, &path));
    Engine engine(8);
    QAtomicInt pictures;
    connect(engine.video.get(), &CVideoThread::screenUpdated, this,
            [&pictures](QRect r) { pictures.fetchAndAddRelaxed(r.width() < 1024); }, Qt::DirectConnection);
    QVERIFY(engine.play(path));
    QTRY_VERIFY_WITH_TIMEOUT(engine.reader.isFinished(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!engine.video->isActive(), 5000);
    // What could be played was shown.
    QVERIFY(pictures.loadRelaxed() > 0);
}

void TestVideoPlayback::recordingAndExportReadBack()
{
    QString path;
    QVERIFY(LumoFixtures::make({"--duration", "3", "--local", "h264:640x480", "--remote", "h263:352x288", "--audio"},
                               &path));
    QTemporaryDir dir;
    const QString names[4] = {dir.filePath("Lumo_local.mp4"), dir.filePath("Lumo_remote.mp4"), QString(),
                              dir.filePath("Lumo_combine.mp4")};
    {
        Engine engine(2);
        for (int slot : {3, 0, 1})
            engine.encoder->setFileName(slot, names[slot]);
        for (int type : {0, 1, 3})
            engine.video->setExport(type, true);
        QVERIFY(engine.play(path));
        QTRY_VERIFY_WITH_TIMEOUT(engine.reader.isFinished(), 10000);
        // The decoders may still hold what the reader sent: the exports end only after the
        // video thread has taken its stop and the audio thread everything queued before it.
        QTRY_VERIFY_WITH_TIMEOUT(!engine.video->isActive(), 30000);
        QVERIFY(QMetaObject::invokeMethod(engine.audio.get(), [] {}, Qt::BlockingQueuedConnection));
        for (int type : {0, 1, 3})
            engine.video->setExport(type, false);
    }
    const QSize sizes[4] = {{640, 480}, {352, 288}, {}, {1024, 576}};
    for (int slot : {0, 1, 3}) {
        const mediaprobe::FileInfo info = mediaprobe::probe(names[slot]);
        QVERIFY2(info.ok, qPrintable(names[slot]));
        const mediaprobe::StreamInfo* video = info.stream("video");
        const mediaprobe::StreamInfo* audio = info.stream("audio");
        QVERIFY(video && audio);
        QCOMPARE(video->codec, QStringLiteral("h264"));
        QCOMPARE(audio->codec, QStringLiteral("aac"));
        QCOMPARE(QSize(video->width, video->height), sizes[slot]);
        // Three seconds of pictures, less the late start of the delayed camera streams.
        QVERIFY2(video->duration > 2.4 && video->duration < 3.2, qPrintable(QString::number(video->duration)));
        // The sound of the same stretch of the recording.
        QVERIFY2(audio->duration > 2.2 && audio->duration < 3.3, qPrintable(QString::number(audio->duration)));
        QCOMPARE(mediaprobe::decodeErrors(names[slot]), QString());
    }
    // The combined recording shows what the screen showed: local in the right half, remote
    // (352 x 288, pillarboxed) in the left half, black around them.
    const QImage combined = mediaprobe::pictureAt(names[3], 1.5);
    QCOMPARE(combined.size(), QSize(1024, 576));
    QVERIFY(near(pixelOf(combined, {768, 288}), kColour[0]));
    QVERIFY(near(pixelOf(combined, {256, 288}), kColour[1]));
    QVERIFY(near(pixelOf(combined, {10, 288}), Rgb{0, 0, 0}));
    QVERIFY(near(pixelOf(combined, {512, 40}), Rgb{0, 0, 0}));
    QVERIFY(near(pixelOf(mediaprobe::pictureAt(names[0], 1.5), {320, 240}), kColour[0]));
}

QTEST_GUILESS_MAIN(TestVideoPlayback)
#include "test_videoplayback.moc"
