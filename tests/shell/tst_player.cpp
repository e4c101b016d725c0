// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with a real playback manager: time label, progress rules, the transport
// guards, first-file prompts, loading failures, end of playback, snapshots and the hand-over
// from a second start.
#include "CLoadingThread.h"
#include "CManager.h"
#include "DialogAnswerer.h"
#include "Globals.h"
#include "HandOver.h"
#include "IfUploadManager.h"
#include "InstanceHolder.h"
#include "LumoFixtures.h"
#include "PlayerWindow.h"
#include "PlayThread.h"
#include "RecordingInfo.h"
#include "ConvertAndUpload.h"
#include "LumoConvert.h"
#include "Settings.h"
#include "PlayerCommands.h"
#include "PlayerPreferences.h"
#include "SeekBar.h"
#include "Snapshot.h"
#include "Startup.h"
#include "CVideoThread.h"
#include "dazidaz_player.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QStackedWidget>
#include <QSlider>
#include <QTemporaryDir>
#include <QThread>
#include <QToolTip>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <memory>

namespace {

// Null when no push button has this object name; the callers use the result directly, so a name
// must exist in the form.
QPushButton *button(QWidget *window, const char *name)
{
    return window->findChild<QPushButton *>(QLatin1String(name));
}

QLabel *label(QWidget *window, const char *name)
{
    return window->findChild<QLabel *>(QLatin1String(name));
}

// Both halves are needed: the two buttons take turns, and a state with both showing would be wrong
// too. isVisible() is false for children of a hidden window, so this holds only on a window that
// is shown.
bool showsPause(dazidaz_player &window)
{
    return button(&window, "pauseButton")->isVisible() && !button(&window, "opButton")->isVisible();
}

// Holds the window's scan until released: the loading thread runs as long as the test wants.
class HeldScan
{
public:
    // Replaces the manager's scan by one that waits for the flag and then runs the real scan, so
    // the result after release is the normal one. The function holds a share of the flag, which
    // therefore stays valid even if a scan is still waiting when this object is gone.
    explicit HeldScan(CManager *manager) : m_released(std::make_shared<std::atomic<bool>>(false))
    {
        auto released = m_released;
        manager->setScanFunction([released](const QString &name) {
            // Waits in the loading thread, not in the GUI thread, so the window goes on handling
            // clicks and polls meanwhile.
            while (!released->load())
                QThread::msleep(5);
            return lumo::scanRecordingFile(name);
        });
    }
    // Releases when a test leaves early, too. The tests declare this after the window, so it is
    // destroyed first and the loading thread can finish before the window goes.
    ~HeldScan() { release(); }
    void release() { m_released->store(true); }

private:
    std::shared_ptr<std::atomic<bool>> m_released;
};

// Opens the write end of a pipe when told to give up, so that a reader blocked on it goes
// on; records whether it had to.
class PipeWatchdog
{
public:
    // Waits ten seconds for stop() and after that tries to free readers until stop() comes. A test
    // that ends in time never gets to the second loop, so the pipe is not touched.
    explicit PipeWatchdog(const QString &pipe) : m_pipe(pipe)
    {
        m_thread.reset(QThread::create([this] {
            QDeadlineTimer deadline(10000);
            while (!m_stop.load() && !deadline.hasExpired())
                QThread::msleep(10);
            while (!m_stop.load()) {
                // With O_NONBLOCK, opening a pipe for writing fails at once while nobody has it
                // open for reading. Success therefore means that a reader is there; it is let
                // through by this opening, and closing again gives it the end of the file.
                const int fd = ::open(QFile::encodeName(m_pipe).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    m_released = true;
                    ::close(fd);
                }
                QThread::msleep(10);
            }
        }));
        m_thread->start();
    }
    // Runs again after a test has called stop() itself, which is harmless: the flag is already set
    // and waiting for a finished thread returns at once.
    ~PipeWatchdog() { stop(); }
    // True when a reader was found blocked on the pipe after the grace time.
    bool stop()
    {
        m_stop = true;
        m_thread->wait();
        return m_released.load();
    }

private:
    QString m_pipe;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_released{false};
    // The thread uses the members above through this, so it has to be finished before they go; the
    // destructor sees to that by calling stop().
    std::unique_ptr<QThread> m_thread;
};

}  // namespace

// Most tests open a real window on one of the recordings made in initTestCase(), act on its
// buttons, keys or drops, and read the result from the manager, the labels and the boxes an
// answerer collected. Playback states are 0 for playing, 1 for paused and 2 for stopped. Loading
// and playback run in threads of their own, so results that depend on them are waited for with the
// QTRY macros.
class TestPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void timeText_data();
    void timeText();
    void timeLabelShowsNameAndTimes();
    void progressStep_data();
    void progressStep();
    void nearEnd_data();
    void nearEnd();
    void firstFileAsked_data();
    void firstFileAsked();
    void firstFileCancelled();
    void guardsWhileLoading();
    void missingFileFirst();
    void onlyRegularFilesOpened_data();
    void onlyRegularFilesOpened();
    void playbackEndingAtOnce();
    void notRecordingAfterRecording();
    void damagedRecordingSaysSo_data();
    void damagedRecordingSaysSo();
    void pauseResumeAndRefusedSkip();
    void skipsOnALongRecording();
    void naturalEndStops();
    void volumeSlider();
    void toolTips_data();
    void toolTips();
    void closeStopsPlayback();
    void languageName_data();
    void languageName();
    void languageLoaded();
    void snapshotFormats_data();
    void snapshotFormats();
    void snapshotPopup();
    void handOverFromSecondProcess();
    void handOverDroppedWhileLoading();
    void seekBarDrag_data();
    void seekBarDrag();
    void keys();
    void accessibleNamesAndFocusOrder();
    void resizeKeepsStripAtTheBottom();
    void droppedFiles();
    void rememberedBetweenStarts();
    void contextMenu();
    void commandsComeFromOneTable();
    void failureDetailsNameTheFile_data();
    void failureDetailsNameTheFile();
    void snapshotBeforePlayback();
    void converterSegment_data();
    void converterSegment();
    void windowNeverWaitsForTheKey();
    void linkFromTheWizardAndEscape();
    void seekBarTimeUnderTheMouse_data();
    void seekBarTimeUnderTheMouse();
    void longNameShortenedInTheMiddle();
    void emptyWindowSaysWhatToDo();

private:
    QTemporaryDir m_dir;
    // The two first recordings last 6 s and differ in streams and colour, the short one lasts 2 s
    // so that its end comes soon, and the long one reaches past the five-minute mark. The last is
    // a text file with the suffix of a recording.
    QString m_recA, m_recB, m_short, m_long, m_notRecording;
};

void TestPlayer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QDir().mkpath(m_dir.path() + QStringLiteral("/home"));
    qputenv("HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/home")));
    // Where these are set, Qt's standard folders follow them rather than HOME, and the tests would
    // read and write the user's own settings.
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    gExePath = m_dir.path();
    gDataPath = m_dir.path() + QStringLiteral("/data");
    // The window reads its logo relative to the program folder, as the program does.
    QDir::setCurrent(QStringLiteral(ZD_APP_DIR));

    // Three video streams, where the other recordings have one: contextMenu() relies on this for
    // its four layouts.
    QVERIFY(LumoFixtures::make({"--duration", "6", "--local", "h264:320x240@25", "--remote",
                                "h263:176x144@15", "--content", "h264:320x180@5", "--audio"},
                               &m_recA, QStringLiteral("first.lumo")));
    QVERIFY(LumoFixtures::make({"--duration", "6", "--local", "h264:320x240@25:color=yellow", "--audio"},
                               &m_recB, QStringLiteral("second.lumo")));
    QVERIFY(LumoFixtures::make({"--duration", "2", "--local", "h264:320x240@25", "--audio"}, &m_short,
                               QStringLiteral("short.lumo")));
    // 320 s is a little more than one five-minute step, so a skip forward from the start succeeds
    // and a second one would not. Headers every 10 s give the jumps places to start from.
    QVERIFY(LumoFixtures::make({"--duration", "320", "--local", "h264:160x120@2", "--header-period", "10000"},
                               &m_long, QStringLiteral("long.lumo")));
    m_notRecording = m_dir.path() + QStringLiteral("/notes.lumo");
    QFile notes(m_notRecording);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("these are notes, not a recording\n");
}

// The total decides how the hours are written on both sides: up to 35999 s they have one digit,
// from 36000 s, ten hours, two. So 1 s is 0:00:01 in the one case and 00:00:01 in the other. From
// a hundred hours on the field grows instead of being cut off.
void TestPlayer::timeText_data()
{
    QTest::addColumn<uint>("elapsed");
    QTest::addColumn<uint>("total");
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << 65u << 3723u << "0:01:05/1:02:03";
    QTest::newRow("total 9:59:59") << 1u << 35999u << "0:00:01/9:59:59";
    QTest::newRow("total 10:00:00") << 1u << 36000u << "00:00:01/10:00:00";
    QTest::newRow("twelve hours") << 3665u << 43200u << "01:01:05/12:00:00";
    QTest::newRow("no duration") << 0u << 0u << "0:00:00/0:00:00";
    QTest::newRow("hundred hours") << 360000u << 360001u << "100:00:00/100:00:01";
}

void TestPlayer::timeText()
{
    QFETCH(uint, elapsed);
    QFETCH(uint, total);
    QFETCH(QString, text);
    QCOMPARE(dazidaz_player::timeText(elapsed, total), text);
}

// Called by name through the meta-object, as a slot that need not be public. The direct connection
// runs it before invokeMethod() returns, so the labels can be read at once; the return value is
// false if the name or argument types do not fit.
void TestPlayer::timeLabelShowsNameAndTimes()
{
    auto window = openWindow();
    QVERIFY(QMetaObject::invokeMethod(window.get(), "SetTimeLabel", Qt::DirectConnection,
                                      Q_ARG(QString, QStringLiteral("meeting.lumo")),
                                      Q_ARG(quint32, 1), Q_ARG(quint32, 36000)));
    QCOMPARE(label(window.get(), "textLabel")->text(), QStringLiteral("meeting.lumo"));
    QCOMPARE(label(window.get(), "timeLabel")->text(), QStringLiteral("00:00:01/10:00:00"));
}

// The step is the bar's percentage together with the time the play thread sleeps before the next
// one. It depends on position and duration alone, so it can be tested without a playback.
void TestPlayer::progressStep_data()
{
    QTest::addColumn<uint>("position");
    QTest::addColumn<uint>("duration");
    QTest::addColumn<bool>("hasValue");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("sleepMs");
    // Position 0 means that no picture has been played yet: no value is given, so the bar stays as
    // it is, and the sleep is longer.
    QTest::newRow("before the first position") << 0u << 6000u << false << 0 << 400;
    QTest::newRow("no duration") << 1500u << 0u << true << 0 << 150;
    // 5 of 600000 ms is zero percent in whole numbers; the value is raised to 1, so a playback
    // that has begun shows on the bar.
    QTest::newRow("below one percent shows one") << 5u << 600000u << true << 1 << 200;
    QTest::newRow("half") << 3000u << 6000u << true << 50 << 200;
    QTest::newRow("last frame") << 6000u << 6000u << true << 100 << 200;
    QTest::newRow("past the end") << 6500u << 6000u << true << 100 << 200;
    // 43200000 times 100 is 4320000000, more than the 4294967295 that fit in 32 bits. The
    // percentage has to be computed in a wider type to come out as 50.
    QTest::newRow("twelve of twenty-four hours") << 43200000u << 86400000u << true << 50 << 200;
}

void TestPlayer::progressStep()
{
    QFETCH(uint, position);
    QFETCH(uint, duration);
    QFETCH(bool, hasValue);
    QFETCH(int, value);
    QFETCH(int, sleepMs);
    const PlayThread::Step step = PlayThread::step(position, duration);
    QCOMPARE(step.hasValue, hasValue);
    // Without hasValue the value has no meaning, so it is not compared.
    if (hasValue)
        QCOMPARE(step.value, value);
    QCOMPARE(step.sleepMs, sleepMs);
}

// Near the end means less than 1000 ms left: from 5001 to 6000 are 999, from 5000 exactly 1000,
// which is not near. The seconds are rounded to the nearest, so 5001 ms gives 5 and 1500 ms gives
// 2.
void TestPlayer::nearEnd_data()
{
    QTest::addColumn<uint>("position");
    QTest::addColumn<uint>("duration");
    QTest::addColumn<bool>("near");
    QTest::addColumn<uint>("seconds");
    QTest::newRow("999 ms before the end") << 5001u << 6000u << true << 5u;
    QTest::newRow("one second before") << 5000u << 6000u << false << 5u;
    QTest::newRow("half a second rounds up") << 1500u << 600000u << false << 2u;
    // The difference is unsigned: 6000 minus 6001 becomes 4294967295, which is not below 1000. A
    // position past the end therefore does not count as near it.
    QTest::newRow("past the end wraps") << 6001u << 6000u << false << 6u;
}

void TestPlayer::nearEnd()
{
    QFETCH(uint, position);
    QFETCH(uint, duration);
    QFETCH(bool, near);
    QFETCH(uint, seconds);
    QCOMPARE(PlayThread::nearEnd(position, duration), near);
    QCOMPARE(PlayThread::seconds(position), seconds);
}

// With no recording loaded, these buttons ask for one first. The column plays tells whether the
// chosen file is then started; the layout button is the one that leaves it stopped.
void TestPlayer::firstFileAsked_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("plays");
    QTest::newRow("backward") << QByteArray("fbButton") << true;
    QTest::newRow("play") << QByteArray("opButton") << true;
    QTest::newRow("forward") << QByteArray("ffButton") << true;
    QTest::newRow("stop") << QByteArray("stopButton") << true;
    QTest::newRow("layout only loads") << QByteArray("layoutButton") << false;
}

// The warning and the open dialog both run inside click(), where the answerer's timer closes the
// one and picks the file in the other. When click() returns, the lists and counters are complete;
// what remains to wait for is the loading thread.
void TestPlayer::firstFileAsked()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, plays);
    auto window = openWindow();
    DialogAnswerer answerer({m_recA});
    button(window.get(), name.constData())->click();

    QCOMPARE(answerer.boxTexts, QStringList{QStringLiteral("Should load a lumo file first.")});
    QCOMPARE(answerer.boxTitles, QStringList{QStringLiteral("Warning")});
    QCOMPARE(answerer.fileDialogs, 1);
    QCOMPARE(answerer.lastCaption, QStringLiteral("Open"));
    QCOMPARE(answerer.lastFilter, QStringLiteral("Lumo files (*.lumo)"));
    QTRY_VERIFY(window->loadingThread()->isFinished());
    QCOMPARE(window->m_strFileName, m_recA);
    if (plays) {
        QCOMPARE(stateOf(*window), 0);
        QVERIFY(showsPause(*window));
    } else {
        // Playback would start from an event after loading, so its absence is checked after a
        // short wait rather than at once.
        QTest::qWait(300);
        QCOMPARE(stateOf(*window), 2);
        QVERIFY(button(window.get(), "opButton")->isVisible());
    }
}

void TestPlayer::firstFileCancelled()
{
    auto window = openWindow();
    // The single empty entry makes the answerer reject the open dialog. The window must then be as
    // it was at the start: no file name, stopped and no loading thread.
    DialogAnswerer answerer({QString()});
    button(window.get(), "opButton")->click();
    QCOMPARE(answerer.boxTexts.size(), 1);
    QCOMPARE(answerer.fileDialogs, 1);
    QVERIFY(window->m_strFileName.isNull());
    QCOMPARE(stateOf(*window), 2);
    QVERIFY(!window->loadingThread()->isRunning());
}

// The scan is held open, so every click in the loop meets a running loading thread. The guards
// must swallow them without a box or a dialog. After the release the result of the scan itself
// must still come through.
void TestPlayer::guardsWhileLoading()
{
    auto window = openWindow();
    HeldScan scan(window->manager());
    DialogAnswerer answerer({m_recA});
    // A text file, so that the scan ends in an error once it is released. The answerer is given a
    // real recording; had one of the clicks opened a dialog, that recording would have been taken.
    window->manager()->addFile(m_notRecording);
    window->loadingThread()->start();
    QTRY_VERIFY(window->loadingThread()->isRunning());
    // Checked again after 100 ms, since a scan that was not held would be over by then and the
    // clicks would prove nothing.
    QTest::qWait(100);
    QVERIFY(window->loadingThread()->isRunning());

    for (const char *name : {"fileButton", "fbButton", "opButton", "pauseButton", "ffButton",
                             "stopButton", "layoutButton", "convertButton"}) {
        // click() works on a hidden button as well, so pause is tried although play is the one
        // that shows. The wait after it lets a box or dialog that was only queued come up.
        button(window.get(), name)->click();
        QTest::qWait(50);
    }
    QVERIFY(answerer.boxTexts.isEmpty());
    QCOMPARE(answerer.fileDialogs, 0);
    QCOMPARE(stateOf(*window), 2);
    QVERIFY(button(window.get(), "opButton")->isVisible());

    scan.release();
    QTRY_VERIFY(window->loadingThread()->isFinished());
    QTRY_COMPARE(answerer.boxTexts, QStringList{QStringLiteral("Error file !")});
    QCOMPARE(answerer.boxTitles, QStringList{QStringLiteral("Warning")});
    QVERIFY(window->m_strFileName.isNull());
    QCOMPARE(label(window.get(), "textLabel")->text(), QString());
    QCOMPARE(label(window.get(), "textLabel")->toolTip(), QString());
}

void TestPlayer::missingFileFirst()
{
    // The answerer comes before the window, because the window starts loading its file as it opens
    // and the box for the failure may follow soon.
    DialogAnswerer answerer;
    auto window = openWindow(m_dir.path() + QStringLiteral("/gone.lumo"));
    QTRY_COMPARE(answerer.boxTexts, QStringList{QStringLiteral("Can't open the file !")});
    QVERIFY(window->m_strFileName.isNull());
    QCOMPARE(label(window.get(), "textLabel")->text(), QString());
    QCOMPARE(stateOf(*window), 2);
    QVERIFY(button(window.get(), "opButton")->isVisible());
}

void TestPlayer::onlyRegularFilesOpened_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << QStringLiteral("pipe");
    QTest::newRow("device") << QStringLiteral("/dev/zero");
    QTest::newRow("folder") << QStringLiteral("folder");
}

void TestPlayer::onlyRegularFilesOpened()
{
    QFETCH(QString, kind);
    QString path = kind;
    std::unique_ptr<PipeWatchdog> watchdog;
    if (kind == QLatin1String("pipe")) {
        path = m_dir.path() + QStringLiteral("/pipe.lumo");
        // mkfifo() fails if the path exists, so a pipe left by an earlier run of this row is
        // removed first.
        QFile::remove(path);
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        // The watchdog is declared before the window and outlives it. Should the loading thread
        // hang on the pipe, the window's destruction can still end, because the watchdog frees the
        // reader after its ten seconds.
        watchdog = std::make_unique<PipeWatchdog>(path);
    } else if (kind == QLatin1String("folder")) {
        path = m_dir.path() + QStringLiteral("/folder.lumo");
        QVERIFY(QDir().mkpath(path));
    }

    // Given on the command line: the window comes up at once and says the file cannot be
    // opened; neither the GUI thread nor the loading thread waits on it.
    DialogAnswerer answerer;
    auto window = openWindow(path);
    QTRY_VERIFY(window->loadingThread()->isFinished());
    QTRY_COMPARE(answerer.boxTexts, QStringList{QStringLiteral("Can't open the file !")});
    // For the pipe, the box alone is not enough: stop() tells whether a reader had to be freed,
    // which would mean that the player had opened the pipe before finding out what it is.
    if (watchdog)
        QVERIFY2(!watchdog->stop(), "a reader blocked on the pipe");
    QCOMPARE(stateOf(*window), 2);
    QVERIFY(window->m_strFileName.isNull());
    QVERIFY(button(window.get(), "opButton")->isVisible());
}

void TestPlayer::playbackEndingAtOnce()
{
    // A finish that comes before the play thread has started ends it at once.
    DialogAnswerer answerer;
    auto window = openWindow();
    PlayThread *thread = window->playThread();
    // arm() has to come before setFinishFlag(): the finish belongs to the playback just armed, and
    // start() must not clear it. If it did, the thread would run on and the wait below would fail.
    thread->arm();
    thread->setFinishFlag();
    thread->start();
    QTRY_VERIFY(thread->isFinished());

    // A recording that is only its tag ends as soon as it starts, every time.
    const QString tagOnly = m_dir.path() + QStringLiteral("/tag-only.lumo");
    QFile file(tagOnly);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Twelve bytes in all, the four of the tag and eight zeros. The scan accepts them as a
    // recording, but there is nothing to play after them.
    file.write(QByteArray("AVI0").append(8, '\0'));
    file.close();
    window->manager()->addFile(tagOnly);
    window->loadingThread()->start();
    QTRY_VERIFY(window->loadingThread()->isFinished());
    // Three rounds, because a finish flag or a late end signal left over from one playback would
    // do its harm in the next. Each round waits for the thread, the state and the play button
    // before it clicks again.
    for (int round = 0; round < 3; ++round) {
        button(window.get(), "opButton")->click();
        QTRY_VERIFY(thread->isFinished());
        QTRY_COMPARE(stateOf(*window), 2);
        QTRY_VERIFY(button(window.get(), "opButton")->isVisible());
    }
}

void TestPlayer::damagedRecordingSaysSo_data()
{
    QTest::addColumn<QString>("info");
    QTest::newRow("without an info block") << "off";
    QTest::newRow("with an info block") << "on";
}

void TestPlayer::damagedRecordingSaysSo()
{
    QFETCH(QString, info);
    QString damaged;
    // The two rows differ in whether the recording carries an info block. The number of skipped
    // bytes has to be reported either way, so it cannot come from that block alone. A file name
    // for each row keeps the second from meeting the first.
    QVERIFY(LumoFixtures::make({"--duration", "2", "--header-period", "500", "--local", "h264:160x120@10",
                                "--audio", "--info", info.toLatin1(), "--damage", "badtag:20"},
                               &damaged, QStringLiteral("damaged-%1.lumo").arg(info)));
    // The converter's figure for the same file.
    QProcess converter;
    // The converter runs as a separate program and prints its findings as JSON. The player's tool
    // tip must name the same number of bytes, which keeps the two readers of the format in step.
    converter.start(QStringLiteral(ZD_APP_DIR "/LumoConverter"), {QStringLiteral("--info"), damaged});
    QVERIFY(converter.waitForFinished(60000));
    QCOMPARE(converter.exitCode(), 0);
    const qint64 skipped = QJsonDocument::fromJson(converter.readAllStandardOutput())
                               .object()
                               .value(QStringLiteral("skipped_bytes"))
                               .toInteger();
    // A recording without damage would give 0 here and the comparison with the tool tip would show
    // nothing.
    QVERIFY(skipped > 0);

    DialogAnswerer answerer;
    auto window = openWindow(damaged);
    // Waits for the path first; the whole text is compared afterwards, so a wrong number is
    // reported with both values instead of as a timeout.
    QTRY_VERIFY(label(window.get(), "textLabel")->toolTip().startsWith(damaged));
    QCOMPARE(label(window.get(), "textLabel")->toolTip(),
             damaged + QStringLiteral("\nDamaged: %1 bytes skipped").arg(skipped));
    QCOMPARE(stateOf(*window), 0);
}

void TestPlayer::notRecordingAfterRecording()
{
    DialogAnswerer answerer({m_notRecording});
    auto window = openWindow(m_recA);
    QTRY_COMPARE(label(window.get(), "textLabel")->toolTip(), m_recA);
    QCOMPARE(stateOf(*window), 0);
    // The position has to be well above zero before the dialog opens. Otherwise a playback that
    // was reset could not be told from one that stayed where it was.
    QTRY_VERIFY(window->manager()->currentTime() > 1000);
    // The file button ignores clicks while the loading thread runs, and playback may begin before
    // that thread is done.
    QTRY_VERIFY(window->loadingThread()->isFinished());

    button(window.get(), "fileButton")->click();
    // The playback paused for the open dialog stays paused where it was, without an error box.
    QTRY_COMPARE(answerer.boxTexts, QStringList{QStringLiteral("Error file !")});
    const quint32 pausedAt = window->manager()->currentTime();
    QVERIFY(pausedAt > 1000);
    QTest::qWait(300);
    // The same list again after 300 ms: one failure gives one box, and the paused playback adds
    // none of its own.
    QCOMPARE(answerer.boxTexts, QStringList{QStringLiteral("Error file !")});
    QVERIFY(answerer.boxDetails.first().contains(QStringLiteral("notes.lumo")));
    QCOMPARE(answerer.fileDialogs, 1);
    QCOMPARE(stateOf(*window), 1);
    QCOMPARE(window->manager()->currentTime(), pausedAt);
    QVERIFY(button(window.get(), "opButton")->isVisible());
    // The recording played before is current again, with its name and tool tip.
    QCOMPARE(window->manager()->currentFileName(), m_recA);
    QCOMPARE(window->m_strFileName, m_recA);
    QCOMPARE(label(window.get(), "textLabel")->toolTip(), m_recA);
    QTRY_COMPARE(label(window.get(), "textLabel")->text(), QStringLiteral("first.lumo"));
}

void TestPlayer::pauseResumeAndRefusedSkip()
{
    DialogAnswerer answerer;
    auto window = openWindow(m_recA);
    QTRY_VERIFY(window->loadingThread()->isFinished());
    QCOMPARE(stateOf(*window), 0);

    // The next five-minute mark is past the end: refused, no animation.
    button(window.get(), "ffButton")->click();
    QVERIFY(label(window.get(), "readLabel")->isHidden());
    QCOMPARE(stateOf(*window), 0);

    button(window.get(), "pauseButton")->click();
    // Pausing and resuming take effect within the click and are compared directly, whereas
    // stopping below is waited for, since the play thread has to end first.
    QCOMPARE(stateOf(*window), 1);
    QVERIFY(button(window.get(), "opButton")->isVisible());
    QVERIFY(button(window.get(), "pauseButton")->isHidden());
    button(window.get(), "opButton")->click();
    QCOMPARE(stateOf(*window), 0);
    QVERIFY(showsPause(*window));

    button(window.get(), "stopButton")->click();
    QTRY_COMPARE(stateOf(*window), 2);
    QTRY_VERIFY(button(window.get(), "opButton")->isVisible());
    QVERIFY(answerer.boxTexts.isEmpty());
}

void TestPlayer::skipsOnALongRecording()
{
    DialogAnswerer answerer;
    auto window = openWindow(m_long);
    // The skip buttons do nothing during loading, and a position above zero shows that playback
    // has really begun.
    QTRY_VERIFY(window->loadingThread()->isFinished());
    QTRY_VERIFY(window->manager()->currentTime() > 0);
    QLabel *loading = label(window.get(), "readLabel");

    // Forward to the five-minute mark: the loading animation shows until the read thread
    // has the pictures there.
    button(window.get(), "ffButton")->click();
    QVERIFY(loading->isVisible());
    // Playing on from near the start would take five minutes to get here, so reaching 300000 ms
    // within three seconds shows the jump.
    QTRY_VERIFY_WITH_TIMEOUT(window->manager()->currentTime() >= 300000, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(loading->isHidden(), 5000);
    QCOMPARE(stateOf(*window), 0);

    // More than a second past the mark, backward goes to the mark itself.
    QTRY_VERIFY_WITH_TIMEOUT(window->manager()->currentTime() >= 301200, 8000);
    button(window.get(), "fbButton")->click();
    // The position was at least 301200 before, so a value below 301000 can only come from a jump
    // back. The lower limit in the next check shows that it stopped at the 300 s mark and did not
    // go on to the start.
    QTRY_VERIFY_WITH_TIMEOUT(window->manager()->currentTime() < 301000, 2000);
    QVERIFY(window->manager()->currentTime() >= 300000);
    QVERIFY(answerer.boxTexts.isEmpty());
}

void TestPlayer::naturalEndStops()
{
    DialogAnswerer answerer;
    auto window = openWindow(m_short);
    QTRY_COMPARE(label(window.get(), "textLabel")->toolTip(), m_short);
    QTRY_VERIFY(window->playThread()->isRunning());
    auto *progress = window->findChild<QProgressBar *>(QStringLiteral("progressBar"));
    // A value above zero shows that the bar was moving, so the full bar checked later is the
    // result of playing to the end.
    QTRY_VERIFY(progress->value() > 0);

    QTRY_VERIFY_WITH_TIMEOUT(window->playThread()->isFinished(), 10000);
    QTRY_VERIFY(button(window.get(), "opButton")->isVisible());
    QCOMPARE(stateOf(*window), 2);
    QVERIFY(button(window.get(), "pauseButton")->isHidden());
    // This flag is what tells a natural end from a playback that broke off, for which the window
    // would show an error.
    QVERIFY(window->playThread()->m_bNearEnd);
    // A playback that reached its end is no error.
    QTest::qWait(300);
    QVERIFY(answerer.boxTexts.isEmpty());
    // The end is shown: the bar full, the time at the end, the last picture still there.
    QCOMPARE(progress->value(), progress->maximum());
    QTRY_COMPARE(label(window.get(), "timeLabel")->text(), QStringLiteral("0:00:02/0:00:02"));
    QWidget *screen = window->findChild<QWidget *>(QStringLiteral("imgWidget"));
    QVERIFY(screen);
    const QImage shown = screen->grab().toImage();
    // A screen cleared at the end would be black in the middle; any other colour means that the
    // last picture is still painted.
    QVERIFY(shown.pixelColor(shown.width() / 2, shown.height() / 2) != QColor(Qt::black));

    // Stopped by hand, the bar goes back to the start as before.
    window->commands()->action(PlayerCommands::Play)->trigger();
    QTRY_VERIFY(window->playThread()->isRunning());
    // Waits until the bar is strictly between its ends. It was full from the first playback, and
    // this makes sure that the zero at the end is the work of the stop.
    QTRY_VERIFY(progress->value() > 0 && progress->value() < progress->maximum());
    window->commands()->action(PlayerCommands::Stop)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(window->playThread()->isFinished(), 10000);
    QTRY_COMPARE(progress->value(), 0);
}

void TestPlayer::volumeSlider()
{
    auto window = openWindow();
    auto *slider = window->findChild<QSlider *>(QStringLiteral("vollSlider"));
    QCOMPARE(slider->maximum(), 100);
    QCOMPARE(slider->minimum(), 0);
    // Without tracking, a drag reports its value when the handle is let go. setValue() reports at
    // once all the same, which is why the volume can be compared right after it.
    QVERIFY(!slider->hasTracking());
    slider->setValue(0);
    QCOMPARE(gVolume.load(), 0);
    slider->setValue(100);
    QCOMPARE(gVolume.load(), 100);
}

void TestPlayer::toolTips_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("text");
    // The distance of the tip from the button's top left corner, in pixels. It differs for each
    // button, so the rows give it one by one.
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("file") << QByteArray("fileButton") << "open file (Ctrl+O)" << QPoint(-5, 25);
    QTest::newRow("play") << QByteArray("opButton") << "play (Space)" << QPoint(10, 30);
    QTest::newRow("layout") << QByteArray("layoutButton") << "change layout (L)" << QPoint(-20, 25);
    QTest::newRow("convert") << QByteArray("convertButton") << "Convert & Upload" << QPoint(-2, 25);
    QTest::newRow("settings") << QByteArray("settingsButton") << "Setting" << QPoint(0, 25);
}

void TestPlayer::toolTips()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, text);
    QFETCH(QPoint, offset);
    auto window = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QPushButton *target = button(window.get(), name.constData());
    // The tip of the row before may still be showing and would satisfy the checks below.
    QToolTip::hideText();
    QTest::mouseMove(window.get(), target->geometry().center());
    QTRY_COMPARE(QToolTip::text(), text);
    // Shown at the button's corner plus its offset.
    QTRY_VERIFY(QToolTip::isVisible());
    const QWidget *tip = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // The tip is a private widget class of Qt, so it is found among the top-level widgets by
        // its class name.
        if (widget->inherits("QTipLabel") && widget->isVisible())
            tip = widget;
    }
    QVERIFY(tip);
    const QPoint anchor = window->mapToGlobal(target->geometry().topLeft() + offset);
    // A tip that would leave the screen is moved back by the toolkit.
    if (anchor.x() + tip->width() + 10 > tip->screen()->geometry().right())
        return;
    // Qt puts a tip a little away from the point it is given, so the distance is allowed up to 30
    // pixels, counted as the sum of both directions.
    QVERIFY2((tip->pos() - anchor).manhattanLength() <= 30,
             qPrintable(QStringLiteral("tip at %1,%2, anchor %3,%4")
                            .arg(tip->x()).arg(tip->y()).arg(anchor.x()).arg(anchor.y())));
}

// close() hides the window but does not destroy it, so the state, thread and buttons can still be
// read afterwards. Playback has to be wound down completely, and without an error box for being
// cut short.
void TestPlayer::closeStopsPlayback()
{
    DialogAnswerer answerer;
    auto window = openWindow(m_recA);
    QTRY_COMPARE(stateOf(*window), 0);
    QVERIFY(window->close());
    QTRY_COMPARE(stateOf(*window), 2);
    QVERIFY(window->playThread()->isFinished());
    // After close() isVisible() is false for every child. isVisibleTo() asks instead whether the
    // button would show if the window did.
    QVERIFY(button(window.get(), "opButton")->isVisibleTo(window.get()));
    QTest::qWait(300);
    QVERIFY(answerer.boxTexts.isEmpty());
}

void TestPlayer::languageName_data()
{
    QTest::addColumn<int>("identifier");
    QTest::addColumn<QString>("name");
    QTest::newRow("1028") << 1028 << "Traditional Chinese";
    QTest::newRow("1031") << 1031 << "German";
    QTest::newRow("1055") << 1055 << "Turkish";
    QTest::newRow("2052") << 2052 << "Simplified Chinese";
    QTest::newRow("1033") << 1033 << "English";
    // Identifiers outside the table give English, the language without a translation file, so an
    // unknown value in the installer file leaves the built-in texts.
    QTest::newRow("1032 is not offered") << 1032 << "English";
}

void TestPlayer::languageName()
{
    QFETCH(int, identifier);
    QFETCH(QString, name);
    QCOMPARE(dazidaz_player::languageName(identifier), name);
}

// Follows the whole way from the installation to the form: about.ini names installer.ini, its 1031
// means German, and German.qm is read from ./language/. Here the translation is made by the test
// itself, so the one text it holds is known.
void TestPlayer::languageLoaded()
{
#ifndef ZD_LRELEASE
    QSKIP("lrelease is not installed");
#else
    // A program folder whose installer values choose German, and a German translation of
    // one form text in ./language/.
    const QString exe = m_dir.path() + QStringLiteral("/german");
    QVERIFY(QDir().mkpath(exe + QStringLiteral("/language")));
    QFile about(exe + QStringLiteral("/about.ini"));
    QVERIFY(about.open(QIODevice::WriteOnly));
    // The first entry becomes the window title, which shows that this about.ini was read; the
    // second leads to the file with the language.
    about.write("[BRAND]\nUI_PREFIX_STRING=Spieler\nREG_APP_PATH=installer.ini\n");
    about.close();
    QFile installer(exe + QStringLiteral("/installer.ini"));
    QVERIFY(installer.open(QIODevice::WriteOnly));
    installer.write("Language=1031\n");
    installer.close();
    QFile ts(exe + QStringLiteral("/German.ts"));
    QVERIFY(ts.open(QIODevice::WriteOnly));
    // The context name has to be the class name, since Qt looks up a form's texts under it. With
    // any other name the message would be loaded but not found.
    ts.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
             "<TS version=\"2.1\" language=\"de\"><context><name>dazidaz_player</name>"
             "<message><source>Start Recording</source><translation>Aufnahme starten</translation>"
             "</message></context></TS>\n");
    ts.close();
    QCOMPARE(QProcess::execute(QStringLiteral(ZD_LRELEASE),
                               {ts.fileName(), QStringLiteral("-qm"), exe + QStringLiteral("/language/German.qm")}),
             0);

    // Both values are global to the process. They are put back after the block, because the later
    // tests expect the folders set in initTestCase().
    const QString savedExe = gExePath;
    const QString savedDir = QDir::currentPath();
    gExePath = exe;
    QDir::setCurrent(exe);
    {
        // The inner block destroys the German window before the English one is made; its
        // translator would otherwise still be installed.
        auto window = openWindow();
        QCOMPARE(window->windowTitle(), QStringLiteral("Spieler"));
        // Installing the translation posts a language change to every window.
        QTRY_COMPARE(window->findChild<QPushButton *>(QStringLiteral("btnRecording"))->text(),
                     QStringLiteral("Aufnahme starten"));
    }
    gExePath = savedExe;
    QDir::setCurrent(savedDir);
    // Without a translation file the built-in texts stay.
    auto english = openWindow();
    QCOMPARE(english->findChild<QPushButton *>(QStringLiteral("btnRecording"))->text(),
             QStringLiteral("Start Recording"));
#endif
}

// Suffix and content are given separately, so a file with the right name but written in another
// format is caught. An unknown format number must fall back to BMP in both.
void TestPlayer::snapshotFormats_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("0 BMP") << 0 << ".bmp" << QByteArray("bmp");
    QTest::newRow("1 JPEG") << 1 << ".jpg" << QByteArray("jpeg");
    QTest::newRow("2 PNG") << 2 << ".png" << QByteArray("png");
    QTest::newRow("7 falls back to BMP") << 7 << ".bmp" << QByteArray("bmp");
}

void TestPlayer::snapshotFormats()
{
    QFETCH(int, format);
    QFETCH(QString, suffix);
    QFETCH(QByteArray, content);
    QCOMPARE(Snapshot::extensionFor(format), suffix);
    // A fixed time makes the pattern visible: 29 April 2016, 8:15:10, gives 20160429_081510, with
    // every part padded to its full width.
    QCOMPARE(Snapshot::fileNameFor(QStringLiteral("/shots"), format,
                                   QDateTime(QDate(2016, 4, 29), QTime(8, 15, 10))),
             QStringLiteral("/shots/20160429_081510") + suffix);

    // A folder for each format number keeps the count of files at one, whatever the rows before
    // have written.
    const QString folder = m_dir.path() + QStringLiteral("/shots%1").arg(format);
    QVERIFY(QDir().mkpath(folder));
    auto window = openWindow(m_recA);
    window->settings()->storeImageSettings(folder, format);
    QTRY_COMPARE(stateOf(*window), 0);
    QTest::qWait(700);  // a few pictures on the screen

    // The two times enclose the click with a second to spare on either side. The file name holds
    // whole seconds, so before is cut down to its second as well when compared: 08:15:09.700
    // counts as 08:15:09.000.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    button(window.get(), "snapshotButton")->click();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    QVERIFY(window->snapshotPopup()->isVisible());

    const QStringList files = QDir(folder).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    // Where it went, shown with the picture.
    QVERIFY(window->snapshotPopup()->caption()->isVisible());
    QVERIFY2(window->snapshotPopup()->caption()->text().contains(files.first()),
             qPrintable(window->snapshotPopup()->caption()->text()));
    // The double backslash before the suffix makes its dot stand for itself in the expression, as
    // in \.png.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{8}_\\d{6}\\") + suffix + QLatin1Char('$'))
                 .match(files.first()).hasMatch(),
             qPrintable(files.first()));
    const QDateTime stamp = QDateTime::fromString(files.first().left(15), QStringLiteral("yyyyMMdd_hhmmss"));
    QVERIFY(stamp >= before.addMSecs(-before.time().msec()) && stamp <= after);
    const QString path = folder + QLatin1Char('/') + files.first();
    // Recognised from the bytes of the file, not from its suffix.
    QCOMPARE(QImageReader::imageFormat(path), content);
    const QImage image(path);
    // The size is that of the window's picture area, not that of the recording's streams, which
    // are 320 by 240 at most in height.
    QCOMPARE(image.size(), QSize(1024, 576));
}

// Tested without the player window: a null picture must not bring the popup up, and each real
// picture shows it for two seconds, counted from the latest one.
void TestPlayer::snapshotPopup()
{
    QWidget parent;
    Snapshot popup(&parent);
    parent.show();
    QVERIFY(popup.isHidden());
    popup.showPicture(QImage());
    QVERIFY(popup.isHidden());
    QCOMPARE(popup.size(), QSize(256, 144));

    QImage red(64, 36, QImage::Format_RGB32);
    red.fill(Qt::red);
    popup.showPicture(red);
    QVERIFY(popup.isVisible());
    QVERIFY(popup.timer()->isSingleShot());
    QCOMPARE(popup.timer()->interval(), 2000);
    // Two waits of 1200 ms make 2400 ms since the first picture, more than the 2000 ms of the
    // timer. The popup is still there after the second wait only if the second picture started the
    // time anew; it then has about 800 ms left.
    QTest::qWait(1200);
    QImage blue(64, 36, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    popup.showPicture(blue);
    // The second picture restarts the two seconds.
    QTest::qWait(1200);
    QVERIFY(popup.isVisible());
    const QPixmap shown = popup.findChild<QLabel *>(QStringLiteral("label"))->pixmap();
    QCOMPARE(shown.toImage().pixelColor(10, 10), QColor(Qt::blue));
    QTRY_VERIFY_WITH_TIMEOUT(popup.isHidden(), 2000);
}

// Plays the part of the running player and starts real second processes on the same segment key.
// The cases build on one another in a single window: a file, two files, a file with a long path
// and no file at all.
void TestPlayer::handOverFromSecondProcess()
{
    const QString key = QStringLiteral("tstPlayerHandOver%1").arg(QCoreApplication::applicationPid());
    Startup startup(key);
    // run() gives true for the first instance. It has to claim the key before any second process
    // starts, or that process would take itself for the first and exit with 3.
    QVERIFY(startup.run({QStringLiteral("zidadarero")}));
    // Set after run(), so that the window uses the folders of the test whatever run() has put
    // there.
    gExePath = m_dir.path();
    gDataPath = m_dir.path() + QStringLiteral("/data");

    DialogAnswerer answerer;
    auto window = openWindow(m_recA);
    QTRY_COMPARE(label(window.get(), "textLabel")->toolTip(), m_recA);
    QCOMPARE(stateOf(*window), 0);

    QProcess second;
    second.start(QStringLiteral(ZD_BIN_DIR "/zd_second_start"), {key, m_recB});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(window->manager()->currentFileName(), m_recB, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(stateOf(*window), 0, 3000);
    QTRY_VERIFY(showsPause(*window));
    QCOMPARE(label(window.get(), "textLabel")->toolTip(), m_recB);
    // The end of the first playback must not reset the controls of the second one.
    QTest::qWait(800);
    QCOMPARE(stateOf(*window), 0);
    QVERIFY(showsPause(*window));
    QVERIFY(window->playThread()->isRunning());
    QTRY_COMPARE(label(window.get(), "textLabel")->text(), QStringLiteral("second.lumo"));
    QVERIFY(answerer.boxTexts.isEmpty());

    // Two arguments: nothing happens.
    QProcess third;
    third.start(QStringLiteral(ZD_BIN_DIR "/zd_second_start"), {key, m_recA, m_short});
    QVERIFY(third.waitForFinished(10000));
    QCOMPARE(third.exitCode(), 0);
    // The window polls the segment, so a path wrongly handed over would need a moment to take
    // effect.
    QTest::qWait(500);
    QCOMPARE(window->manager()->currentFileName(), m_recB);

    // A recording in a deep folder: its path, longer than the block, still arrives and plays.
    QString deep = m_dir.path() + QStringLiteral("/deep");
    // Adds folders until the path has at least 140 characters; the file name adds ten more, so the
    // 150 checked below are reached however short the temporary folder's path is.
    while (deep.size() < 140)
        deep += QStringLiteral("/Besprechungen 2026");
    QVERIFY(QDir().mkpath(deep));
    const QString deepFile = deep + QStringLiteral("/talk.lumo");
    QVERIFY(deepFile.size() >= 150);
    QVERIFY(QFile::copy(m_short, deepFile));
    QProcess fourth;
    fourth.start(QStringLiteral(ZD_BIN_DIR "/zd_second_start"), {key, deepFile});
    QVERIFY(fourth.waitForFinished(10000));
    QCOMPARE(fourth.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(window->manager()->currentFileName(), deepFile, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(stateOf(*window), 0, 5000);
    QVERIFY(answerer.boxTexts.isEmpty());

    // No file: the minimised window comes back, and the second start says nothing.
    window->showMinimized();
    // Minimising may be carried out later by the window system. Without this wait the check for
    // the restored window could pass before it was ever minimised.
    QTRY_VERIFY(window->isMinimized());
    QProcess fifth;
    fifth.start(QStringLiteral(ZD_BIN_DIR "/zd_second_start"), {key});
    QVERIFY(fifth.waitForFinished(10000));
    QCOMPARE(fifth.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isMinimized(), 5000);
    QVERIFY(window->isVisible());
    // Coming back to the front must not touch the recording: the one from the deep folder is still
    // current.
    QCOMPARE(window->manager()->currentFileName(), deepFile);
}

void TestPlayer::handOverDroppedWhileLoading()
{
    const QString key = QStringLiteral("tstPlayerDrop%1").arg(QCoreApplication::applicationPid());
    Startup startup(key);
    QVERIFY(startup.run({QStringLiteral("zidadarero")}));
    gExePath = m_dir.path();
    gDataPath = m_dir.path() + QStringLiteral("/data");

    DialogAnswerer answerer;
    auto window = openWindow();
    // Set before the loading thread starts, so that the scan of the short recording is caught and
    // the second process arrives while it runs.
    HeldScan scan(window->manager());
    window->manager()->addFile(m_short);
    window->loadingThread()->start();
    QTRY_VERIFY(window->loadingThread()->isRunning());

    QProcess second;
    second.start(QStringLiteral(ZD_BIN_DIR "/zd_second_start"), {key, m_recB});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitCode(), 0);
    // Three polls take the path out of the segment and drop it while the scan runs.
    QTest::qWait(600);
    // Makes sure that the polls really met a running scan; if it had ended early, nothing below
    // would be about dropping.
    QVERIFY(window->loadingThread()->isRunning());

    scan.release();
    QTRY_VERIFY(window->loadingThread()->isFinished());
    QTest::qWait(600);
    // Another 600 ms have passed since the scan ended. A path kept for later, rather than dropped,
    // would have been opened by now.
    QVERIFY(window->manager()->currentFileName() != m_recB);
    QCOMPARE(stateOf(*window), 2);
    QVERIFY(takeHandedOverPath(startup.segment()).isEmpty());
}

namespace {

// Presses the bar at the first share, drags through the others and lets go at the last.
void drag(SeekBar *bar, const QList<double> &shares)
{
    // Turns a share of the bar into a point at half its height. The last pixel is width minus 1,
    // so share 1.0 still lies on the bar; on one 1024 pixels wide, 0.5 gives x 511.
    const auto at = [bar](double share) { return QPoint(int(share * (bar->width() - 1)), bar->height() / 2); };
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, at(shares.first()));
    for (int i = 1; i < shares.size(); ++i) {
        // Built by hand so that it carries the left button as held, which makes it part of a drag;
        // the same event without a button is a mere hover. With a single share the loop does not
        // run, and press and release at one place make a click.
        QMouseEvent move(QEvent::MouseMove, at(shares[i]), bar->mapToGlobal(at(shares[i])), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, at(shares.last()));
}

void dropOn(QWidget *window, const QString &file)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    const QPoint place(500, 300);
    // A drop follows an accepted enter event, so both are sent in that order. The window accepts
    // the enter for any of the files used here, even the text file; that one is refused on the
    // drop.
    QDragEnterEvent enter(place, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(place), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
}

}  // namespace

void TestPlayer::seekBarDrag_data()
{
    QTest::addColumn<QList<double>>("before");
    QTest::addColumn<QList<double>>("shares");
    // The long recording: 320 s, a header every 10 s.
    QTest::newRow("forward") << QList<double>() << QList<double>{0.2, 0.4, 0.55, 0.7};
    // Starts from 0.8, which is 256 s, so that every place of the drag lies behind the playback.
    // The last share, 0.386, is 123.5 s and falls between the headers at 120 and 130 s: the jump
    // has to land there and not merely on a header.
    QTest::newRow("backward") << QList<double>{0.8} << QList<double>{0.7, 0.5, 0.3, 0.386};
    QTest::newRow("click") << QList<double>() << QList<double>{0.5};
}

// A drag asks for several jumps in quick succession, faster than they can be carried out. What
// counts is that the window settles, and that it does so at the last place and not at one passed
// on the way.
void TestPlayer::seekBarDrag()
{
    QFETCH(QList<double>, before);
    QFETCH(QList<double>, shares);
    DialogAnswerer answerer;
    auto window = openWindow(m_long);
    QTRY_VERIFY(window->loadingThread()->isFinished());
    QTRY_VERIFY(window->manager()->currentTime() > 0);
    auto *bar = window->findChild<SeekBar *>(QStringLiteral("progressBar"));
    QVERIFY(bar);
    const double length = window->manager()->duration();
    QCOMPARE(length, 320000.0);
    if (!before.isEmpty()) {
        drag(bar, before);
        // Both conditions are needed: seekPending() covers a target still waiting in the window,
        // isJumping() a jump the manager is carrying out.
        QTRY_VERIFY_WITH_TIMEOUT(!window->seekPending() && !window->manager()->isJumping(), 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(window->manager()->currentTime() >= quint32(before.last() * length) - 1000,
                                  qPrintable(QString::number(window->manager()->currentTime())), 10000);
    }

    drag(bar, shares);
    const double target = shares.last() * length;
    // Every jump has landed, the last one at the place let go.
    QTRY_VERIFY_WITH_TIMEOUT(!window->seekPending() && !window->manager()->isJumping(), 10000);
    const double landed = window->manager()->currentTime();
    // A second of tolerance covers the rounding to pixels, where one pixel of a 1024 wide bar is
    // about 313 ms, and the playback that goes on after the landing.
    QVERIFY2(landed >= target - 1000 && landed <= target + 1000,
             qPrintable(QStringLiteral("landed at %1 ms, target %2 ms").arg(landed).arg(target)));
    QCOMPARE(stateOf(*window), 0);
    QTRY_VERIFY_WITH_TIMEOUT(label(window.get(), "readLabel")->isHidden(), 10000);
    QVERIFY(answerer.boxTexts.isEmpty());
}

// Goes through the keys in one window, so the steps depend on their order: each starts from the
// state the one before it left, and Ctrl+Q, which closes the window, comes last.
void TestPlayer::keys()
{
    const QString folder = m_dir.path() + QStringLiteral("/keyshots");
    QVERIFY(QDir().mkpath(folder));
    DialogAnswerer answerer({QString()});
    auto window = openWindow(m_long);
    window->settings()->storeImageSettings(folder, 2);
    window->activateWindow();
    // Shortcuts are delivered to the active window; without this wait the first keys could be
    // lost.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The transport keys, like the buttons, wait for no loading thread.
    QTRY_VERIFY(window->loadingThread()->isFinished());
    QTRY_VERIFY(window->manager()->currentTime() > 0);
    CManager *manager = window->manager();

    QTest::keyClick(window.get(), Qt::Key_Space);
    QCOMPARE(stateOf(*window), 1);
    QTest::keyClick(window.get(), Qt::Key_Space);
    QCOMPARE(stateOf(*window), 0);

    // Ctrl+O opens the dialog (cancelled here); playing goes on.
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(answerer.fileDialogs, 1);
    QCOMPARE(stateOf(*window), 0);
    QVERIFY(answerer.boxTexts.isEmpty());
    // Keys go to the window that is active again after the dialog.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    // Right: ten seconds on; Left: ten back.
    const quint32 start = manager->currentTime();
    QTest::keyClick(window.get(), Qt::Key_Right);
    QTRY_VERIFY_WITH_TIMEOUT(!window->seekPending() && !manager->isJumping(), 10000);
    // Ten seconds on from start, with one second less allowed for the landing and two more for the
    // playing that goes on while the jump is made.
    QVERIFY2(manager->currentTime() >= start + 9000 && manager->currentTime() <= start + 12000,
             qPrintable(QString::number(manager->currentTime())));
    const quint32 later = manager->currentTime();
    QTest::keyClick(window.get(), Qt::Key_Left);
    QTRY_VERIFY_WITH_TIMEOUT(!window->seekPending() && !manager->isJumping(), 10000);
    // Written with additions because the times are unsigned and a difference could wrap. It asks
    // for at least eight seconds back: from 20000 ms the position must be at 12000 or less, where
    // an exact jump gives 10000.
    QVERIFY2(manager->currentTime() + 9000 <= later + 1000, qPrintable(QString::number(manager->currentTime())));

    // Page Down: the next five-minute mark; Page Up: back to the start.
    QTest::keyClick(window.get(), Qt::Key_PageDown);
    QTRY_VERIFY_WITH_TIMEOUT(manager->currentTime() >= 300000, 10000);
    // Waits until more than a second past the mark, as the step back has the same rule as the
    // button: close behind a mark it would go one mark further.
    QTRY_VERIFY_WITH_TIMEOUT(manager->currentTime() >= 301200, 10000);
    QTest::keyClick(window.get(), Qt::Key_PageUp);
    QTRY_VERIFY_WITH_TIMEOUT(manager->currentTime() < 301000, 10000);

    // Volume, mute and back.
    auto *slider = window->findChild<QSlider *>(QStringLiteral("vollSlider"));
    slider->setValue(50);
    QTest::keyClick(window.get(), Qt::Key_Up);
    // One key press is 5 steps: 50 goes up to 55, and two presses down give 45. Mute then sets 0
    // and the second press has to bring back 45, so the value must be kept somewhere while muted.
    QCOMPARE(gVolume, 55);
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Down);
    QCOMPARE(gVolume, 45);
    QTest::keyClick(window.get(), Qt::Key_M);
    QCOMPARE(gVolume, 0);
    QTest::keyClick(window.get(), Qt::Key_M);
    QCOMPARE(gVolume, 45);

    QTest::keyClick(window.get(), Qt::Key_S);
    // One key press, one file; the folder is used by this test alone and was empty before.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);

    QTest::keyClick(window.get(), Qt::Key_F);
    QTRY_VERIFY(window->isFullScreen());
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!window->isFullScreen());
    QTest::keyClick(window.get(), Qt::Key_F11);
    QTRY_VERIFY(window->isFullScreen());
    QTest::keyClick(window.get(), Qt::Key_F11);
    QTRY_VERIFY(!window->isFullScreen());

    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!window->isVisible());
    QTRY_COMPARE(stateOf(*window), 2);
}

void TestPlayer::accessibleNamesAndFocusOrder()
{
    auto window = openWindow(m_recA);
    QTRY_VERIFY(window->loadingThread()->isFinished());
    QWidget *strip = window->findChild<QWidget *>(QStringLiteral("widget"));
    // Direct children are the controls themselves; the inner parts of a control, which need no
    // name of their own, are left out.
    const QList<QWidget *> controls = strip->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(controls.size() >= 20);
    for (QWidget *control : controls) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
        QVERIFY(face);
        // Screen readers speak this name. A button that shows just an icon has no text to fall
        // back on, so an empty name would leave it silent.
        QVERIFY2(!face->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(button(window.get(), "opButton"))->text(QAccessible::Name),
             QStringLiteral("play"));

    // Tab walks the strip from left to right.
    QStringList order;
    QWidget *widget = button(window.get(), "fileButton");
    // The focus chain is a ring, so the walk is limited to 40 steps in case fewer than eleven
    // widgets take the Tab key. Hidden widgets are part of the chain too, which is why play and
    // pause both appear in the order.
    for (int i = 0; i < 40 && order.size() < 11; ++i, widget = widget->nextInFocusChain()) {
        if (widget->focusPolicy() & Qt::TabFocus)
            order << widget->objectName();
    }
    QCOMPARE(order, (QStringList{"fileButton", "fbButton", "opButton", "pauseButton", "ffButton", "stopButton",
                                 "vollSlider", "snapshotButton", "layoutButton", "convertButton", "settingsButton"}));
}

// Of the 679 pixels of height, 576 belong to the picture and 103 to the strip. The strip keeps its
// height: in a window 1000 high the picture gets 897, and the progress bar starts 6 below it, at
// 903.
void TestPlayer::resizeKeepsStripAtTheBottom()
{
    auto window = openWindow();
    QCOMPARE(window->size(), QSize(1024, 679));
    QWidget *screen = window->findChild<QWidget *>(QStringLiteral("imgWidget"));
    QCOMPARE(screen->geometry(), QRect(0, 0, 1024, 576));
    window->resize(1600, 1000);
    QTRY_COMPARE(window->size(), QSize(1600, 1000));
    QCOMPARE(screen->geometry(), QRect(0, 0, 1600, 897));
    QCOMPARE(window->findChild<QWidget *>(QStringLiteral("progressBar"))->geometry(), QRect(0, 903, 1600, 8));
    // The strip is centred and keeps its distance from the bottom.
    QCOMPARE(button(window.get(), "opButton")->geometry(), QRect(486 + 288, 602 + 321, 58, 58));
    QCOMPARE(button(window.get(), "settingsButton")->geometry(), QRect(949 + 288, 607 + 321, 49, 49));
}

void TestPlayer::droppedFiles()
{
    DialogAnswerer answerer;
    auto window = openWindow(m_recA);
    QTRY_COMPARE(stateOf(*window), 0);
    QTRY_VERIFY(window->windowTitle().contains(QStringLiteral("first.lumo")));
    // Like the buttons, a drop waits for no loading thread: it is taken only after one.
    QTRY_VERIFY(window->loadingThread()->isFinished());

    dropOn(window.get(), m_recB);
    QTRY_COMPARE(window->m_strFileName, m_recB);
    QTRY_COMPARE(stateOf(*window), 0);
    QCOMPARE(window->manager()->currentFileName(), m_recB);
    QVERIFY(window->windowTitle().contains(QStringLiteral("second.lumo")));
    QVERIFY(answerer.boxTexts.isEmpty());

    // Anything else is refused with a message that names it; the recording plays on.
    const QString text = m_dir.path() + QStringLiteral("/readme.txt");
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The file exists and is empty, so the refusal is about what it is and not about a missing
    // file.
    dropOn(window.get(), text);
    QTRY_COMPARE(answerer.boxTexts.size(), 1);
    QVERIFY(answerer.boxDetails.first().contains(QStringLiteral("readme.txt")));
    QCOMPARE(window->manager()->currentFileName(), m_recB);
    QCOMPARE(stateOf(*window), 0);
}

void TestPlayer::rememberedBetweenStarts()
{
    {
        // Earlier tests have opened recordings and stored them. The entries are removed in a block
        // of their own, so that the settings object has written its change before a window reads
        // the file.
        QSettings stored(Settings::settingsFile(), QSettings::IniFormat);
        stored.remove(QStringLiteral("PLAYER"));
    }
    const QString gone = m_dir.path() + QStringLiteral("/gone-later.lumo");
    QVERIFY(QFile::copy(m_recB, gone));
    const QString folder = m_dir.path() + QStringLiteral("/chosen");
    QVERIFY(QDir().mkpath(folder));
    const QString inFolder = folder + QStringLiteral("/in-folder.lumo");
    QVERIFY(QFile::copy(m_short, inFolder));
    {
        // The first start opens three recordings, by argument, by call and through the dialog,
        // which is answered with the file in the chosen folder. It has to be closed before the
        // checks, as the second start reads what it stored.
        DialogAnswerer answerer({inFolder});
        auto window = openWindow(m_recA);
        QTRY_VERIFY(window->loadingThread()->isFinished());
        QTRY_COMPARE(stateOf(*window), 0);
        window->openRecording(gone);
        QTRY_COMPARE(window->m_strFileName, gone);
        button(window.get(), "fileButton")->click();
        QTRY_COMPARE(window->m_strFileName, inFolder);
        window->findChild<QSlider *>(QStringLiteral("vollSlider"))->setValue(30);
        window->close();
    }
    // Deleted between the two starts: the stored list still holds the file, so leaving it out is
    // up to the second start.
    QVERIFY(QFile::remove(gone));
    // The volume is global to the process and would still be 30. Changing it makes sure that the
    // 30 found below was read from the settings.
    gVolume = 100;

    DialogAnswerer answerer({QString()});
    auto window = openWindow();
    // Newest first; the file that went is left out.
    QCOMPARE(window->preferences()->recentFiles(), (QStringList{inFolder, m_recA}));
    QCOMPARE(window->findChild<QSlider *>(QStringLiteral("vollSlider"))->value(), 30);
    QCOMPARE(gVolume, 30);
    button(window.get(), "fileButton")->click();
    QCOMPARE(answerer.fileDialogs, 1);
    // The dialog opens in the folder of the last file chosen there, even though the dialog itself
    // is cancelled this time.
    QCOMPARE(answerer.lastDirectory, folder);
}

void TestPlayer::contextMenu()
{
    auto window = openWindow(m_recA);
    QTRY_COMPARE(label(window.get(), "textLabel")->toolTip(), m_recA);
    // The layouts are known once the first header has reached the video thread.
    QTRY_COMPARE(window->manager()->videoThread()->inputType(), 7);
    // The menu is built anew for every call and belongs to the caller. Its check marks show the
    // state at that moment, so a change is seen only in a menu made after it.
    std::unique_ptr<QMenu> menu = window->makeContextMenu();
    QCOMPARE(actionTexts(menu.get()),
             (QStringList{"Open...", "Recent files", "Layout", "Speed", "Marks", "Snapshot", "Full screen"}));
    QMenu *recent = subMenu(menu.get(), QStringLiteral("Recent files"));
    QVERIFY(recent);
    QCOMPARE(actionTexts(recent).first(), QStringLiteral("first.lumo"));

    QMenu *layouts = subMenu(menu.get(), QStringLiteral("Layout"));
    QVERIFY(layouts);
    const QList<QAction *> choices = layouts->actions();
    // Four layouts for the recording with three streams, the first one being the one in use after
    // loading.
    QCOMPARE(choices.size(), 4);
    QVERIFY(choices.first()->isChecked());
    QStringList names;
    for (QAction *choice : choices) {
        QVERIFY(!choice->text().isEmpty());
        names << choice->text();
    }
    // Every layout has a name of its own.
    names.removeDuplicates();
    QCOMPARE(names.size(), 4);

    // Picking one by name shows it.
    choices.at(2)->trigger();
    QCOMPARE(window->manager()->videoThread()->layoutIndex(), 2);
    // Assigning destroys the old menu with its actions; choices and layouts must not be used after
    // this.
    menu = window->makeContextMenu();
    QVERIFY(subMenu(menu.get(), QStringLiteral("Layout"))->actions().at(2)->isChecked());
}

// Goes over the command table and checks that window, buttons and menu all use the one action per
// command. Keys, texts and tool tips then have one source, and a new table entry is covered
// without a change here.
void TestPlayer::commandsComeFromOneTable()
{
    auto window = openWindow(m_long);
    QTRY_COMPARE(stateOf(*window), 0);
    // The transport buttons do nothing while the recording is still being scanned.
    QTRY_VERIFY(window->loadingThread()->isFinished());
    PlayerCommands *commands = window->commands();
    QList<QKeySequence> liveKeys;
    for (const PlayerCommands::Entry &entry : PlayerCommands::table()) {
        QAction *action = commands->action(entry.id);
        QVERIFY(action);
        QCOMPARE(action->shortcuts(), entry.keys);
        QVERIFY(!action->text().isEmpty());
        QCOMPARE(action->toolTip(), commands->tipText(entry.id));
        // An action's shortcut works only in a widget it has been added to, so one missing here
        // would have dead keys.
        QVERIFY(window->actions().contains(action));
        // A key held by two actions on offer at once would do nothing.
        if (action->isVisible()) {
            for (const QKeySequence &key : entry.keys) {
                QVERIFY2(!liveKeys.contains(key), qPrintable(key.toString()));
                liveKeys << key;
            }
        }
        // A bound button runs the action and speaks its texts.
        if (QAbstractButton *bound = commands->button(entry.id)) {
            QCOMPARE(bound->accessibleDescription(), action->toolTip());
            // Those that leave the playback running (pause last, in table order).
            if (entry.id != PlayerCommands::Play && entry.id != PlayerCommands::Pause &&
                entry.id != PlayerCommands::Snapshot && entry.id != PlayerCommands::Layout)
                continue;
            // One click must trigger the action once. A button connected both to the action and to
            // a slot of its own would act twice.
            QSignalSpy triggered(action, &QAction::triggered);
            bound->click();
            QCOMPARE(triggered.count(), 1);
        }
    }
    // Play and pause share Space; only the one on offer holds it, and its button shows.
    QAction *play = commands->action(PlayerCommands::Play);
    QAction *pause = commands->action(PlayerCommands::Pause);
    // Pause was the last of the four clicked in the loop, so the recording is paused here and Play
    // is the action on offer.
    QTRY_COMPARE(stateOf(*window), 1);
    QVERIFY(play->isVisible() && !pause->isVisible());
    QVERIFY(button(window.get(), "opButton")->isVisible() && !button(window.get(), "pauseButton")->isVisible());
    // Triggering the action instead of clicking the button has to change state and buttons in just
    // the same way.
    play->trigger();
    QTRY_COMPARE(stateOf(*window), 0);
    QVERIFY(!play->isVisible() && pause->isVisible());
    QVERIFY(showsPause(*window));

    // The menu holds the same actions, not copies.
    std::unique_ptr<QMenu> menu = window->makeContextMenu();
    const QList<QAction *> entries = menu->actions();
    for (PlayerCommands::Id id : {PlayerCommands::Open, PlayerCommands::Snapshot, PlayerCommands::FullScreen})
        QVERIFY(entries.contains(commands->action(id)));
}

// The box's text tells the kinds of failure apart coarsely; the reason stands in the details. A
// missing file and a folder share the text and differ in the reason.
void TestPlayer::failureDetailsNameTheFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing.lumo" << "Can't open the file !" << "was not found";
    QTest::newRow("not a recording") << "notes.lumo" << "Error file !" << "is not a recording";
    QTest::newRow("folder") << "folder.lumo" << "Can't open the file !" << "is not a file";
}

void TestPlayer::failureDetailsNameTheFile()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    // The folder may already exist from onlyRegularFilesOpened(); mkpath() succeeds in that case
    // too, so this test can also be run alone.
    QDir().mkpath(m_dir.path() + QStringLiteral("/folder.lumo"));
    DialogAnswerer answerer;
    auto window = openWindow(m_dir.path() + QLatin1Char('/') + file);
    QTRY_COMPARE(answerer.boxTexts, QStringList{text});
    QVERIFY2(answerer.boxDetails.first().contains(file) && answerer.boxDetails.first().contains(reason),
             qPrintable(answerer.boxDetails.first()));
}

// Before the first picture there is nothing to save: the click must not write an empty or black
// file, nor show a popup or a caption for one.
void TestPlayer::snapshotBeforePlayback()
{
    const QString folder = m_dir.path() + QStringLiteral("/earlyshots");
    QVERIFY(QDir().mkpath(folder));
    auto window = openWindow();
    window->settings()->storeImageSettings(folder, 2);
    button(window.get(), "snapshotButton")->click();
    QTest::qWait(100);
    QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
    QVERIFY(window->snapshotPopup()->isHidden());
    QVERIFY(window->snapshotPopup()->caption()->isHidden());
}

// In both rows a converter had claimed the segment. What differs is whether its owner is still
// alive: a segment left by a dead one must not block conversions, while a held one must bring the
// message.
void TestPlayer::converterSegment_data()
{
    QTest::addColumn<bool>("crashed");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("left by a converter that died") << true << QStringList();
    QTest::newRow("held by a running converter")
        << false << QStringList{QStringLiteral("LumoConvert.exe has been called by other application!")};
}

void TestPlayer::converterSegment()
{
    QFETCH(bool, crashed);
    QFETCH(QStringList, boxes);
    const QString key = QStringLiteral("tstPlayerConvert%1%2").arg(QCoreApplication::applicationPid()).arg(crashed);
    InstanceHolder holder(key);
    // Reading this line makes sure that the holder has claimed the segment before it is killed or
    // the window looks at it.
    QCOMPARE(holder.readLine(), QStringLiteral("first"));
    if (crashed)
        holder.killHard();

    DialogAnswerer answerer;
    auto window = openWindow();
    window->manager()->addFile(m_recA);
    dazidaz_player::ConverterGuard guard;
    guard.segmentKey = key;
    // Names that no running process has, so the check for leftover converters finds nothing to end
    // and the result depends on the segment alone.
    guard.converterImage = guard.transcoderImage = QStringLiteral("zd-no-such-converter-%1").arg(crashed);
    window->setConverterGuard(guard);
    // Has to be set before the thread starts: with the flag the load counts as one for a
    // conversion, which is what makes the window check the segment.
    window->loadingThread()->m_bForConvert = true;
    window->loadingThread()->start();
    QTRY_VERIFY(window->loadingThread()->isFinished());
    QTest::qWait(300);
    QCOMPARE(answerer.boxTexts, boxes);
}

// Counts when, how often and on which thread the key is asked for. Showing and playing must not
// ask at all, and the upload page has to appear while the answer is still outstanding.
void TestPlayer::windowNeverWaitsForTheKey()
{
    // A keyring that prompts: the stand-in answers only when this thread lets it, so a window
    // that waited for it would neither show nor get here.
    QSemaphore answer;
    QAtomicInt calls;
    QAtomicInt onThisThread;
    QAtomicInt answered;
    QThread *const gui = QThread::currentThread();
    IfUploadManager::setKeySource([&] {
        // Runs on whichever thread asks for the key, so the counters are atomic and no test macro
        // is used in here; the results are compared in the test's own thread.
        calls.ref();
        if (QThread::currentThread() == gui)
            onThisThread.ref();
        // Blocks until the test releases the semaphore. The limit of 30 s lets the asking thread
        // end even if the test fails before it gets to the release.
        answered.storeRelease(answer.tryAcquire(1, 30000) ? 1 : 0);
        return QByteArray(32, 'k');
    });
    // The key source refers to local variables and is kept beyond this function unless it is taken
    // out. The guard does that on every way out, and being declared after the variables it runs
    // before they are gone.
    struct Reset { ~Reset() { IfUploadManager::setKeySource({}); } } reset;

    auto window = openWindow(m_recA);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_COMPARE(window->manager()->state(), 0); // playing
    QTest::qWait(300);
    // The wait before this gives a request made on another thread time to show up in the count.
    QCOMPARE(calls.loadAcquire(), 0); // nothing needed the accounts yet

    // The settings window's upload page needs them: asked on another thread, and the page
    // is there while the keyring has not answered.
    window->settings()->refresh();
    window->settings()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window->settings()));
    // One request, although the page was both refreshed and shown. The semaphore has not been
    // released yet, so the page came up without the answer.
    QTRY_COMPARE(calls.loadAcquire(), 1);
    QCOMPARE(onThisThread.loadAcquire(), 0);
    answer.release();
    // Waits for the key source to get past the semaphore before the test winds down, since it uses
    // the variables above.
    QTRY_COMPARE(answered.loadAcquire(), 1);
    window->settings()->hide();
}

void TestPlayer::linkFromTheWizardAndEscape()
{
    // A new user: no account linked in this data folder.
    auto window = openWindow();
    ConvertAndUpload *wizard = window->convertAndUpload();
    wizard->refreshServices();
    wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    // The button's name ends in the number of its service, so it is put together from the
    // enumeration value instead of written out.
    auto *link = wizard->convertPage()->findChild<QPushButton *>(QStringLiteral("btnLink%1").arg(int(UploadIntf::DROPBOX)));
    QVERIFY(link);
    QVERIFY(link->isVisible());
    link->click();
    Settings *settings = window->settings();
    // The link button has to lead to the player's own settings window, opened on the page for
    // uploads rather than on its first one.
    QTRY_VERIFY(settings->isVisible());
    QCOMPARE(settings->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName(),
             QStringLiteral("pageUpload"));

    settings->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
    QTRY_VERIFY(!settings->isVisible());

    // Escape closes each window as its Cancel does.
    wizard->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(wizard));
    QTest::keyClick(wizard, Qt::Key_Escape);
    QTRY_VERIFY(!wizard->isVisible());
    button(window.get(), "settingsButton")->click();
    QTRY_VERIFY(settings->isVisible());
    settings->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(settings));
    QTest::keyClick(settings, Qt::Key_Escape);
    QTRY_VERIFY(!settings->isVisible());
    // Escape closes the window it was sent to and must not reach the player behind it.
    QVERIFY(window->isVisible());
}

void TestPlayer::seekBarTimeUnderTheMouse_data()
{
    QTest::addColumn<uint>("total");
    QTest::addColumn<double>("at");
    QTest::addColumn<QString>("time");
    QTest::newRow("start") << 600u << 0.0 << "0:00:00";
    QTest::newRow("half of ten minutes") << 600u << 0.5 << "0:05:00";
    QTest::newRow("end of two hours") << 7200u << 1.0 << "2:00:00";
    // With no total there is no time to show, and an empty text keeps the tool tip away; 0:00:00
    // would look like a real position.
    QTest::newRow("no length yet") << 0u << 0.5 << "";
}

void TestPlayer::seekBarTimeUnderTheMouse()
{
    QFETCH(uint, total);
    QFETCH(double, at);
    QFETCH(QString, time);
    SeekBar bar;
    // At 401 pixels the positions run from 0 to 400, so the shares meet whole pixels: half is x
    // 200, and 200 / 400 of 600 s is 300 s, shown as 0:05:00.
    bar.resize(401, 8);
    bar.setTotalSeconds(total);
    const int x = int(at * (bar.width() - 1));
    QCOMPARE(bar.timeAt(x), time);
    // Moving over the bar without a button puts the time in its tool tip.
    QMouseEvent move(QEvent::MouseMove, QPointF(x, 4), bar.mapToGlobal(QPointF(x, 4)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &move);
    QCOMPARE(bar.toolTip(), time);
    // A move without a pressed button shows the time but must not begin a drag, which would move
    // the playback.
    QVERIFY(!bar.isDragging());
}

// The ellipsis takes the place of the middle, so the beginning and the suffix both stay readable.
// The result has to fit the label's width in the label's own font.
void TestPlayer::longNameShortenedInTheMiddle()
{
    auto window = openWindow();
    const QString name = QStringLiteral("Quarterly review of the northern region sales team, second half, full recording.lumo");
    QVERIFY(QMetaObject::invokeMethod(window.get(), "SetTimeLabel", Qt::DirectConnection, Q_ARG(QString, name),
                                      Q_ARG(quint32, 1), Q_ARG(quint32, 60)));
    QLabel *shown = label(window.get(), "textLabel");
    QVERIFY(shown->text() != name);
    QVERIFY(shown->text().contains(QChar(0x2026)));
    QVERIFY(shown->text().startsWith(name.left(4)));
    QVERIFY(shown->text().endsWith(QStringLiteral(".lumo")));
    QVERIFY(shown->fontMetrics().horizontalAdvance(shown->text()) <= shown->width());
    // A short name is shown whole.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "SetTimeLabel", Qt::DirectConnection,
                                      Q_ARG(QString, QStringLiteral("a.lumo")), Q_ARG(quint32, 1), Q_ARG(quint32, 60)));
    QCOMPARE(shown->text(), QStringLiteral("a.lumo"));
}

// The hint belongs to a window without a recording and goes away as soon as one is opened.
void TestPlayer::emptyWindowSaysWhatToDo()
{
    auto window = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *hint = window->findChild<QLabel *>(QStringLiteral("emptyHint"));
    QVERIFY(hint);
    QVERIFY(hint->isVisible());
    QVERIFY2(hint->text().startsWith(QStringLiteral("Open a recording (Ctrl+O)")), qPrintable(hint->text()));
    window->openRecording(m_short);
    QTRY_VERIFY(!hint->isVisible());
    // Destroyed before the next window is made, as a start of the program follows the end of the
    // one before.
    window.reset();
    // The next start lists what was opened.
    window = openWindow();
    // Looked up again, because the earlier pointer belonged to the window that was destroyed.
    hint = window->findChild<QLabel *>(QStringLiteral("emptyHint"));
    // The line break before the name shows that the recording stands on a line of its own below
    // the instructions.
    QVERIFY2(hint->text().contains(QStringLiteral("\nshort.lumo")), qPrintable(hint->text()));
}

// Needs the generated code included below, since the test class is declared in this source file
// and not in a header.
QTEST_MAIN(TestPlayer)
#include "tst_player.moc"
