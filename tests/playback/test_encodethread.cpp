// SPDX-License-Identifier: GPL-3.0-or-later
// The encoder thread writes MP4 files that ffprobe reads back as H.264 + AAC with the size
// and length of what it was given, also across size changes, skips and its own destruction.
#include "EncodeThread.h"
#include "DumpLog.h"
#include "FFmpegPtr.h"
#include "MediaProbe.h"
#include "YuvCanvas.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

AVFrame* picture(int w, int h, int luma)
{
    media::FramePtr f = media::allocFrame(w, h, AV_PIX_FMT_YUV420P);
    media::fillYuvRect(f.get(), QRect(0, 0, w, h), luma, 128, 128);
    return f.release();
}

// 40 ms of a 440 Hz tone.
QByteArray tone(int part)
{
    QByteArray pcm(640 * 2, Qt::Uninitialized);
    auto* s = reinterpret_cast<int16_t*>(pcm.data());
    for (int i = 0; i < 640; ++i)
        s[i] = int16_t(8000 * std::sin(2 * M_PI * 440 * (part * 640 + i) / 16000.0));
    return pcm;
}

QString readAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

}  // namespace

class TestEncodeThread : public QObject {
    Q_OBJECT
private slots:
    void recordingReadsBack_data();
    void recordingReadsBack();
    void sizeChangesAndSkips();
    void noNameNoFile();
    void destructionFinishesQueuedWork();
    void soundKeepsItsTime_data();
    void soundKeepsItsTime();
    void logLiesBesideCombinedRecording();
    void logNameReplacesTheSuffixOnly_data();
    void logNameReplacesTheSuffixOnly();

private:
    QTemporaryDir m_dir;
};

void TestEncodeThread::recordingReadsBack_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("combined") << 3 << 1024 << 576;
    QTest::newRow("local") << 0 << 640 << 480;
    QTest::newRow("remote, odd size") << 1 << 353 << 289;
}

void TestEncodeThread::recordingReadsBack()
{
    QFETCH(int, slot);
    QFETCH(int, width);
    QFETCH(int, height);
    const QString file = m_dir.filePath(QStringLiteral("rec%1.mp4").arg(slot));
    {
        EncodeThread encoder;
        encoder.setFileName(slot, file);
        // 2 s of pictures at 25 per second starting at media time 7 s, with sound.
        for (int i = 0; i < 50; ++i) {
            encoder.onReceiveEncodeFrame(quint8(slot), picture(width, height, 16 + 4 * i), 7000 + 40 * i);
            QVERIFY(encoder.isSlotOpen(slot));
            encoder.onAudioSamples(tone(i), quint32(7000 + 40 * i));
        }
        encoder.onReceiveStopEncode(quint8(slot));
        QVERIFY(!encoder.isSlotOpen(slot));
    }
    const mediaprobe::FileInfo info = mediaprobe::probe(file);
    QVERIFY(info.ok);
    QVERIFY2(info.formatName.contains("mp4"), qPrintable(info.formatName));
    const mediaprobe::StreamInfo* video = info.stream("video");
    const mediaprobe::StreamInfo* audio = info.stream("audio");
    QVERIFY(video && audio);
    QCOMPARE(video->codec, QStringLiteral("h264"));
    QCOMPARE(audio->codec, QStringLiteral("aac"));
    QCOMPARE(video->width, width & ~1);
    QCOMPARE(video->height, height & ~1);
    QCOMPARE(video->frames, 50);
    QVERIFY2(std::abs(video->duration - 2.0) < 0.1, qPrintable(QString::number(video->duration)));
    QVERIFY2(std::abs(audio->duration - 2.0) < 0.15, qPrintable(QString::number(audio->duration)));
    QCOMPARE(mediaprobe::decodeErrors(file), QString());
}

void TestEncodeThread::sizeChangesAndSkips()
{
    const QString file = m_dir.filePath("changes.mp4");
    EncodeThread encoder;
    encoder.setFileName(0, file);
    quint64 ms = 1000;
    int sent = 0;
    auto send = [&](int w, int h, int count) {
        for (int i = 0; i < count; ++i, ms += 40, ++sent)
            encoder.onReceiveEncodeFrame(0, picture(w, h, 100), ms);
    };
    send(640, 480, 10);
    send(352, 288, 10);        // the stream's codec changed
    ms -= 20;                  // 20 ms after the last one: the same 33 ms frame slot
    send(352, 288, 1);
    ms = 200;                  // played again from an earlier point
    send(640, 480, 10);
    ms -= 300;                 // and again, a little earlier
    send(640, 480, 5);
    ms += 300000;              // skipped forward five minutes
    send(640, 480, 10);
    encoder.onReceiveStopEncode(0);

    const mediaprobe::FileInfo info = mediaprobe::probe(file);
    const mediaprobe::StreamInfo* video = info.stream("video");
    QVERIFY(video);
    QCOMPARE(video->width, 640);
    QCOMPARE(video->height, 480);
    // The picture in the same frame slot is dropped; all others are kept in order.
    QCOMPARE(video->frames, sent - 1);
    QVERIFY(video->duration > 300.0);
    QCOMPARE(mediaprobe::decodeErrors(file), QString());
}

void TestEncodeThread::noNameNoFile()
{
    EncodeThread encoder;
    encoder.onReceiveEncodeFrame(1, picture(640, 480, 50), 0);
    QVERIFY(!encoder.isSlotOpen(1));
    // An output that cannot be created stays closed and is tried again with the next picture.
    encoder.setFileName(1, m_dir.filePath("missing-folder/remote.mp4"));
    encoder.onReceiveEncodeFrame(1, picture(640, 480, 50), 0);
    QVERIFY(!encoder.isSlotOpen(1));
    QVERIFY(!QFile::exists(m_dir.filePath("missing-folder/remote.mp4")));
    // Stopping forgets the name: later pictures open nothing.
    const QString file = m_dir.filePath("once.mp4");
    encoder.setFileName(1, file);
    encoder.onReceiveEncodeFrame(1, picture(640, 480, 50), 0);
    QVERIFY(encoder.isSlotOpen(1));
    encoder.onReceiveStopEncode(EncodeThread::kAllSlots);
    QVERIFY(!encoder.isSlotOpen(1));
    encoder.onReceiveEncodeFrame(1, picture(640, 480, 50), 40);
    QVERIFY(!encoder.isSlotOpen(1));
    QCOMPARE(mediaprobe::probe(file).stream("video")->frames, 1);
}

void TestEncodeThread::destructionFinishesQueuedWork()
{
    const QString file = m_dir.filePath("queued.mp4");
    auto encoder = std::make_unique<EncodeThread>();
    encoder->moveToThread(encoder.get());
    encoder->setFileName(3, file);
    for (int i = 0; i < 25; ++i) {
        QMetaObject::invokeMethod(encoder.get(), "onReceiveEncodeFrame", Qt::QueuedConnection,
                                  Q_ARG(quint8, 3), Q_ARG(AVFrame*, picture(1024, 576, 60)),
                                  Q_ARG(quint64, quint64(40 * i)));
        QMetaObject::invokeMethod(encoder.get(), "onAudioSamples", Qt::QueuedConnection,
                                  Q_ARG(QByteArray, tone(i)), Q_ARG(quint32, quint32(40 * i)));
    }
    // No stop: the destructor encodes what is queued and finishes the file.
    encoder.reset();
    const mediaprobe::FileInfo info = mediaprobe::probe(file);
    QVERIFY(info.stream("video") && info.stream("audio"));
    QCOMPARE(info.stream("video")->frames, 25);
    QCOMPARE(mediaprobe::decodeErrors(file), QString());
}

void TestEncodeThread::soundKeepsItsTime_data()
{
    QTest::addColumn<int>("gapFrom");  // ms; the sound of [gapFrom, gapTo) never comes
    QTest::addColumn<int>("gapTo");
    QTest::addColumn<int>("repeatAt");  // ms; from here 200 ms of sound come twice; -1 none
    QTest::newRow("lost sound") << 1000 << 1600 << -1;
    QTest::newRow("repeated sound") << -1 << -1 << 1000;
}

// Every block of sound plays at its own time in the recording, within 40 ms: a gap becomes
// silence, and sound that overlaps what was written is dropped.
void TestEncodeThread::soundKeepsItsTime()
{
    QFETCH(int, gapFrom);
    QFETCH(int, gapTo);
    QFETCH(int, repeatAt);
    const QString file = m_dir.filePath(QStringLiteral("timed%1.mp4").arg(QTest::currentDataTag()));
    {
        EncodeThread encoder;
        encoder.setFileName(0, file);
        for (int i = 0; i < 75; ++i) {
            const int ms = 40 * i;
            encoder.onReceiveEncodeFrame(0, picture(320, 240, 100), quint64(5000 + ms));
            if (ms >= gapFrom && ms < gapTo)
                continue;
            encoder.onAudioSamples(tone(i), quint32(5000 + ms));
            if (ms == repeatAt)
                for (int k = -4; k < 0; ++k)  // the 160 ms before, once more
                    encoder.onAudioSamples(tone(i + k), quint32(5000 + ms + 40 * k));
        }
        encoder.onReceiveStopEncode(0);
    }
    const QByteArray raw = mediaprobe::decodeAudio(file);
    QVERIFY(!raw.isEmpty());
    const auto* s = reinterpret_cast<const int16_t*>(raw.constData());
    const int count = int(raw.size() / 2);
    QVERIFY2(std::abs(count - 3 * 16000) < 1024 + 640, qPrintable(QString::number(count)));
    const auto loud = [&](int from) {
        double sum = 0;
        for (int i = from; i < from + 80 && i < count; ++i)
            sum += double(s[i]) * s[i];
        return std::sqrt(sum / 80) > 2000;
    };
    if (gapFrom >= 0) {
        QVERIFY(!loud(16 * (gapFrom + gapTo) / 2));
        int onset = 16 * (gapFrom + 100);
        while (onset < count && !loud(onset))
            onset += 80;
        QVERIFY2(std::abs(onset / 16 - gapTo) <= 40, qPrintable(QString::number(onset / 16)));
    }
    // The tone runs on without a jump in its phase to the end: compare with the tone itself
    // 40 ms after every block, the last second.
    for (int i = 50; i < 74; ++i) {
        const QByteArray expected = tone(i);
        const auto* e = reinterpret_cast<const int16_t*>(expected.constData());
        double diff = 0, energy = 0;
        for (int k = 100; k < 540; ++k) {
            const int at = i * 640 + k;
            if (at >= count)
                break;
            diff += std::abs(double(s[at]) - e[k]);
            energy += std::abs(double(e[k]));
        }
        QVERIFY2(diff < energy / 2, qPrintable(QString("block %1 is out of its place").arg(i)));
    }
}

void TestEncodeThread::logLiesBesideCombinedRecording()
{
    const QString before = dumpLogFile();
    const QString file = m_dir.filePath("Lumo_combine_20260101_120000.mp4");
    const QString log = m_dir.filePath("Lumo_combine_20260101_120000.txt");
    QCOMPARE(EncodeThread::logFileNameFor(file), log);
    {
        EncodeThread encoder;
        encoder.setFileName(3, file);
        for (int i = 0; i < 3; ++i)
            encoder.onReceiveEncodeFrame(3, picture(1024, 576, 80), 40 * i);
        encoder.onReceiveStopEncode(3);
    }
    setDumpLogFile(before);
    const QString text = readAll(log);
    QVERIFY2(text.contains("MSG:open recording stream 3 /w width = 1024, height = 576."), qPrintable(text));
    QVERIFY2(text.contains("MSG:Recording stream 3 Video total frams = 3, write frames = 3|"), qPrintable(text));
    QVERIFY(text.contains("MSG:Recording stream 3 Audio total frams = 0"));
    QVERIFY(text.contains("MSG:close recording stream 3."));
}

void TestEncodeThread::logNameReplacesTheSuffixOnly_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("log");
    QTest::newRow("mp4") << "/data/Lumo_combine_1.mp4" << "/data/Lumo_combine_1.txt";
    QTest::newRow("avi") << "/data/Lumo_combine_1.avi" << "/data/Lumo_combine_1.txt";
    QTest::newRow("folder with the letters") << "/srv/navigation/Lumo_combine_1.mp4"
                                             << "/srv/navigation/Lumo_combine_1.txt";
    QTest::newRow("folder with the suffix") << "/srv/x.mp4/Lumo_combine_1.mp4" << "/srv/x.mp4/Lumo_combine_1.txt";
    QTest::newRow("dot is no wildcard") << "/data/Lumo_combinexmp4" << "/data/Lumo_combinexmp4";
}

void TestEncodeThread::logNameReplacesTheSuffixOnly()
{
    QFETCH(QString, file);
    QFETCH(QString, log);
    QCOMPARE(EncodeThread::logFileNameFor(file), log);
}

QTEST_GUILESS_MAIN(TestEncodeThread)
#include "test_encodethread.moc"
