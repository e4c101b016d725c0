// Whole conversions of generated recordings through IfConvertAVI, read back with ffprobe and
// ffmpeg. The x264 preset is lowered through ZD_X264_PRESET to keep the suite fast; the
// settings table is otherwise the program's own.
#include "ConvertRun.h"
#include "LumoFixtures.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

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

        // Index at the front, so that players can start before the whole file has arrived.
        const QStringList boxes = topLevelBoxes(out(name));
        QVERIFY(boxes.contains("moov") && boxes.contains("mdat"));
        QVERIFY2(boxes.indexOf("moov") < boxes.indexOf("mdat"), qPrintable(boxes.join(',')));
        QCOMPARE(leftovers(m_dir.path()).filter(".part"), QStringList());
    }
};

QTEST_MAIN(TestPipeline)
#include "tst_pipeline.moc"
