// SPDX-License-Identifier: GPL-3.0-or-later
// LumoConverter's exports, run as a process on generated recordings and read back with
// ffprobe and ffmpeg: time ranges, sound alone, chapters, metadata, folders and batches.
#include "ConverterProcess.h"
#include "LumoFixtures.h"
#include "OutputFiles.h"

#include <QtTest>

#include <csignal>
#include <sys/types.h>

using ConverterProcess::Run;

namespace {

// Runs the converter on small generated recordings and judges it from outside: by its exit code,
// its messages, the files it leaves and what ffprobe and ffmpeg read from them. initTestCase()
// makes the 20 s recording in m_rec, whose colours and sharing times the range, refusal and
// chapter tests count on; the other tests generate their own. Converted files go to temporary
// folders of the test, so leftovers of one cannot help another. When a tool fails, the helpers
// return empty or impossible values instead of stopping the test.
Run convert(const QStringList& args)
{
    return ConverterProcess::run(args);
}

QJsonObject ffprobe(const QString& file)
{
    QProcess p;
    // Streams and chapters are asked for in one call. A failed start, a timeout and a bad exit
    // code all give an empty object, in which later lookups find nothing.
    p.start(QStringLiteral("ffprobe"), {"-v", "error", "-print_format", "json", "-show_format", "-show_streams",
                                        "-show_chapters", file});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QJsonObject();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

QJsonObject streamOf(const QJsonObject& probe, const QString& type)
{
    for (const QJsonValue& v : probe.value("streams").toArray())
        if (v.toObject().value("codec_type").toString() == type)
            return v.toObject();
    return QJsonObject();
}

double number(const QJsonObject& o, const char* key)
{
    // ffprobe writes times and lengths as JSON strings, such as "5.000000", hence the way through
    // toString(). A missing key gives 0.
    return o.value(QLatin1String(key)).toString().toDouble();
}

// What ffmpeg decodes of a file: the first picture as YUV 4:2:0, or the sound as 16 kHz s16.
QByteArray decode(const QString& file, const QStringList& outputArgs)
{
    QProcess p;
    // The extra arguments stand after -i, so they apply to the output, and "-" sends that to
    // standard output, to be read here without a temporary file.
    p.start(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-i", file} + outputArgs + QStringList{"-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QByteArray();
    return p.readAllStandardOutput();
}

struct Yuv {
    int y = 0, u = 0, v = 0;
};

// The colour at the middle of the first picture of a 1280 x 720 output.
Yuv firstPictureCentre(const QString& file)
{
    const QByteArray raw = decode(file, {"-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "yuv420p"});
    Yuv c;
    // One 4:2:0 picture is 1280 * 720 * 3 / 2 = 1382400 bytes. Another length means no picture or
    // a different size, where the offsets below would be wrong or outside the data.
    if (raw.size() != 1280 * 720 * 3 / 2)
        return Yuv{-1, -1, -1};
    const auto* p = reinterpret_cast<const uchar*>(raw.constData());
    c.y = p[360 * 1280 + 640];
    // The chroma planes follow the luma plane at half its width and height: U starts at 921600, V
    // 230400 bytes later at 1152000. The middle is row 180, column 320 of 640 x 360.
    c.u = p[1280 * 720 + 180 * 640 + 320];
    c.v = p[1280 * 720 * 5 / 4 + 180 * 640 + 320];
    return c;
}

bool near(const Yuv& a, const Yuv& b)
{
    // Encoding and colour conversion move the values a little. 12 either way allows for that and
    // stays far below the distance between the colours compared, whose luma alone differs by 64 or
    // more.
    return qAbs(a.y - b.y) <= 12 && qAbs(a.u - b.u) <= 12 && qAbs(a.v - b.v) <= 12;
}

// Frequency of the tone in the middle of a file's sound, from its zero crossings.
double toneHz(const QString& file, double* seconds)
{
    const QByteArray raw = decode(file, {"-f", "s16le", "-ac", "1", "-ar", "16000"});
    const auto* s = reinterpret_cast<const qint16*>(raw.constData());
    const qsizetype n = raw.size() / 2;
    *seconds = double(n) / 16000;
    // Only the middle half is counted, so silence or padding at the ends does not lower the
    // result. 6 s give 96000 samples, of which 24000 to 72000 are used, or 3 s.
    const qsizetype from = n / 4;
    const qsizetype to = n * 3 / 4;
    int crossings = 0;
    for (qsizetype i = from + 1; i < to; ++i)
        if ((s[i - 1] < 0) != (s[i] < 0))
            ++crossings;
    // A full wave crosses zero twice: 2640 crossings in 3 s are 2640 / 2 / 3 = 440 Hz. Without
    // samples the result is 0, not a division by zero.
    return to > from ? crossings / 2.0 / (double(to - from) / 16000) : 0;
}

QStringList chapterTitles(const QJsonObject& probe, QList<double>* starts)
{
    QStringList titles;
    for (const QJsonValue& v : probe.value("chapters").toArray()) {
        const QJsonObject c = v.toObject();
        titles.append(c.value("tags").toObject().value("title").toString());
        // Appends without clearing: a caller that uses the list again has to empty it first.
        starts->append(number(c, "start_time"));
    }
    return titles;
}

QStringList filesIn(const QString& dir)
{
    // Hidden files are listed too, so an unfinished file under a dot name would be noticed.
    // Subfolders are not entered.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

const Yuv kRed{81, 90, 240};
const Yuv kGreen{145, 54, 34};
const Yuv kYellow{210, 16, 146};

}  // namespace

Q_DECLARE_METATYPE(Yuv)

class TestExports : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void range_data();
    void range();
    void rangeRefused_data();
    void rangeRefused();
    void soundOnly_data();
    void soundOnly();
    void chaptersAndMetadata();
    void folderWithFailures();
    void resumesAfterKill();
    void shards();

private:
    // 20 s: the near camera red, green from 2 s, yellow from 8 s; content shared from 4 s
    // to 10 s; a 1000 Hz tone; headers every 2 s.
    QString m_rec;
};

void TestExports::initTestCase()
{
    QVERIFY(QFileInfo(ConverterProcess::program()).isExecutable());
    // The number after @ counts headers from 0, and headers are 2 s apart: local@4 takes effect at
    // 8 s, content@5 at 10 s.
    QVERIFY(LumoFixtures::make({"--duration", "20", "--local", "h264:320x240:color=red", "--audio", "--change",
                                "local@1=h264:320x240:color=green", "--change", "local@4=h264:320x240:color=yellow",
                                "--change", "content@2=h264:320x240:color=blue", "--change", "content@5=none"},
                               &m_rec, QStringLiteral("meeting.lumo")));
}

void TestExports::range_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<Yuv>("first");
    // Green runs from 2 s to 8 s, so a cut at 3 s must open with it although the change to green
    // lies before the range.
    QTest::newRow("3 s to 8 s") << "3" << "8" << 5.0 << kGreen;
    QTest::newRow("clock form, inside the first header") << "0:00.5" << "0:01.5" << 1.0 << kRed;
    QTest::newRow("to the end, at a header") << "0:08" << "" << 12.0 << kYellow;
    QTest::newRow("to a moment between pictures") << "1" << "0:02.47" << 1.47 << kRed;
    // A whole recording starts with the placeholders until the streams deliver.
    QTest::newRow("from the start") << "" << "0:02.48" << 2.48 << Yuv{-1, -1, -1};
}

void TestExports::range()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, seconds);
    QFETCH(Yuv, first);
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QStringList args{"--layout", "0", "--output-dir", out.path()};
    if (!from.isEmpty())
        args << "--from" << from;
    if (!to.isEmpty())
        args << "--to" << to;
    const Run run = convert(args << m_rec);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const QString file = out.filePath("meeting_Near.mp4");
    const QJsonObject probe = ffprobe(file);
    const QJsonObject video = streamOf(probe, "video");
    const QJsonObject audio = streamOf(probe, "audio");
    // The length is the range's within one picture; sound and pictures start together.
    const double videoSeconds = number(video, "duration");
    // For the 1.47 s row this accepts 1.44 s as well as 1.48 s. A missing stream reads as 0 s and
    // fails here too.
    QVERIFY2(qAbs(videoSeconds - seconds) <= 0.041, qPrintable(QString::number(videoSeconds)));
    QVERIFY2(qAbs(number(audio, "duration") - seconds) <= 0.041, qPrintable(QString::number(number(audio, "duration"))));
    QCOMPARE(number(video, "start_time"), 0.0);
    QCOMPARE(number(audio, "start_time"), 0.0);
    const Yuv centre = firstPictureCentre(file);
    if (first.y >= 0)
        QVERIFY2(near(centre, first), qPrintable(QStringLiteral("%1/%2/%3").arg(centre.y).arg(centre.u).arg(centre.v)));
}

void TestExports::rangeRefused_data()
{
    QTest::addColumn<QStringList>("range");
    QTest::addColumn<int>("exitCode");
    // Exit code 11 is for times that can be read but do not fit the 20 s recording or each other,
    // 7 for text that is not a valid time. 1:00.000 and 60 are the same moment, so that range is
    // empty.
    QTest::newRow("starts after the end") << QStringList{"--from", "25"} << 11;
    QTest::newRow("starts at the end") << QStringList{"--from", "0:20"} << 11;
    QTest::newRow("ends after the end") << QStringList{"--from", "5", "--to", "21"} << 11;
    QTest::newRow("reversed") << QStringList{"--from", "8", "--to", "3"} << 11;
    QTest::newRow("empty") << QStringList{"--from", "1:00.000", "--to", "60"} << 11;
    QTest::newRow("sixty seconds after minutes") << QStringList{"--from", "1:60"} << 7;
    QTest::newRow("not a time") << QStringList{"--to", "-3"} << 7;
}

void TestExports::rangeRefused()
{
    QFETCH(QStringList, range);
    QFETCH(int, exitCode);
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const Run run = convert(QStringList{"--output-dir", out.path()} + range + QStringList{m_rec});
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(!run.err.trimmed().isEmpty(), "a refusal explains itself");
    QCOMPARE(filesIn(out.path()), QStringList());
}

void TestExports::soundOnly_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("codec");
    QTest::newRow("m4a") << "m4a" << "aac";
    QTest::newRow("wav") << "wav" << "pcm_s16le";
}

void TestExports::soundOnly()
{
    QFETCH(QString, format);
    QFETCH(QString, codec);
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QString rec;
    QVERIFY(LumoFixtures::make({"--duration", "6", "--local", "h264:320x240", "--content", "h264:640x360", "--audio",
                                "--tone", "440"},
                               &rec, QStringLiteral("talk-%1.lumo").arg(format)));
    // --layout does not apply: one file per recording.
    const Run run = convert({"--format", format, "--layout", "0", "--layout", "2", "--output-dir", out.path(), rec});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const QString file = out.filePath(QStringLiteral("talk-%1.%1").arg(format));
    QCOMPARE(run.out.trimmed(), file);
    QCOMPARE(filesIn(out.path()), QStringList{QFileInfo(file).fileName()});
    const QJsonObject probe = ffprobe(file);
    // The recording has camera and content pictures as well; a count of one shows that neither got
    // into the file.
    QCOMPARE(probe.value("streams").toArray().size(), 1);
    const QJsonObject audio = streamOf(probe, "audio");
    QCOMPARE(audio.value("codec_name").toString(), codec);
    QCOMPARE(audio.value("sample_rate").toString(), QStringLiteral("16000"));
    QCOMPARE(audio.value("channels").toInt(), 1);
    double seconds = 0;
    const double hz = toneHz(file, &seconds);
    // AAC is coded in blocks of 1024 samples, so the decoded sound may be off by one more block,
    // 1024 / 16000 = 0.064 s: 0.104 s in all, against 0.040 s for WAV. The length stated by the
    // container, checked next, gets no such allowance.
    QVERIFY2(qAbs(seconds - 6.0) <= 0.040 + (codec == "aac" ? 1024.0 / 16000 : 0), qPrintable(QString::number(seconds)));
    QVERIFY2(qAbs(number(probe.value("format").toObject(), "duration") - 6.0) <= 0.040,
             qPrintable(QString::number(number(probe.value("format").toObject(), "duration"))));
    QVERIFY2(qAbs(hz - 440) <= 440 * 0.02, qPrintable(QString::number(hz)));
}

void TestExports::chaptersAndMetadata()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const Run whole = convert({"--format", "mov", "--layout", "0", "--output-dir", out.path(), m_rec});
    QVERIFY2(whole.exitCode == 0, qPrintable(whole.err));
    const QJsonObject probe = ffprobe(out.filePath("meeting_Near.mov"));
    QList<double> starts;
    QCOMPARE(chapterTitles(probe, &starts),
             (QStringList{"Start", "Content sharing started", "Content sharing stopped"}));
    QCOMPARE(starts, (QList<double>{0, 4, 10}));
    const QJsonObject tags = probe.value("format").toObject().value("tags").toObject();
    // lumogen's default start: 1700000000.
    QCOMPARE(tags.value("creation_time").toString(), QStringLiteral("2023-11-14T22:13:20.000000Z"));
    QCOMPARE(tags.value("title").toString(), QStringLiteral("meeting_Near"));

    // Inside a range the times count from its start.
    const Run cut = convert({"--from", "3", "--to", "8", "--layout", "0", "--output-dir", out.path(), m_rec});
    QVERIFY2(cut.exitCode == 0, qPrintable(cut.err));
    starts.clear();
    QCOMPARE(chapterTitles(ffprobe(out.filePath("meeting_Near.mp4")), &starts),
             (QStringList{"Start", "Content sharing started"}));
    // Sharing starts at 4 s, which is 1 s into a range from 3 s; its stop at 10 s lies past the
    // end and gives no chapter.
    QCOMPARE(starts, (QList<double>{0, 1}));

    // Nothing changes in a range: no chapters at all. The sound alone has none either.
    const Run quiet = convert({"--from", "11", "--layout", "0", "--output-dir", out.path(), m_rec});
    QVERIFY2(quiet.exitCode == 0, qPrintable(quiet.err));
    // This run wrote to the same name as the one before, so the two chapters from there must be
    // gone.
    QVERIFY(ffprobe(out.filePath("meeting_Near.mp4")).value("chapters").toArray().isEmpty());
    const Run sound = convert({"--format", "m4a", "--output-dir", out.path(), m_rec});
    QVERIFY2(sound.exitCode == 0, qPrintable(sound.err));
    const QJsonObject m4a = ffprobe(out.filePath("meeting.m4a"));
    QVERIFY(m4a.value("chapters").toArray().isEmpty());
    QCOMPARE(m4a.value("format").toObject().value("tags").toObject().value("creation_time").toString(),
             QStringLiteral("2023-11-14T22:13:20.000000Z"));
}

void TestExports::folderWithFailures()
{
    QTemporaryDir archive;
    QTemporaryDir out;
    QVERIFY(archive.isValid() && out.isValid());
    QVERIFY(QDir(archive.path()).mkpath("2026/march"));
    QVERIFY(LumoFixtures::run({"--quiet", "--duration", "2", "--local", "h264:320x240", "--audio", "--out",
                               archive.filePath("a.lumo")}));
    QVERIFY(LumoFixtures::run({"--quiet", "--duration", "2", "--local", "h264:320x240", "--audio", "--out",
                               archive.filePath("2026/march/a.lumo")}));
    QFile damaged(archive.filePath("2026/broken.lumo"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();

    // Without --recursive the subfolders are left alone.
    const Run flat = convert({"--format", "m4a", "--output-dir", out.path(), archive.path()});
    QCOMPARE(flat.exitCode, 0);
    QVERIFY2(flat.err.contains("1 converted, 0 skipped, 0 failed"), qPrintable(flat.err));

    const Run deep = convert({"--format", "m4a", "--recursive", "--output-dir", out.path(), archive.path()});
    QCOMPARE(deep.exitCode, 8);  // the damaged one's: not a recording
    QVERIFY2(deep.err.contains("broken.lumo"), qPrintable(deep.err));
    // The good recordings are converted in spite of the bad one, and a.m4a from the run above is
    // made again, as --skip-existing is not given.
    QVERIFY2(deep.err.trimmed().endsWith("2 converted, 0 skipped, 1 failed"), qPrintable(deep.err));
    // Equal names in two folders keep apart under the output folder.
    QVERIFY(QFileInfo::exists(out.filePath("a.m4a")));
    QVERIFY(QFileInfo::exists(out.filePath("2026/march/a.m4a")));
    // Only files are listed, so the folder march does not count; what this rules out is an output
    // or leftover of broken.lumo.
    QCOMPARE(filesIn(out.filePath("2026")), QStringList());

    // A folder without recordings is a missing source.
    QTemporaryDir empty;
    QCOMPARE(convert({empty.path()}).exitCode, 1);
}

void TestExports::resumesAfterKill()
{
    QTemporaryDir archive;
    QVERIFY(archive.isValid());
    // Noise is costly to encode, which leaves time to kill the batch between the first and the
    // last file.
    for (const char* name : {"one", "two", "three"})
        QVERIFY(LumoFixtures::run({"--quiet", "--duration", "6", "--local", "h264:640x360:noise", "--audio", "--out",
                                   archive.filePath(QStringLiteral("%1.lumo").arg(name))}));
    const QStringList outputs{"one_Near.mp4", "three_Near.mp4", "two_Near.mp4"};
    // Looks for the final names only. A file found before the kill is not converted again, so the
    // length check at the end also shows that its final name appeared only once the file was
    // whole.
    const auto finished = [&] {
        QStringList done;
        for (const QString& f : outputs)
            if (QFileInfo::exists(archive.filePath(f)))
                done.append(f);
        return done;
    };

    QProcess batch;
    ConverterProcess::prepare(batch);
    batch.start(ConverterProcess::program(), {"--skip-existing", archive.path()});
    QVERIFY(batch.waitForStarted());
    QElapsedTimer timer;
    timer.start();
    while (finished().isEmpty() && batch.state() != QProcess::NotRunning && timer.elapsed() < 120000)
        QThread::msleep(5);
    // SIGKILL cannot be caught, so the converter gets no chance to tidy up, and the next run has
    // to.
    kill(pid_t(batch.processId()), SIGKILL);
    batch.waitForFinished();
    const QStringList before = finished();
    // The test means something only if the kill fell in the middle: with none or all three
    // finished there is nothing to resume.
    QVERIFY2(!before.isEmpty() && before.size() < outputs.size(), qPrintable(before.join(' ')));
    QMap<QString, QDateTime> made;
    for (const QString& f : before)
        made.insert(f, QFileInfo(archive.filePath(f)).lastModified());

    const Run resumed = convert({"--skip-existing", archive.path()});
    QCOMPARE(resumed.exitCode, 0);
    QVERIFY2(resumed.err.contains(QStringLiteral("%1 converted, %2 skipped, 0 failed")
                                      .arg(outputs.size() - before.size())
                                      .arg(before.size())),
             qPrintable(resumed.err));
    // What was there is not made again; the killed run's unfinished file is gone.
    for (auto it = made.constBegin(); it != made.constEnd(); ++it)
        QCOMPARE(QFileInfo(archive.filePath(it.key())).lastModified(), it.value());
    QCOMPARE(outputsIn(archive.path()), outputs);
    for (const QString& f : outputs)
        QVERIFY2(qAbs(number(ffprobe(archive.filePath(f)).value("format").toObject(), "duration") - 6.0) <= 0.041,
                 qPrintable(f));
}

void TestExports::shards()
{
    // The same sorted list on every machine: shares are disjoint and cover it.
    QTemporaryDir archive;
    QVERIFY(archive.isValid());
    QStringList names;
    for (int i = 0; i < 7; ++i) {
        const QString name = QStringLiteral("s%1.lumo").arg(i);
        QVERIFY(LumoFixtures::run({"--quiet", "--duration", "1", "--local", "h264:160x120", "--audio", "--out",
                                   archive.filePath(name)}));
        names.append(QStringLiteral("s%1.wav").arg(i));
    }
    for (const int n : {1, 3, 7, 9}) {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QStringList seen;
        for (int k = 1; k <= n; ++k) {
            const QStringList before = filesIn(out.path());
            const Run run = convert({"--format", "wav", "--shard", QStringLiteral("%1/%2").arg(k).arg(n), "--output-dir",
                                     out.path(), archive.path()});
            QVERIFY2(run.exitCode == 0, qPrintable(run.err));
            QStringList made = filesIn(out.path());
            // Names already there are removed, so a file converted by two shares is missing from
            // the later one's count and the next check fails.
            made.removeIf([&](const QString& f) { return before.contains(f); });
            // What dealing the files out in turn gives: with n = 3 the shares get 6 / 3 + 1 = 3, 5
            // / 3 + 1 = 2 and 4 / 3 + 1 = 2 files, 7 together. A share beyond the seventh is empty
            // and still succeeds.
            QCOMPARE(made.size(), k <= 7 ? (7 - k) / n + 1 : 0);
            seen += made;
        }
        seen.sort();
        QCOMPARE(seen, names);
    }
    // Shares count from 1 to n; a number outside that is refused with the same code as an
    // unreadable time.
    QCOMPARE(convert({"--shard", "4/3", archive.path()}).exitCode, 7);
    QCOMPARE(convert({"--shard", "0/3", archive.path()}).exitCode, 7);
}

QTEST_GUILESS_MAIN(TestExports)
#include "tst_exports.moc"
