// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion at scale. Segment-parallel encoding: several H.264 encoders each code a run of
// pictures that begins with an IDR picture, and the file must be the one a single encoder
// would have made in every way a player sees (pictures, stamps, key pictures, sound, bit
// rate). The number of encoders is forced through ZD_X264_ENCODERS (1: a single encoder) so
// that the tests do not depend on the machine's cores. Many layouts in one run: memory
// stays bounded.
#include <algorithm>
#include "ConvertRun.h"
#include "IfSegmentEncoder.h"
#include "LumoFixtures.h"
#include "YuvCanvas.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSemaphore>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <csignal>
#include <sys/resource.h>

namespace {

struct Packet {
    qint64 pts;
    int size;
    bool key;
    bool operator==(const Packet& o) const { return pts == o.pts && size == o.size && key == o.key; }
};

// Packets of one stream ("v" or "a") in file order, pts in the stream's time base.
QList<Packet> packets(const QString& file, const QString& stream)
{
    QProcess p;
    p.start("ffprobe", {"-v", "error", "-select_streams", stream + ":0", "-show_entries", "packet=pts,size,flags",
                        "-of", "csv=p=0", file});
    QList<Packet> list;
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return list;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.trimmed().split(',');
        if (f.size() >= 3)
            list.append({f[0].toLongLong(), f[1].toInt(), f[2].contains('K')});
    }
    return list;
}

// What a full decode of the file prints at the error level; empty for a clean file.
QByteArray decodeErrors(const QString& file)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("ffmpeg", {"-v", "error", "-i", file, "-f", "null", "-"});
    if (!p.waitForFinished(120000))
        return "ffmpeg did not finish";
    return p.readAll() + (p.exitCode() != 0 ? QByteArray("exit code ") + QByteArray::number(p.exitCode()) : "");
}

// Each encoder writes its version banner into its first picture: one per encoder used.
int encoderBanners(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.readAll().count("H.264/MPEG-4 AVC codec");
}

// Peak resident memory of this process since the last resetPeakMemory(), in bytes.
qint64 peakMemory()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

bool resetPeakMemory()
{
    QFile refs("/proc/self/clear_refs");
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

QStringList leftovers(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

void useEncoders(int n)
{
    qputenv("ZD_X264_ENCODERS", QByteArray::number(n));
}

// A small H.264 encoder of the kind the lanes open.
media::CodecContextPtr tinyEncoder()
{
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec)
        return {};
    media::CodecContextPtr c(avcodec_alloc_context3(codec));
    if (!c)
        return {};
    c->width = 64;
    c->height = 64;
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    c->time_base = AVRational{1, 25};
    c->gop_size = 5;
    c->max_b_frames = 0;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "preset", "ultrafast", 0);
    const int rc = avcodec_open2(c.get(), codec, &options);
    av_dict_free(&options);
    return rc < 0 ? media::CodecContextPtr() : std::move(c);
}

media::FramePtr greyPicture(int pts)
{
    media::FramePtr f = media::allocFrame(64, 64, AV_PIX_FMT_YUV420P);
    if (!f)
        return f;
    media::fillYuvRect(f.get(), QRect(0, 0, 64, 64), 128, 128, 128);
    f->pts = pts;
    return f;
}

}  // namespace

class TestSegments : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString out(const QString& name) const { return m_dir.path() + '/' + name; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
    }

    void init()
    {
        qputenv("ZD_X264_PRESET", "ultrafast");
        useEncoders(4);
    }

    // Streams at 15 and 10 pictures a second leave gaps in the picture stamps; the segmented
    // file has the same pictures, stamps, key pictures and sound as the single-encoder one.
    void segmentedMatchesSingle()
    {
        QString rec;
        QVERIFY(LumoFixtures::make({"--duration", "6", "--local", "h264:640x480@15:pattern", "--remote",
                                    "h264:640x480@15:pattern", "--content", "h264:1280x720@10:pattern", "--audio"},
                                   &rec));
        useEncoders(1);
        ConvertRun single;
        single.run(rec, {ConvertOutput{out("single.mp4"), 11}}, false);
        useEncoders(4);
        ConvertRun segmented;
        segmented.run(rec, {ConvertOutput{out("segmented.mp4"), 11}}, false);
        QCOMPARE(single.codes, QList<int>{0});
        QCOMPARE(segmented.codes, QList<int>{0});

        const QList<Packet> a = packets(out("single.mp4"), "v");
        const QList<Packet> b = packets(out("segmented.mp4"), "v");
        QVERIFY2(a.size() > 100, qPrintable(QString::number(a.size())));
        QCOMPARE(b.size(), a.size());
        QList<qint64> ptsA, ptsB;
        for (int i = 0; i < a.size(); ++i) {
            ptsA << a[i].pts;
            ptsB << b[i].pts;
            if (i % 25 == 0) {
                QVERIFY2(a[i].key, qPrintable(QString("single, picture %1").arg(i)));
                QVERIFY2(b[i].key, qPrintable(QString("segmented, picture %1").arg(i)));
            }
        }
        QCOMPARE(ptsB, ptsA);
        QVERIFY2(ptsA.last() - ptsA.first() > 2 * (a.size() - 1), "the recording should leave gaps in the stamps");

        // Sound is coded beside the pictures, the same in both.
        const QList<Packet> soundA = packets(out("single.mp4"), "a");
        QVERIFY(soundA.size() > 50);
        QCOMPARE(packets(out("segmented.mp4"), "a"), soundA);

        QCOMPARE(decodeErrors(out("single.mp4")), QByteArray());
        QCOMPARE(decodeErrors(out("segmented.mp4")), QByteArray());
        const QJsonObject probe = ffprobe(out("segmented.mp4"));
        const QJsonObject video = probe.value("streams").toArray().at(0).toObject();
        QVERIFY(video.value("profile").toString().contains("Baseline"));
        QCOMPARE(video.value("width").toInt(), 1280);
        QCOMPARE(video.value("height").toInt(), 720);

        // One encoder for each run of 25 pictures, and only one without segments.
        QCOMPARE(encoderBanners(out("single.mp4")), 1);
        QCOMPARE(encoderBanners(out("segmented.mp4")), int((a.size() + 24) / 25));
    }

    // Each segment's encoder starts afresh; the bit rate still stays within 5 % of the target
    // over every 10 s of the file, on pictures hard enough to need the whole rate.
    void bitRateOverEveryWindow()
    {
        qputenv("ZD_X264_PRESET", "veryfast");
        useEncoders(2);
        QString rec;
        QVERIFY(LumoFixtures::make({"--duration", "22", "--local", "h264:320x240:noise=10", "--remote",
                                    "h264:320x240:noise=10", "--content", "h264:320x240:noise=10:pattern"},
                                   &rec));
        ConvertRun run;
        run.run(rec, {ConvertOutput{out("rate.mp4"), 11}}, false);
        QCOMPARE(run.codes, QList<int>{0});
        QVERIFY(encoderBanners(out("rate.mp4")) > 10);
        const QList<Packet> video = packets(out("rate.mp4"), "v");
        QCOMPARE(video.size(), 550);
        // Time base of the stream: pts of consecutive pictures 40 ms apart.
        const double tick = 0.04 / double(video[1].pts - video[0].pts);
        const double end = (video.last().pts - video.first().pts) * tick + 0.04;
        for (double start = 0; start + 10 <= end + 1e-6; start += 0.5) {
            qint64 bits = 0;
            for (const Packet& p : video) {
                const double t = (p.pts - video.first().pts) * tick;
                if (t >= start - 1e-6 && t < start + 10 - 1e-6)
                    bits += 8 * qint64(p.size);
            }
            const double ratio = bits / 10.0 / 4194304.0;
            QVERIFY2(ratio > 0.95 && ratio < 1.05, qPrintable(QString("window at %1 s: %2").arg(start).arg(ratio)));
        }
    }

    // All fourteen layouts in one run, with the program's preset: every file is complete, and
    // the run stays within its budget (10 % over at most) because only some outputs encode at a
    // time.
    void fourteenLayouts()
    {
        qunsetenv("ZD_X264_ENCODERS");
        qputenv("ZD_X264_PRESET", "veryslow");
        QString rec;
        QVERIFY(LumoFixtures::make({"--duration", "3", "--local", "h264:640x480", "--remote", "h264:640x480",
                                    "--content", "h264:1280x720", "--audio"},
                                   &rec));
        QTemporaryDir outDir;
        QList<ConvertOutput> outputs;
        for (int layout = 0; layout < 14; ++layout)
            outputs.append({outDir.path() + QString("/l%1.mp4").arg(layout), layout});
        QVERIFY(resetPeakMemory());
        ConvertRun run;
        run.memoryLimitMB = 1000;
        run.run(rec, outputs, false, 300000);
        const qint64 peak = peakMemory();
        QCOMPARE(run.codes, QList<int>{0});
        QCOMPARE(leftovers(outDir.path()).size(), 14);
        for (const ConvertOutput& o : outputs) {
            const QList<Packet> video = packets(o.fileName, "v");
            QVERIFY2(video.size() >= 74, qPrintable(o.fileName + ": " + QString::number(video.size())));
        }
        QVERIFY2(peak > 0 && peak <= 1100LL * 1024 * 1024, qPrintable(QString("peak %1 MB").arg(peak >> 20)));
    }

    // One layout of the benchmark's streams under a 450 MB budget, with the program's preset:
    // the run stays within it (10 % over at most), and the file has the pictures, key pictures
    // and sound of a single encoder's.
    void withinMemoryLimit()
    {
        qunsetenv("ZD_X264_ENCODERS");
        qputenv("ZD_X264_PRESET", "veryslow");
        QString rec;
        QVERIFY(LumoFixtures::make({"--duration", "8", "--local", "h264:640x480@15:pattern", "--remote",
                                    "h264:640x480@15:pattern", "--content", "h264:1280x720@10:pattern", "--audio"},
                                   &rec));
        QVERIFY(resetPeakMemory());
        ConvertRun run;
        run.memoryLimitMB = 450;
        run.run(rec, {ConvertOutput{out("limited.mp4"), 11}}, false, 300000);
        const qint64 peak = peakMemory();
        QCOMPARE(run.codes, QList<int>{0});
        QVERIFY2(peak > 0 && peak <= 495LL * 1024 * 1024, qPrintable(QString("peak %1 MB").arg(peak >> 20)));

        qputenv("ZD_X264_PRESET", "ultrafast");
        useEncoders(1);
        ConvertRun single;
        single.run(rec, {ConvertOutput{out("limited-single.mp4"), 11}}, false);
        QCOMPARE(single.codes, QList<int>{0});
        const QList<Packet> video = packets(out("limited.mp4"), "v");
        const QList<Packet> reference = packets(out("limited-single.mp4"), "v");
        QVERIFY2(reference.size() > 150, qPrintable(QString::number(reference.size())));
        QCOMPARE(video.size(), reference.size());
        for (int i = 0; i < video.size(); ++i) {
            QCOMPARE(video[i].pts, reference[i].pts);
            if (i % 25 == 0)
                QVERIFY2(video[i].key, qPrintable(QString("picture %1").arg(i)));
        }
        const QList<Packet> sound = packets(out("limited.mp4"), "a");
        QVERIFY(sound.size() > 100);
        QCOMPARE(sound, packets(out("limited-single.mp4"), "a"));
    }

    // Outputs in two passes over the recording, cancelled in the second: the output already
    // written in the first goes too, and the run reports one cancel.
    void cancelInSecondPass()
    {
        qputenv("ZD_X264_PRESET", "medium");
        qputenv("ZD_CONVERT_PASS_OUTPUTS", "1");
        QString rec;
        QVERIFY(LumoFixtures::make({"--duration", "20", "--local", "h264:320x240:pattern", "--audio"}, &rec));
        QTemporaryDir outDir;
        auto engine = std::make_unique<IfConvertAVI>(
            rec, QList<ConvertOutput>{{outDir.path() + "/a.mp4", 0}, {outDir.path() + "/b.mp4", 0}}, false);
        qunsetenv("ZD_CONVERT_PASS_OUTPUTS");
        QList<int> codes;
        connect(engine.get(), &IfConvertAVI::receivedComplete, this, [&](COMPLETE_CODE c) { codes << c; });
        // The second output's file appears when the second pass begins: cancel then, whatever
        // the machine's speed (progress comes once a second, too seldom for a fast pass).
        auto secondPassBegun = [&] {
            const QStringList files = leftovers(outDir.path());
            return std::any_of(files.begin(), files.end(), [](const QString& f) { return f.contains("b.mp4"); });
        };
        bool begun = false;
        for (int i = 0; i < 120000 && codes.isEmpty(); i += 2) {
            if ((begun = secondPassBegun()))
                break;
            QTest::qWait(2);
        }
        QVERIFY2(begun, "the second pass never began");
        engine->cancel();
        QTRY_VERIFY_WITH_TIMEOUT(!codes.isEmpty(), 120000);
        QTest::qWait(300);
        QCOMPARE(codes, QList<int>{3});
        QCOMPARE(leftovers(outDir.path()), QStringList());
    }

    // A cancel in the middle of a segmented run: one code, no file.
    void cancelWhileEncoding()
    {
        qputenv("ZD_X264_PRESET", "medium");
        QString rec;
        QVERIFY(LumoFixtures::make({"--duration", "20", "--local", "h264:320x240:pattern", "--content",
                                    "h264:320x240:pattern", "--audio"},
                                   &rec));
        QTemporaryDir outDir;
        auto engine = std::make_unique<IfConvertAVI>(rec, outDir.path() + "/c.mp4", 6, false);
        QList<int> codes;
        connect(engine.get(), &IfConvertAVI::receivedComplete, this, [&](COMPLETE_CODE c) { codes << c; });
        // Cancelled once packets have reached the file.
        QTRY_VERIFY_WITH_TIMEOUT(!leftovers(outDir.path()).isEmpty()
                                     && QFileInfo(outDir.path() + '/' + leftovers(outDir.path()).first()).size() > 100000,
                                 60000);
        engine->cancel();
        QTRY_VERIFY_WITH_TIMEOUT(!codes.isEmpty(), 60000);
        QTest::qWait(300);
        QCOMPARE(codes, QList<int>{3});
        QCOMPARE(leftovers(outDir.path()), QStringList());
        engine.reset();
        QCOMPARE(leftovers(outDir.path()), QStringList());
    }

    // Writing fails in the middle of the run (the file may not grow past 300 kB): the failure
    // is reported once, nothing follows it, and the partial file is removed.
    void writeFailure()
    {
        QString rec;
        QVERIFY(LumoFixtures::make({"--duration", "8", "--local", "h264:320x240:noise=10", "--content",
                                    "h264:320x240:pattern", "--audio"},
                                   &rec));
        QTemporaryDir outDir;
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit small = old;
        small.rlim_cur = 300 * 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        ConvertRun run;
        run.run(rec, {ConvertOutput{outDir.path() + "/w.mp4", 6}}, false, 60000, {}, 2000);
        setrlimit(RLIMIT_FSIZE, &old);
        QCOMPARE(run.codes, QList<int>{10});
        QCOMPARE(leftovers(outDir.path()), QStringList());
    }

    // A segment's encoder is opened only once every segment `lanes` before it has been coded,
    // even while an earlier lane is still slow; each segment holds its number of pictures.
    void segmentStartsAfterTheOnesBefore()
    {
        constexpr int kLanes = 2;
        constexpr int kPictures = 5;
        QMutex mutex;
        QSet<int> coded;
        QList<int> pictures;
        QStringList early;
        int packets = 0;
        IfSegmentEncoder encoder(
            kLanes, kPictures, 4,
            [&](int segment) {
                if (segment == 0)
                    QThread::msleep(300);  // the first lane is slow
                QMutexLocker lock(&mutex);
                for (int before = 0; before <= segment - kLanes; ++before)
                    if (!coded.contains(before))
                        early << QStringLiteral("%1 before %2").arg(segment).arg(before);
                return tinyEncoder();
            },
            [&](media::PacketPtr) { ++packets; }, [] {},
            [&](int segment, const AVCodecContext*, int count, qint64) {
                QMutexLocker lock(&mutex);
                coded.insert(segment);
                if (pictures.size() <= segment)
                    pictures.resize(segment + 1);
                pictures[segment] = count;
            });
        for (int i = 0; i < 6 * kPictures + 2; ++i)
            encoder.encode(greyPicture(i));
        QVERIFY(encoder.finish());
        QCOMPARE(early, QStringList());
        QCOMPARE(pictures, (QList<int>{5, 5, 5, 5, 5, 5, 2}));
        QCOMPARE(packets, 6 * kPictures + 2);
    }

    // While a lane cannot take pictures, at most its queue limit of them wait; encode() waits
    // for room instead of queueing more.
    void laneQueueIsBounded()
    {
        constexpr int kLimit = 3;
        QSemaphore go;
        int codedPictures = 0;
        IfSegmentEncoder encoder(
            1, 0, kLimit,
            [&](int) {
                go.acquire();
                return tinyEncoder();
            },
            [](media::PacketPtr) {}, [] {}, [&](int, const AVCodecContext*, int count, qint64) { codedPictures += count; });
        std::atomic<bool> fed{false};
        std::unique_ptr<QThread> producer(QThread::create([&] {
            for (int i = 0; i < 10; ++i)
                encoder.encode(greyPicture(i));
            fed = true;
        }));
        producer->start();
        QTRY_COMPARE(encoder.waitingPictures(), kLimit);
        QTest::qWait(200);
        QCOMPARE(encoder.waitingPictures(), kLimit);
        QVERIFY(!fed);
        go.release();
        QVERIFY(producer->wait(30000));
        QVERIFY(encoder.finish());
        QCOMPARE(codedPictures, 10);
    }
};

QTEST_MAIN(TestSegments)
#include "tst_segments.moc"
