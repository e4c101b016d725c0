// SPDX-License-Identifier: GPL-3.0-or-later
// Whole conversions of generated recordings through IfConvertAVI, read back with ffprobe and
// ffmpeg. The x264 preset is lowered through ZD_X264_PRESET to keep the suite fast; the
// settings table is otherwise the program's own.
#include "ConvertRun.h"
#include "ChunkWalker.h"
#include "LumoFixtures.h"
#include "TemporaryOutput.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <functional>

namespace {

const Yuv kRed{81, 90, 240};
const Yuv kGreen{145, 54, 34};
const Yuv kBlue{41, 240, 110};

QJsonObject streamOf(const QJsonObject& probe, const QString& type)
{
    for (const QJsonValue& s : probe.value(QStringLiteral("streams")).toArray())
        if (s.toObject().value(QStringLiteral("codec_type")).toString() == type)
            return s.toObject();
    return {};
}

// Top-level box types of an MP4/MOV file, in file order.
QStringList topLevelBoxes(const QString& file)
{
    QFile f(file);
    QStringList boxes;
    if (!f.open(QIODevice::ReadOnly))
        return boxes;
    qint64 pos = 0;
    while (pos + 8 <= f.size()) {
        f.seek(pos);
        const QByteArray head = f.read(16);
        quint64 size = quint32(uchar(head[0])) << 24 | quint32(uchar(head[1])) << 16 | quint32(uchar(head[2])) << 8
                       | quint32(uchar(head[3]));
        boxes << QString::fromLatin1(head.mid(4, 4));
        if (size == 1 && head.size() == 16) {
            size = 0;
            for (int i = 8; i < 16; ++i)
                size = size << 8 | uchar(head[i]);
        }
        if (size < 8)
            break;
        pos += qint64(size);
    }
    return boxes;
}

// Removes the content stream's codec entry from every header chunk after the first (its tag
// is overwritten, which ends the entries there; content is announced last).
bool dropContentEntries(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    QList<qint64> tags;
    {
        lumo::ChunkWalker walker(&f);
        if (!walker.begin())
            return false;
        lumo::Chunk chunk;
        int headers = 0;
        for (lumo::ChunkType t; (t = walker.next(chunk)) == lumo::ChunkType::Header || t == lumo::ChunkType::Element;) {
            if (t != lumo::ChunkType::Header || headers++ == 0)
                continue;
            for (qint64 entry = qint64(chunk.offset) + 32; entry + 8 <= qint64(chunk.next); entry += 32) {
                f.seek(entry);
                const QByteArray e = f.read(8);
                if (!e.startsWith("CODC"))
                    break;
                if (e[4] == 2)
                    tags << entry;
            }
        }
    }
    for (qint64 at : tags) {
        f.seek(at);
        f.write("NONE", 4);
    }
    return !tags.isEmpty();
}

// Lets `patch` change the 18-byte head of every element (type at 4, stamp at 6); `ms` is the
// element's time from the first header. Returns how many heads were changed.
int patchElements(const QString& file, const std::function<bool(int ms, QByteArray& head)>& patch)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite))
        return -1;
    QList<QPair<qint64, QByteArray>> changed;
    {
        lumo::ChunkWalker walker(&f);
        if (!walker.begin())
            return -1;
        lumo::Chunk chunk;
        qint64 origin = -1;
        for (lumo::ChunkType t; (t = walker.next(chunk)) == lumo::ChunkType::Header || t == lumo::ChunkType::Element;) {
            if (t == lumo::ChunkType::Header) {
                if (origin < 0)
                    origin = chunk.header.timeStamp;
                continue;
            }
            f.seek(qint64(chunk.offset));
            QByteArray head = f.read(18);
            if (patch(int(qint64(chunk.element.timeStamp) - origin), head))
                changed.append({qint64(chunk.offset), head});
        }
    }
    for (const auto& c : changed) {
        f.seek(c.first);
        f.write(c.second);
    }
    return int(changed.size());
}

// The sound of a file, decoded as 16 kHz mono signed 16-bit samples.
QVector<qint16> decodeSound(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {"-v", "error", "-i", file, "-vn", "-f", "s16le", "-ac", "1", "-ar", "16000", "-"});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    const QByteArray raw = p.readAllStandardOutput();
    QVector<qint16> samples(raw.size() / 2);
    memcpy(samples.data(), raw.constData(), size_t(samples.size()) * 2);
    return samples;
}

// Root mean square of samples [from, to).
double loudness(const QVector<qint16>& s, int from, int to)
{
    double sum = 0;
    for (int i = from; i < to; ++i)
        sum += double(s[i]) * s[i];
    return to > from ? std::sqrt(sum / (to - from)) : 0;
}

void setStamp(QByteArray& head, quint32 stamp)
{
    for (int i = 0; i < 4; ++i)
        head[6 + i] = char(stamp >> (24 - 8 * i));
}

QStringList leftovers(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

class TestPipeline : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_threeStreams;  // 3 s, local/remote/content H.264, audio

    QString out(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }

private slots:
    void initTestCase()
    {
        qputenv("ZD_X264_PRESET", "ultrafast");
        QVERIFY(m_dir.isValid());
        QVERIFY(LumoFixtures::make({"--duration", "3", "--local", "h264:640x480", "--remote", "h264:352x288",
                                    "--content", "h264:1280x720", "--audio"},
                                   &m_threeStreams));
    }

    void cleanup()
    {
        qputenv("ZD_X264_PRESET", "ultrafast");
    }

    void fullConversion_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("format");
        QTest::newRow("mp4") << "full.mp4" << "mp4";
        QTest::newRow("mov") << "full.mov" << "mov";
    }

    void fullConversion()
    {
        QFETCH(QString, name);
        QFETCH(QString, format);
        ConvertRun run;
        run.run(m_threeStreams, {ConvertOutput{out(name), 11}}, false);
        QCOMPARE(run.codes, QList<int>{0});
        QVERIFY(QFile::exists(out(name)));

        const QJsonObject probe = ffprobe(out(name));
        QVERIFY(!probe.isEmpty());
        QVERIFY(probe.value("format").toObject().value("format_name").toString().contains(format));
        const QJsonObject video = streamOf(probe, "video");
        QCOMPARE(video.value("codec_name").toString(), QString("h264"));
        QVERIFY2(video.value("profile").toString().contains("Baseline"), qPrintable(video.value("profile").toString()));
        QCOMPARE(video.value("width").toInt(), 1280);
        QCOMPARE(video.value("height").toInt(), 720);
        QCOMPARE(video.value("r_frame_rate").toString(), QString("25/1"));
        const QJsonObject audio = streamOf(probe, "audio");
        QCOMPARE(audio.value("codec_name").toString(), QString("aac"));
        QCOMPARE(audio.value("sample_rate").toString(), QString("16000"));
        QCOMPARE(audio.value("channels").toInt(), 1);
        const double duration = probe.value("format").toObject().value("duration").toString().toDouble();
        QVERIFY2(qAbs(duration - 3.0) <= 0.04, qPrintable(QString::number(duration)));
        const double videoDuration = video.value("duration").toString().toDouble();
        QVERIFY2(qAbs(videoDuration - 3.0) <= 0.04, qPrintable(QString::number(videoDuration)));
        // Every sample reaches the file, the last partial packet included.
        const double audioDuration = audio.value("duration").toString().toDouble();
        QVERIFY2(qAbs(audioDuration - 3.0) <= 0.04, qPrintable(QString::number(audioDuration)));

        // Index at the front, so that players can start before the whole file has arrived.
        const QStringList boxes = topLevelBoxes(out(name));
        QVERIFY(boxes.contains("moov") && boxes.contains("mdat"));
        QVERIFY2(boxes.indexOf("moov") < boxes.indexOf("mdat"), qPrintable(boxes.join(',')));
        QCOMPARE(leftovers(m_dir.path()).filter(".part"), QStringList());
    }

    // Several layouts in one run: each file shows every stream's colour where its layout puts
    // it (decoded picture 50, two seconds in).
    void streamColoursPerLayout()
    {
        QString rec;
        QVERIFY(LumoFixtures::make({"--duration", "3", "--local", "h264:640x480", "--remote", "h264:640x480",
                                    "--content", "h264:640x480"},
                                   &rec));
        const QList<ConvertOutput> outputs{{out("l11.mp4"), 11}, {out("l3.mp4"), 3}, {out("l9.mp4"), 9},
                                           {out("l1.mp4"), 1}};
        ConvertRun run;
        run.run(rec, outputs, false);
        QCOMPARE(run.codes, QList<int>{0});

        struct Area {
            int x, y, w, h;
            Yuv colour;
        };
        const Yuv black{16, 128, 128};
        const QList<QList<Area>> expected{
            // 11: content large at the left, local top right, remote bottom right
            {{40, 40, 880, 640, kBlue}, {1000, 40, 240, 160, kRed}, {1000, 520, 240, 160, kGreen},
             {1000, 280, 240, 160, black}},
            // 3: local left half, remote right half, black bands above and below
            {{40, 160, 560, 400, kRed}, {680, 160, 560, 400, kGreen}, {40, 10, 1200, 100, black},
             {40, 610, 1200, 100, black}},
            // 9: remote left half, content right half
            {{40, 160, 560, 400, kGreen}, {680, 160, 560, 400, kBlue}},
            // 1: remote on the whole picture, 4:3 centred between black bars
            {{200, 40, 880, 640, kGreen}, {10, 40, 100, 640, black}, {1180, 40, 90, 640, black}},
        };
        for (int i = 0; i < outputs.size(); ++i) {
            const QByteArray picture = decodePicture(outputs[i].fileName, 50);
            QVERIFY2(!picture.isEmpty(), qPrintable(outputs[i].fileName));
            for (const Area& a : expected[i]) {
                const Yuv got = meanColour(picture, a.x, a.y, a.w, a.h);
                QVERIFY2(near(got, a.colour),
                         qPrintable(QString("layout %1 at %2,%3: %4/%5/%6")
                                        .arg(outputs[i].layout).arg(a.x).arg(a.y).arg(got.y).arg(got.u).arg(got.v)));
            }
        }
    }

    // An H.261 stream is not decoded: its area shows the same placeholder as a stream that
    // never appears.
    void h261KeepsPlaceholder()
    {
        QString h261, remoteOnly;
        QVERIFY(LumoFixtures::make({"--duration", "2", "--local", "h261:352x288", "--remote", "h264:640x480"}, &h261));
        QVERIFY(LumoFixtures::make({"--duration", "2", "--remote", "h264:640x480"}, &remoteOnly));
        ConvertRun a, b;
        a.run(h261, {ConvertOutput{out("h261.mp4"), 3}}, false);
        b.run(remoteOnly, {ConvertOutput{out("noLocal.mp4"), 3}}, false);
        QCOMPARE(a.codes, QList<int>{0});
        QCOMPARE(b.codes, QList<int>{0});
        const QByteArray pa = decodePicture(out("h261.mp4"), 30);
        const QByteArray pb = decodePicture(out("noLocal.mp4"), 30);
        QVERIFY(!pa.isEmpty() && !pb.isEmpty());
        // Left half: the placeholder, not black; the same in both files.
        const Yuv placeholderA = meanColour(pa, 0, 120, 640, 480);
        const Yuv placeholderB = meanColour(pb, 0, 120, 640, 480);
        QVERIFY(near(placeholderA, placeholderB, 3));
        int differing = 0;
        for (int y = 120; y < 600; y += 4)
            for (int x = 0; x < 640; x += 4)
                differing += qAbs(int(uchar(pa[y * 1280 + x])) - int(uchar(pb[y * 1280 + x]))) > 8;
        QVERIFY2(differing < 120 * 160 / 50, qPrintable(QString::number(differing)));
        int lumaSpread = 0;
        for (int x = 0; x < 640; ++x)
            lumaSpread = qMax(lumaSpread, qAbs(int(uchar(pa[360 * 1280 + x])) - 16));
        QVERIFY2(lumaSpread > 40, "the local area is blank");
        QVERIFY(near(meanColour(pa, 680, 160, 560, 400), kGreen));
    }

    // A content stream that stops (mask 7 to 3): from that header on, its area shows the
    // placeholder, as in a recording that never had content.
    void contentStops()
    {
        QString stops, never;
        QVERIFY(LumoFixtures::make({"--duration", "4", "--header-period", "2000", "--local", "h264:640x480",
                                    "--remote", "h264:640x480", "--content", "h264:640x480", "--change",
                                    "content@1=none"},
                                   &stops));
        QVERIFY(dropContentEntries(stops));
        QVERIFY(LumoFixtures::make({"--duration", "4", "--header-period", "2000", "--local", "h264:640x480",
                                    "--remote", "h264:640x480"},
                                   &never));
        ConvertRun a, b;
        a.run(stops, {ConvertOutput{out("stops.mp4"), 11}}, false);
        b.run(never, {ConvertOutput{out("never.mp4"), 11}}, false);
        QCOMPARE(a.codes, QList<int>{0});
        QCOMPARE(b.codes, QList<int>{0});
        const QByteArray before = decodePicture(out("stops.mp4"), 25);
        const QByteArray after = decodePicture(out("stops.mp4"), 75);
        const QByteArray placeholder = decodePicture(out("never.mp4"), 75);
        QVERIFY(!before.isEmpty() && !after.isEmpty() && !placeholder.isEmpty());
        QVERIFY(near(meanColour(before, 40, 40, 880, 640), kBlue));
        QVERIFY(near(meanColour(after, 40, 40, 880, 640), meanColour(placeholder, 40, 40, 880, 640), 3));
        QVERIFY(!near(meanColour(after, 40, 40, 880, 640), kBlue));
        QVERIFY(near(meanColour(after, 1000, 40, 240, 160), kRed));
    }

    // A stream that changes codec at a header: the pictures before it are decoded by the old
    // decoder and those after by the new one, although the streams decode on threads of
    // their own, ahead of the composition.
    void codecChangeAtItsHeader()
    {
        QString rec;
        QVERIFY(LumoFixtures::make({"--duration", "4", "--header-period", "2000", "--local", "h264:640x480",
                                    "--remote", "h264:640x480", "--change", "local@1=h263:352x288:color=yellow"},
                                   &rec));
        ConvertRun run;
        run.run(rec, {ConvertOutput{out("change.mp4"), 3}}, false);
        QCOMPARE(run.codes, QList<int>{0});
        QCOMPARE(run.undecodable, 0);
        const QByteArray before = decodePicture(out("change.mp4"), 45);
        const QByteArray after = decodePicture(out("change.mp4"), 75);
        QVERIFY(!before.isEmpty() && !after.isEmpty());
        QVERIFY(near(meanColour(before, 120, 240, 400, 240), kRed));
        QVERIFY(near(meanColour(after, 120, 240, 400, 240), Yuv{210, 16, 146}));
        QVERIFY(near(meanColour(after, 760, 240, 400, 240), kGreen));
    }

    void soundKeepsTheRecordingsClock_data()
    {
        QTest::addColumn<QString>("elementBytes");
        QTest::addColumn<int>("gapFrom");  // ms; audio elements in [gapFrom, gapTo) are lost
        QTest::addColumn<int>("gapTo");
        QTest::addColumn<int>("seconds");
        QTest::newRow("20 ms elements") << "160" << -1 << -1 << 4;
        QTest::newRow("500 ms elements") << "8000" << -1 << -1 << 4;
        QTest::newRow("lost sound") << "160" << 2000 << 4000 << 6;
    }

    // Every byte of sound reaches the file, and sound after a gap plays at its own time.
    void soundKeepsTheRecordingsClock()
    {
        QFETCH(QString, elementBytes);
        QFETCH(int, gapFrom);
        QFETCH(int, gapTo);
        QFETCH(int, seconds);
        QString rec;
        QVERIFY(LumoFixtures::make({"--duration", QString::number(seconds), "--local", "h264:320x240", "--audio",
                                    "--audio-element", elementBytes},
                                   &rec));
        if (gapFrom >= 0) {
            // An element of an unknown type is skipped by the reading, as if it were not there.
            QVERIFY(patchElements(rec, [&](int ms, QByteArray& head) {
                        if (head[4] != 1 || ms < gapFrom || ms >= gapTo)
                            return false;
                        head[4] = 9;
                        return true;
                    }) > 0);
        }
        ConvertRun run;
        run.run(rec, {ConvertOutput{out("sound.mp4"), 0}}, false);
        QCOMPARE(run.codes, QList<int>{0});
        const QVector<qint16> sound = decodeSound(out("sound.mp4"));
        // AAC pads only the last frame of 1,024 samples.
        const int expected = seconds * 16000;
        QVERIFY2(sound.size() >= expected && sound.size() < expected + 1024, qPrintable(QString::number(sound.size())));
        if (gapFrom < 0)
            return;
        const double tone = loudness(sound, 16 * 500, 16 * 1500);
        QVERIFY(tone > 1000);
        QVERIFY2(loudness(sound, 16 * (gapFrom + 100), 16 * (gapTo - 100)) < tone / 20, "no silence in the gap");
        int onset = 16 * (gapFrom + 100);
        while (onset + 80 < sound.size() && loudness(sound, onset, onset + 80) < tone / 2)
            onset += 80;
        QVERIFY2(qAbs(onset / 16 - gapTo) <= 40, qPrintable(QString::number(onset / 16)));
    }

    void farFutureStamp_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<quint32>("late");  // ms
        QTest::newRow("picture an hour late") << 0 << QStringList() << 3600000u;
        QTest::newRow("sound an hour late") << 1 << QStringList() << 3600000u;
        // A header that claims a day does not make a day of output out of one jumped stamp.
        QTest::newRow("sound a day late, header of a day") << 1 << QStringList{"--end", "1700086400"} << 86400000u;
        QTest::newRow("picture a day late, header of a day") << 0 << QStringList{"--end", "1700086400"} << 86400000u;
    }

    // One element stamped far ahead is dropped: neither track grows by it.
    void farFutureStamp()
    {
        QFETCH(int, type);
        QFETCH(QStringList, header);
        QFETCH(quint32, late);
        QString rec;
        QVERIFY(LumoFixtures::make(QStringList{"--duration", "4", "--local", "h264:320x240", "--audio"} + header, &rec));
        bool done = false;
        QCOMPARE(patchElements(rec, [&](int ms, QByteArray& head) {
                     if (done || head[4] != type || ms < 2000)
                         return false;
                     done = true;
                     const quint32 stamp = quint32(uchar(head[6])) << 24 | quint32(uchar(head[7])) << 16
                         | quint32(uchar(head[8])) << 8 | uchar(head[9]);
                     setStamp(head, stamp + late);
                     return true;
                 }),
                 1);
        ConvertRun run;
        run.run(rec, {ConvertOutput{out("future.mp4"), 0}}, false);
        QCOMPARE(run.codes, QList<int>{0});
        const QJsonObject probe = ffprobe(out("future.mp4"));
        for (const QString kind : {"video", "audio"}) {
            const double duration = streamOf(probe, kind).value("duration").toString().toDouble();
            QVERIFY2(qAbs(duration - 4.0) <= 0.1, qPrintable(kind + " " + QString::number(duration)));
        }
        QVERIFY(qAbs(decodeSound(out("future.mp4")).size() - 4 * 16000) < 1024);
    }

    // The loader's left time is passed on with the transcoding mark: 100 s -> 0x7F000064.
    void leftTimeWord()
    {
        IfConvertAVI engine(m_dir.path() + "/none.lumo", out("none.mp4"), 0, false);
        QList<uint> words;
        connect(&engine, &IfConvertAVI::sendProgress, this, [&](uint, uint, uint w) { words << w; });
        QVERIFY(QMetaObject::invokeMethod(&engine, "onSendProgress", Q_ARG(uint, 40), Q_ARG(uint, 100)));
        QTRY_VERIFY_WITH_TIMEOUT(!words.isEmpty(), 3000);
        QCOMPARE(words.first(), 2130706532u);
    }

    // Deleting the engine in the middle of a run stops every thread and leaves no file behind.
    void deleteWhileRunning()
    {
        qputenv("ZD_X264_PRESET", "medium");
        QString rec;
        QVERIFY(LumoFixtures::make({"--duration", "20", "--local", "h264:320x240", "--audio"}, &rec));
        QTemporaryDir outDir;
        auto engine = std::make_unique<IfConvertAVI>(rec, outDir.path() + "/d.mp4", 0, true);
        // The temporary file is being written.
        QTRY_VERIFY_WITH_TIMEOUT(!leftovers(outDir.path()).isEmpty(), 30000);
        engine.reset();
        QCOMPARE(leftovers(outDir.path()), QStringList());
    }

    void loaderFailures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("code");
        QTest::newRow("missing") << "missing" << 5;
        QTest::newRow("directory") << "directory" << 7;
        QTest::newRow("empty") << "empty" << 6;
        QTest::newRow("short") << "short" << 6;
    }

    // The code arrives once, nothing is left in the output folder, and the timer keeps sending
    // the parsing word.
    void loaderFailures()
    {
        QFETCH(QString, kind);
        QFETCH(int, code);
        QTemporaryDir outDir;
        QString input = m_dir.path() + "/in-" + kind;
        if (kind == "directory") {
            QVERIFY(QDir().mkpath(input));
        } else if (kind != "missing") {
            QFile f(input);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (kind == "short")
                f.write("AVI0\0\0\0\0");
        }
        ConvertRun run;
        run.run(input, {ConvertOutput{outDir.path() + "/x.mp4", 11}}, false, 20000, {}, 1300);
        QCOMPARE(run.codes, QList<int>{code});
        QCOMPARE(leftovers(outDir.path()), QStringList());
        if (code == 5) {
            QVERIFY(!run.words.isEmpty());
            for (uint w : run.words)
                QCOMPARE(w, IfConvertAVI::kParsingWord);
        }
    }

    // A failure reported while the run goes on (here a decoder's) ends it with no output: the
    // outputs keep their temporary names until the whole run has succeeded, so a file of the
    // final name stays as it was.
    void failureLeavesNoOutput()
    {
        QTemporaryDir outDir;
        const QString file = outDir.path() + "/failed.mp4";
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("keep me");
        }
        IfConvertAVI engine(m_threeStreams, QList<ConvertOutput>{{file, 11}, {outDir.path() + "/other.mp4", 3}}, false);
        QList<int> codes;
        bool writing = false;
        connect(&engine, &IfConvertAVI::receivedComplete, this, [&](COMPLETE_CODE c) { codes << c; });
        connect(&engine, &IfConvertAVI::sendProgress, this, [&](uint, uint complete, uint) { writing = complete == 97; });
        QVERIFY(QMetaObject::invokeMethod(&engine, "onSendComplete", Qt::QueuedConnection,
                                          Q_ARG(COMPLETE_CODE, COMPLETE_OPEN_DECODER_FAILED)));
        // Reading is over and the writers are done with their files.
        QTRY_VERIFY_WITH_TIMEOUT(writing && leftovers(outDir.path()).filter(".part").isEmpty(), 60000);
        QCOMPARE(codes, QList<int>{COMPLETE_OPEN_DECODER_FAILED});
        QCOMPARE(leftovers(outDir.path()), QStringList{"failed.mp4"});
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("keep me"));
    }

    // Temporary files of a run that died (nobody holds their lock) are removed by the next run
    // in the folder; one that a live run holds, and every file not marked as ours, stay: a
    // browser's download, a file named like ours, others.
    void deadRunsLeftovers()
    {
        QTemporaryDir outDir;
        const auto make = [&](const QString& name) {
            QFile f(outDir.path() + "/" + name);
            return f.open(QIODevice::WriteOnly) && f.write("data") == 4;
        };
        QStringList others{".holiday-video.mkv.a1B2c3.part", ".zd-copy.mp4.Ab12Cd.part", ".notes.txt",
                           "plain.mp4.Ab12Cd.part"};
        for (const QString& name : others)
            QVERIFY(make(name));
        {
            TemporaryOutput dead;
            QVERIFY(dead.create(outDir.path() + "/dead.mp4"));
            QVERIFY(QFileInfo(dead.fileName()).fileName().startsWith(".zd-dead.mp4."));
            QFile f(dead.fileName());
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("data") == 4);
        }  // its run is gone: the lock with it
        TemporaryOutput held;
        QVERIFY(held.create(outDir.path() + "/held.mp4"));
        others << QFileInfo(held.fileName()).fileName();
        ConvertRun run;
        run.run(m_threeStreams, {ConvertOutput{outDir.path() + "/new.mp4", 0}}, false);
        QCOMPARE(run.codes, QList<int>{0});
        QStringList expected = others + QStringList{"new.mp4"};
        expected.sort();
        QStringList got = leftovers(outDir.path());
        got.sort();
        QCOMPARE(got, expected);
        // The finished output carries no mark of an unfinished one.
        QVERIFY(::getxattr(QFile::encodeName(outDir.path() + "/new.mp4").constData(), "user.zidadarero.output",
                           nullptr, 0) < 0);
    }

    // Outputs get the mode the user's umask gives, as files of every other tool do.
    void outputsFollowTheUmask_data()
    {
        QTest::addColumn<int>("mask");
        QTest::newRow("077") << 077;
        QTest::newRow("022") << 022;
        QTest::newRow("002") << 002;
    }
    void outputsFollowTheUmask()
    {
        QFETCH(int, mask);
        QTemporaryDir outDir;
        const mode_t saved = ::umask(mode_t(mask));
        ConvertRun run;
        run.run(m_threeStreams, {ConvertOutput{outDir.path() + "/masked.mp4", 0}}, false);
        ::umask(saved);
        QCOMPARE(run.codes, QList<int>{0});
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(outDir.path() + "/masked.mp4").constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0666 & ~mask);
    }

    // A final name that cannot be taken (a folder with files in it) fails the commit and leaves
    // no temporary file behind.
    void failedCommitLeavesNothing()
    {
        QTemporaryDir outDir;
        const QString taken = outDir.path() + "/taken.mp4";
        QVERIFY(QDir().mkpath(taken));
        QVERIFY(QFile(taken + "/inside").open(QIODevice::WriteOnly));
        TemporaryOutput output;
        QVERIFY(output.create(taken));
        QVERIFY(QFile::exists(output.fileName()));
        QVERIFY(!output.commit(taken));
        QCOMPARE(leftovers(outDir.path()), QStringList());
        QVERIFY(QFileInfo(taken + "/inside").exists());
    }

    // Damaged recordings convert what can be read.
    void damagedRecordings_data()
    {
        QTest::addColumn<QStringList>("damage");
        QTest::newRow("truncated") << QStringList{"--damage", "truncate:0.6"};
        QTest::newRow("bad tag") << QStringList{"--damage", "badtag:40"};
        QTest::newRow("huge length") << QStringList{"--damage", "hugelen:40"};
        QTest::newRow("garbage") << QStringList{"--damage", "garbage:0.5:3000"};
        QTest::newRow("garbage payloads") << QStringList{"--damage", "payload:local:3", "--damage", "payload:audio:2"};
        QTest::newRow("index zero") << QStringList{"--index-offset", "zero"};
        QTest::newRow("index beyond") << QStringList{"--index-offset", "beyond"};
    }

    void damagedRecordings()
    {
        QFETCH(QStringList, damage);
        QString rec;
        QVERIFY(LumoFixtures::make(QStringList{"--duration", "2", "--local", "h264:320x240", "--remote", "h263",
                                               "--audio"} + damage,
                                   &rec));
        const QString file = out("damaged.mp4");
        ConvertRun run;
        run.run(rec, {ConvertOutput{file, 3}}, false);
        QCOMPARE(run.codes, QList<int>{0});
        const QJsonObject probe = ffprobe(file);
        QCOMPARE(streamOf(probe, "video").value("width").toInt(), 1280);
        QFile::remove(file);
    }

    void cancel_data()
    {
        QTest::addColumn<bool>("atOnce");
        QTest::addColumn<bool>("existing");
        QTest::newRow("at once, new file") << true << false;
        QTest::newRow("at once, existing file") << true << true;
        QTest::newRow("while reading, existing file") << false << true;
    }

    // Cancel removes the partial output and keeps a file of the final name that was there.
    void cancel()
    {
        QFETCH(bool, atOnce);
        QFETCH(bool, existing);
        QString rec = m_threeStreams;
        if (!atOnce) {
            // Long enough to be still reading after the first progress report.
            qputenv("ZD_X264_PRESET", "medium");
            QVERIFY(LumoFixtures::make({"--duration", "120", "--local", "h264:320x240", "--remote", "h264:320x240",
                                        "--content", "h264:320x240", "--audio"},
                                       &rec));
        }
        QTemporaryDir outDir;
        const QString file = outDir.path() + "/c.mp4";
        if (existing) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("keep me");
        }
        ConvertRun run;
        bool canceled = false;
        auto engine = std::make_unique<IfConvertAVI>(rec, QList<ConvertOutput>{{file, 11}}, false);
        QObject::connect(engine.get(), &IfConvertAVI::receivedComplete, [&](COMPLETE_CODE c) { run.codes << c; });
        QObject::connect(engine.get(), &IfConvertAVI::sendProgress, [&](uint, uint complete, uint word) {
            run.completes << complete;
            run.words << word;
            if (!canceled) {
                canceled = true;
                engine->cancel();
            }
        });
        if (atOnce) {
            canceled = true;
            engine->cancel();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!run.codes.isEmpty(), 60000);
        QTest::qWait(100);
        QCOMPARE(run.codes, QList<int>{3});
        if (!atOnce) {
            QVERIFY(run.words.size() >= 1);
            QVERIFY(run.completes.first() < 95);
        }
        QCOMPARE(leftovers(outDir.path()), existing ? QStringList{"c.mp4"} : QStringList());
        if (existing) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("keep me"));
        }
        engine.reset();
        QCOMPARE(leftovers(outDir.path()), existing ? QStringList{"c.mp4"} : QStringList());
    }

    // A finished run replaces an existing file only at the end, and reports 97 before success.
    void replacesExistingAndProgress()
    {
        qputenv("ZD_X264_PRESET", "medium");
        QString rec;
        QVERIFY(LumoFixtures::make({"--duration", "8", "--local", "h264:320x240", "--audio"}, &rec));
        QTemporaryDir outDir;
        const QString file = outDir.path() + "/r.mp4";
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old");
        }
        ConvertRun run;
        run.run(rec, {ConvertOutput{file, 0}}, true);
        QCOMPARE(run.codes, QList<int>{0});
        QCOMPARE(leftovers(outDir.path()), QStringList{"r.mp4"});
        QVERIFY(QFileInfo(file).size() > 1000);
        QCOMPARE(streamOf(ffprobe(file), "video").value("width").toInt(), 1280);
        // Phases only move forward: parsing, transcoding, then writing at 97.
        int phase = 0;
        for (int i = 0; i < run.words.size(); ++i) {
            const uint w = run.words[i];
            const int p = w == IfConvertAVI::kParsingWord ? 0 : (w & IfConvertAVI::kTranscodingMark) ? 1 : 2;
            QVERIFY(p >= phase);
            phase = p;
            if (p == 2)
                QCOMPARE(run.completes[i], 97u);
            if (p == 1)
                QVERIFY(run.completes[i] <= 95);
        }
    }

    // A run without outputs reads the recording and ends.
    void noOutputs()
    {
        ConvertRun run;
        run.run(m_threeStreams, {}, false, 20000);
        QCOMPARE(run.codes, QList<int>{0});
    }

    // An output that cannot be created fails the run: its code once, no success, no files.
    void unusableOutput()
    {
        QTemporaryDir outDir;
        ConvertRun run;
        run.run(m_threeStreams, {ConvertOutput{outDir.path() + "/ok.mp4", 11},
                                 ConvertOutput{outDir.path() + "/missing/dir.mp4", 3}},
                false, 20000, {}, 1500);
        QCOMPARE(run.codes, QList<int>{12});
        QCOMPARE(leftovers(outDir.path()), QStringList());
    }
};

QTEST_MAIN(TestPipeline)
#include "tst_pipeline.moc"
