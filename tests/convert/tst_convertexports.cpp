// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion page's exports: a time range (From, To, the player's position), the sound
// alone in M4A and WAV, and size estimates that follow the range; against the real engine and
// the real LumoConverter, read back with ffprobe.
#include "ConvertPageHost.h"
#include "LumoFixtures.h"
#include "OutputFiles.h"
#include "MessageBoxAnswerer.h"

#include "Globals.h"
#include "LumoConvert_thread.h"
#include "myListView.h"
#include "server_thread.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Both defaults double as the failure result: an empty codec list and 0 seconds match none of the
// expectations in this class, so a file that cannot be read fails the comparison that follows.
struct Probed {
    QStringList codecs;
    double seconds = 0;
};

// Blocks until ffprobe ends, for 30 s at most, and reads its JSON report. ffprobe has to be on the
// PATH. A failed start, a time-out and a non-zero exit code all come back as an empty Probed,
// without saying which it was.
Probed probe(const QString &file)
{
    Probed p;
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), {"-v", "error", "-print_format", "json", "-show_format", "-show_streams", file});
    if (!ffprobe.waitForFinished(30000) || ffprobe.exitCode() != 0)
        return p;
    const QJsonObject root = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    // Data streams are left out, so the list compares with the expected picture and sound codecs
    // alone, in stream order.
    for (const QJsonValue &s : root.value("streams").toArray())
        if (s.toObject().value("codec_type").toString() != QLatin1String("data"))
            p.codecs << s.toObject().value("codec_name").toString();
    p.seconds = root.value("format").toObject().value("duration").toString().toDouble();
    return p;
}

}  // namespace

// The recording is made once and only read afterwards. Tests that convert work on copies of it in
// m_out, because the page writes its outputs beside the source unless told otherwise. Each test
// builds its own page, so no page state passes from one to the next.
class TestConvertExports : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    QString m_recording;  // 4 s, near and far cameras, sound
    // A pointer, because QTemporaryDir cannot be assigned: init() puts a new folder here, and the
    // old one is deleted with its contents.
    std::unique_ptr<QTemporaryDir> m_out;

    // QFile::copy does not overwrite, so a second call in the same folder returns an empty path
    // unless the first copy was removed. The page refuses an empty path, which makes the QVERIFY
    // around setFile() catch a failed copy too.
    QString source()
    {
        const QString path = m_out->filePath(QStringLiteral("meeting.lumo"));
        return QFile::copy(m_recording, path) ? path : QString();
    }

    // Copies of a recording in the output folder, for a batch; empty when one cannot be made.
    QStringList copies(const QString &recording, std::initializer_list<const char *> names)
    {
        QStringList paths;
        for (const char *name : names) {
            paths << m_out->filePath(QLatin1String(name));
            if (!QFile::copy(recording, paths.last()))
                return {};
        }
        return paths;
    }

    // Setting the text does not emit editingFinished, which a user's typing would. startConvert()
    // picks the new range up all the same, but a test of the estimates has to emit the signal
    // itself.
    static void setRange(ConvertPageHost &host, const QString &from, const QString &to)
    {
        host.find<QLineEdit>("lineEditFrom")->setText(from);
        host.find<QLineEdit>("lineEditTo")->setText(to);
    }

private slots:
    void initTestCase()
    {
        // Must come before anything asks for a standard path: it moves the writable locations to a
        // test folder, away from the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_data.isValid());
        gDataPath = m_data.path();
        gExePath = QStringLiteral(ZD_APP_DIR);
        qputenv("ZD_CREDENTIALS_FILE", "/nonexistent/credentials.ini");
        qputenv("ZD_X264_PRESET", "ultrafast");
        // The four seconds are what the expectations below are worked out from: 4 - 1.5 gives the
        // 2.5 s of the MOV row, and "0:04" appears in the refusal text.
        QVERIFY(LumoFixtures::make({"--duration", "4", "--local", "h264:160x120@10", "--remote", "h264:160x120@10",
                                    "--audio"},
                                   &m_recording));
    }

    // Qt runs this before each test function and again before each data row, so the listing of
    // outputs in one row cannot contain files of the row before.
    void init()
    {
        m_out = std::make_unique<QTemporaryDir>();
        QVERIFY(m_out->isValid());
    }

    // An empty From stands for the start and an empty To for the end. The expected length is To
    // minus From: "1" and "0:03" give 2.0 s, an empty From with "2.25" gives 2.25 s. The fields
    // take plain seconds, minutes with seconds, and fractions in either form.
    void exports_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("codecs");
        QTest::addColumn<double>("seconds");
        QTest::newRow("MP4, 1 s to 3 s") << int(LumoConvert::FormatMp4) << "1" << "0:03" << "meeting_Near-Far.mp4"
                                          << QStringList{"h264", "aac"} << 2.0;
        QTest::newRow("MOV from 0:01.5") << int(LumoConvert::FormatMov) << "0:01.5" << "" << "meeting_Near-Far.mov"
                                         << QStringList{"h264", "aac"} << 2.5;
        // The sound alone carries no layout in its name: meeting.m4a, where a picture format gives
        // meeting_Near-Far.mp4.
        QTest::newRow("M4A, whole") << int(LumoConvert::FormatM4a) << "" << "" << "meeting.m4a"
                                    << QStringList{"aac"} << 4.0;
        QTest::newRow("WAV to 2.25 s") << int(LumoConvert::FormatWav) << "" << "2.25" << "meeting.wav"
                                       << QStringList{"pcm_s16le"} << 2.25;
    }

    // Runs one whole export through the page's own controls, then checks the result three ways:
    // the path the page reports, the files really in the folder, and what ffprobe finds in the
    // output.
    void exports()
    {
        QFETCH(int, format);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, file);
        QFETCH(QStringList, codecs);
        QFETCH(double, seconds);
        ConvertPageHost host;
        host.window.show();
        MessageBoxAnswerer answerer;
        QVERIFY(host.page->setFile(source()));
        // The format constants double as the indexes of the combo box, so its entries and the enum
        // must keep the same order.
        host.find<QComboBox>("cbxFormat")->setCurrentIndex(format);
        // The sound alone has no layouts to choose.
        QCOMPARE(host.find<myListView>("listView")->isEnabled(), format <= LumoConvert::FormatMov);
        setRange(host, from, to);
        // Connected before the start so that no completion is missed. wait() then runs the event
        // loop the page needs to go on, and if it times out the test prints the texts of the
        // message boxes that came up.
        QSignalSpy completed(host.page, &LumoConvert::convertCompleted);
        host.page->startConvert();
        QVERIFY2(completed.wait(120000), qPrintable(answerer.texts.join('|')));
        const QString output = m_out->filePath(file);
        QCOMPARE(host.page->outputFiles(), QStringList{output});
        // The copied recording lies in the same folder and is not expected in this list. An exact
        // match also rules out leftovers of the conversion under other names.
        QCOMPARE(outputsIn(m_out->path()), QStringList{file});
        const Probed p = probe(output);
        QCOMPARE(p.codecs, codecs);
        // Encoded sound and pictures come in blocks, so the length need not be exact: 2.5 s passes
        // from 2.459 to 2.541.
        QVERIFY2(qAbs(p.seconds - seconds) <= 0.041, qPrintable(QString::number(p.seconds)));
        // A successful run leaves the page in its converting state; this ends it before the page
        // is destroyed.
        host.page->resetConversion();
    }

    // Four rows share one message. "0:02" and "2" are the same moment written in two ways, so the
    // bounds have to be compared as times and not as texts, and an equal pair is an empty range. A
    // start at 4 leaves nothing of a 4 s recording, and an end at 5 is refused rather than cut
    // down to 4.
    void rangeRefused_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("text");
        const QString outside = QStringLiteral("The range must start before it ends, within the recording (0:04).");
        QTest::newRow("reversed") << "3" << "1" << outside;
        QTest::newRow("empty") << "0:02" << "2" << outside;
        QTest::newRow("after the end") << "4" << "" << outside;
        QTest::newRow("ends after the end") << "" << "5" << outside;
        // 75 is no valid number of seconds once minutes are given. The message repeats the text as
        // it was typed.
        QTest::newRow("not a time") << "1:75" << "" << "1:75 is not a time: write seconds, or [h:]mm:ss.";
    }

    // A bad range must be refused before any work begins. The checks after the message therefore
    // look at both ways of converting, the engine inside the process and the converter thread, and
    // at the folder, which must hold no output.
    void rangeRefused()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, text);
        // Each format gets a new page, so a refusal in one pass cannot hide what the next one
        // does.
        for (const int format : {LumoConvert::FormatMp4, LumoConvert::FormatMov, LumoConvert::FormatWav}) {
            ConvertPageHost host;
            host.window.show();
            MessageBoxAnswerer answerer;
            QVERIFY(host.page->setFile(source()));
            host.find<QComboBox>("cbxFormat")->setCurrentIndex(format);
            setRange(host, from, to);
            host.page->startConvert();
            // Polled, so the check holds whether the box opens inside startConvert() or shortly
            // after it.
            QTRY_COMPARE(answerer.texts, QStringList{text});
            QVERIFY(!host.page->isConverting());
            QVERIFY(!host.page->engine());
            QVERIFY(!host.page->converterThread()->isRunning());
            QCOMPARE(outputsIn(m_out->path()), QStringList());
            // The next pass copies the recording to the same name, and QFile::copy would fail on a
            // file that is still there.
            QFile::remove(m_out->filePath(QStringLiteral("meeting.lumo")));
        }
    }

    // Compares estimates of the full 120 s with those of 0:30 to 1:30, which is 60 s and so half
    // of it. Nothing is converted, so the page can open the fixture's file without a copy.
    void estimatesFollowTheRange()
    {
        // Long enough for estimates of some megabytes.
        QString longer;
        QVERIFY(LumoFixtures::make({"--duration", "120", "--local", "h264:160x120@5", "--audio"}, &longer));
        ConvertPageHost host;
        QVERIFY(host.page->setFile(longer));
        auto *list = host.find<myListView>("listView");
        // Reads the model again at each call, so the same lambda gives the figure before and after
        // a change of range. It looks at the first layout only.
        const auto size = [list](int role) { return list->itemModel()->item(0, 0)->data(role).toDouble(); };
        const double whole = size(myListView::MovSizeRole);
        const double wholeMp4 = size(myListView::Mp4SizeRole);
        QVERIFY(whole > 0 && wholeMp4 > 0);
        setRange(host, QStringLiteral("0:30"), QStringLiteral("1:30"));
        // Stands in for the user leaving the field: this signal makes the page work the estimates
        // out again.
        emit host.find<QLineEdit>("lineEditTo")->editingFinished();
        // Compared with a tolerance of 1 because the sizes are whole megabytes: a whole of 7 has a
        // half of 3.5, and both 3 and 4 pass.
        QVERIFY2(qAbs(size(myListView::MovSizeRole) - whole / 2) <= 1, qPrintable(QString::number(size(myListView::MovSizeRole))));
        QVERIFY(size(myListView::Mp4SizeRole) < wholeMp4);
        // Emptying both fields must bring back the very same figure. If the page scaled the sizes
        // it had stored, instead of starting from those of the full recording, the halves would
        // pile up and this would fail. The signal comes from From this time, so either field is
        // enough.
        setRange(host, QString(), QString());
        emit host.find<QLineEdit>("lineEditFrom")->editingFinished();
        QCOMPARE(size(myListView::MovSizeRole), whole);
    }

    // Covers the button that copies the player's position into From, with a lambda in the player's
    // place. The button stays disabled until the page has been given such a source.
    void playerPositionFillsFrom()
    {
        ConvertPageHost host;
        host.window.show();
        MessageBoxAnswerer answerer;
        const QString path = source();
        QVERIFY(host.page->setFile(path));
        auto *button = host.find<QPushButton>("btnPlayerPosition");
        QVERIFY(!button->isEnabled());  // nothing to ask
        // The lambda holds this by reference, so assigning another path below changes what the
        // player seems to play without installing a new source.
        QString playing = path;
        host.page->setPositionSource([&playing](QString *file, qint64 *ms) {
            *file = playing;
            *ms = 2750;
            return true;
        });
        QVERIFY(button->isEnabled());
        button->click();
        // The position of 2750 ms is cut to whole seconds when it is written into the field.
        // readRange() works from that text, so the range starts at 2000 ms and the 750 ms are
        // gone.
        QCOMPARE(host.find<QLineEdit>("lineEditFrom")->text(), QStringLiteral("0:02"));
        ExportOptions range;
        QVERIFY(host.page->readRange(&range));
        QCOMPARE(range.fromMs, qint64(2000));
        // -1 stands for no end given: the range runs to the end of the recording.
        QCOMPARE(range.toMs, qint64(-1));
        // Another recording in the player: its position is not this one's.
        host.find<QLineEdit>("lineEditFrom")->clear();
        // The page compares the player's file with its own source, and this path differs. The
        // position of 2750 ms that comes with it must then be ignored, so From, emptied just
        // before, stays empty.
        playing = QStringLiteral("/elsewhere/other.lumo");
        button->click();
        QTRY_COMPARE(answerer.texts, QStringList{QStringLiteral("The player is not playing this recording.")});
        QVERIFY(host.find<QLineEdit>("lineEditFrom")->text().isEmpty());
    }

    // Three recordings run as one batch with a shared format and range. The page has to show them
    // in its list, convert them in order, and report the end a single time.
    void batchConvertsOneAfterAnother()
    {
        ConvertPageHost host;
        host.window.show();
        MessageBoxAnswerer answerer;
        const QStringList paths = copies(m_recording, {"a.lumo", "b.lumo", "c.lumo"});
        QVERIFY(host.page->setFiles(paths));
        QCOMPARE(host.find<QLineEdit>("lineEditSrc")->text(), QStringLiteral("3 recordings"));
        auto *list = host.find<QListWidget>("listBatch");
        QVERIFY(list->isVisible());
        QCOMPARE(list->count(), 3);
        host.find<QComboBox>("cbxFormat")->setCurrentIndex(LumoConvert::FormatWav);
        setRange(host, QStringLiteral("1"), QString());
        // Declared before the timer, so it outlives the handler that writes to it.
        QStringList said;
        QTimer poll;
        // Notes the dialog's text whenever it differs from the last one noted. The texts exist
        // only while a recording is being converted, so they have to be collected during the run
        // and examined afterwards.
        connect(&poll, &QTimer::timeout, [&] {
            const QString text = host.processText();
            if (said.isEmpty() || said.last() != text)
                said << text;
        });
        poll.start(5);
        QSignalSpy completed(host.page, &LumoConvert::convertCompleted);
        host.page->startConvert();
        // The same event loop drives the conversion and the 5 ms timer above.
        QVERIFY2(completed.wait(120000), qPrintable(answerer.texts.join('|')));
        QCOMPARE(completed.count(), 1);  // once, for the whole batch
        QCOMPARE(host.page->batchStates(), QList<LumoConvert::BatchState>(3, LumoConvert::BatchDone));
        QCOMPARE(list->item(2)->text(), QStringLiteral("c.lumo \u2014 done"));
        QCOMPARE(host.page->outputFiles(),
                 (QStringList{m_out->filePath("a.wav"), m_out->filePath("b.wav"), m_out->filePath("c.wav")}));
        // From is 1 s for the batch as a whole, so each 4 s recording has to come out as 3 s, not
        // only the first.
        for (const QString &file : host.page->outputFiles())
            QVERIFY2(qAbs(probe(file).seconds - 3.0) <= 0.041, qPrintable(file));
        // One dialog that numbers the recordings.
        QVERIFY2(said.contains(QStringLiteral("Converting b.lumo (2 of 3), please wait...")), qPrintable(said.join('|')));
        QVERIFY(said.contains(QStringLiteral("Converting c.lumo (3 of 3), please wait...")));
        host.page->resetConversion();
        // One recording again: the batch is gone.
        QVERIFY(host.page->setFile(paths.first()));
        // Opening a single file ends batch mode: the list is hidden and its files are forgotten.
        QVERIFY(!list->isVisible());
        QVERIFY(host.page->batchFiles().isEmpty());
    }

    // Cancelling in the middle of a batch must keep what is finished, remove what is half done and
    // leave the rest unstarted.
    void batchCancelKeepsTheFinished()
    {
        // Together with 30 s of noise this makes the second recording take long enough for the
        // cancel to arrive while it is still running.
        qputenv("ZD_X264_PRESET", "veryslow");
        ConvertPageHost host;
        host.window.show();
        MessageBoxAnswerer answerer;
        QString slow;
        QVERIFY(LumoFixtures::make({"--duration", "30", "--local", "h264:640x480@25:noise", "--audio"}, &slow));
        QStringList paths{m_out->filePath("first.lumo"), m_out->filePath("second.lumo"), m_out->filePath("third.lumo")};
        QVERIFY(QFile::copy(m_recording, paths[0]));
        QVERIFY(QFile::copy(slow, paths[1]));
        QVERIFY(QFile::copy(m_recording, paths[2]));
        QVERIFY(host.page->setFiles(paths));
        host.page->startConvert();
        // Cancel while the second converts.
        QTRY_VERIFY_WITH_TIMEOUT(host.page->batchStates().value(1) == LumoConvert::BatchConverting, 60000);
        // The recordings run strictly in turn, so the first must already be done once the second
        // is converting.
        QCOMPARE(host.page->batchStates().value(0), LumoConvert::BatchDone);
        host.page->cancelConversion();
        QTRY_COMPARE_WITH_TIMEOUT(answerer.texts, QStringList{QStringLiteral("File Converting Canceled !")}, 60000);
        // One cancel ends the whole batch. The third recording keeps its waiting state, which
        // tells it apart from the one that was interrupted.
        QCOMPARE(host.page->batchStates(), (QList<LumoConvert::BatchState>{LumoConvert::BatchDone,
                                                                           LumoConvert::BatchCancelled,
                                                                           LumoConvert::BatchWaiting}));
        QVERIFY(!host.page->isConverting());
        // The finished file of the first recording stays, and nothing of the second is left behind
        // under any name.
        QCOMPARE(outputsIn(m_out->path()), QStringList{QStringLiteral("first_Near-Far.mp4")});
        qputenv("ZD_X264_PRESET", "ultrafast");
    }

    // Checks that the time left shown during a batch covers the recordings still to come, by
    // setting the line the page shows beside the figure the converter sends at the same moment.
    void movBatchTimeLeftIsTheBatchs()
    {
        // Slow enough that every recording is seen transcoding for a few seconds.
        qputenv("ZD_X264_PRESET", "slow");
        // QVERIFY leaves the function when it fails, so the preset is restored by a guard and not
        // by a last line.
        const auto fast = qScopeGuard([] { qputenv("ZD_X264_PRESET", "ultrafast"); });
        QString recording;
        QVERIFY(LumoFixtures::make({"--duration", "20", "--local", "h264:320x240@25:noise", "--remote",
                                    "h264:320x240@25", "--audio"},
                                   &recording));
        ConvertPageHost host;
        host.window.show();
        MessageBoxAnswerer answerer;
        QVERIFY(host.page->setFiles(copies(recording, {"one.lumo", "two.lumo", "three.lumo"})));
        host.find<QComboBox>("cbxFormat")->setCurrentIndex(LumoConvert::FormatMov);
        // Each second of a transcoding: the converter's own seconds left beside those shown.
        struct Tick {
            // Position in the batch of the recording being converted at that moment, counted from
            // 0.
            int item;
            qint64 elapsed;
            // What the converter expects for its present recording alone.
            qint64 left;
            // What the page displays, in seconds, read back from its text.
            qint64 shown;
        };
        QList<Tick> ticks;
        // Anchored at both ends: lines of the other phases, and transcoding lines without a time
        // left, do not match and so give no tick.
        const QRegularExpression line(QStringLiteral("^Transcoding file: Elapsed time \\d\\d:\\d\\d:\\d\\d / Time left "
                                                     "(\\d\\d):(\\d\\d):(\\d\\d)$"));
        QStringList lines;
        // This test connects after the page did, so the page's handler runs first. The context
        // object lives in the test's thread, which makes the lambda run there, where widgets may
        // be read.
        connect(host.page->progressServer(), &server_thread::timeProgress, this, [&](int phase, uint elapsed, uint, int left) {
            // The page has drawn this second's line already.
            const QString text = host.timeText();
            lines << text;
            const QRegularExpressionMatch shown = line.match(text);
            if (phase != 1 || left < 0 || !shown.hasMatch())
                return;
            // The three captured groups turn back into seconds: 00:01:05 gives 65.
            ticks << Tick{int(host.page->batchStates().indexOf(LumoConvert::BatchConverting)), qint64(elapsed), left,
                          shown.captured(1).toLongLong() * 3600 + shown.captured(2).toLongLong() * 60
                              + shown.captured(3).toLongLong()};
        });
        QSignalSpy completed(host.page, &LumoConvert::convertCompleted);
        host.page->startConvert();
        QVERIFY2(completed.wait(300000), qPrintable(answerer.texts.join('|')));
        QCOMPARE(host.page->outputFiles(), (QStringList{m_out->filePath("one_Near-Far.mov"), m_out->filePath("two_Near-Far.mov"),
                                                        m_out->filePath("three_Near-Far.mov")}));
        const QString said = lines.join('|');
        qint64 firstTook = 0;
        // Without this, a recording that produced no ticks would pass the loop below unchecked.
        for (int item = 0; item < 3; ++item)
            QVERIFY2(std::any_of(ticks.cbegin(), ticks.cend(), [item](const Tick &t) { return t.item == item; }),
                     qPrintable(QString::number(item) + QLatin1Char(' ') + said));
        // The ticks are in the order they came in, so firstTook has its final value before the
        // first tick of the second recording is looked at. The "- 1" in the checks allows for
        // rounding to whole seconds. At 4 s elapsed with 6 s left, the first recording must show
        // at least 6 + 8 - 1 = 13 s.
        for (const Tick &t : ticks) {
            const QString at = QStringLiteral("recording %1 at %2 s: left %3, shown %4 | %5")
                                   .arg(t.item + 1).arg(t.elapsed).arg(t.left).arg(t.shown).arg(said);
            if (t.item == 0) {
                // Two more recordings as long, at least at the pace of this one's seconds so far.
                QVERIFY2(t.shown >= t.left + 2 * t.elapsed - 1, qPrintable(at));
                // The largest elapsed time seen for the first recording, which is a lower bound
                // for how long it took. With 10 s here and 8 s left in the second, at least 17 s
                // have to be shown.
                firstTook = qMax(firstTook, t.elapsed);
            } else if (t.item == 1) {
                // One more, at the first one's pace.
                QVERIFY2(t.shown >= t.left + firstTook - 1 && t.shown > t.left, qPrintable(at));
            } else {
                QVERIFY2(t.shown == t.left, qPrintable(at));  // the last: its own time alone
            }
        }
    }

    // Checks the command line alone; no process is started. Milliseconds become seconds with three
    // decimals, so 61250 turns into "61.250".
    void converterGetsTheRange()
    {
        LumoConvert_thread thread;
        thread.setSourcePath(QStringLiteral("/r/a.lumo"));
        thread.setLayoutArgument(QStringLiteral(" -l 0"));
        thread.setRange(61250, 125000);
        const QStringList args = thread.arguments();
        QCOMPARE(args.mid(args.indexOf(QStringLiteral("--from")), 4),
                 (QStringList{"--from", "61.250", "--to", "125.000"}));
        // 0 and -1 mean the whole recording. Both options must then vanish, including the values
        // of the earlier call on the same object.
        thread.setRange(0, -1);
        QVERIFY(!thread.arguments().contains(QStringLiteral("--from")));
        QVERIFY(!thread.arguments().contains(QStringLiteral("--to")));
    }
};

// The class is declared in this source file and carries Q_OBJECT, so moc's output has to be
// included after it.
QTEST_MAIN(TestConvertExports)
#include "tst_convertexports.moc"
