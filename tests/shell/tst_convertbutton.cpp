// SPDX-License-Identifier: GPL-3.0-or-later
// The convert and settings buttons of the main window: the question while playing, the
// checks before a conversion (file gone, external converter busy, leftover converters) and
// the hand-over poll while the question is open.
#include "CLoadingThread.h"
#include "CManager.h"
#include "ConvertAndUpload.h"
#include "DialogAnswerer.h"
#include "Globals.h"
#include "LumoConvert.h"
#include "HandOver.h"
#include "LumoFixtures.h"
#include "MessageBoxAnswerer.h"
#include "Settings.h"
#include "SingleInstance.h"
#include "dazidaz_player.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Searches the whole widget tree below window for a push button with this object name and gives
// null when there is none. The tests click the result without checking it, so the names used here
// must match the object names in the form.
QPushButton *button(QWidget *window, const char *name)
{
    return window->findChild<QPushButton *>(QLatin1String(name));
}

// A process under a name of this run, standing in for a converter left running.
struct Probe
{
    // Runs a copy of sleep under the path program, so that a process search by image name finds
    // it. QFile::copy does not overwrite: two tests use the same "cv" path, and the later one runs
    // the copy already there.
    explicit Probe(const QString &program)
    {
        QFile::copy(QStringLiteral("/bin/sleep"), program);
        // Ten minutes is longer than any wait in these tests, so a probe that ends early was ended
        // by the player. The wait afterwards lets the tests read the process state at once.
        process.start(program, {QStringLiteral("600")});
        process.waitForStarted(5000);
    }
    ~Probe()
    {
        // The wait after kill() collects the child before the member is destroyed. For a probe the
        // player has already ended, neither call has anything left to do.
        process.kill();
        process.waitForFinished(5000);
    }
    QProcess process;
};

}  // namespace

// The tests share the recordings and the guard names made in initTestCase(), which Qt Test runs
// first. Every test opens its own window through one of the three helpers: empty, playing or
// loaded but stopped.
class TestConvertButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void settingsButtonShowsStoredValues();
    void convertWithoutFileOpensWizard();
    void convertWhilePlaying_data();
    void convertWhilePlaying();
    void convertFileGone();
    void convertWhileConverterBusy();
    void convertEndsLeftoverConverters();
    void handOverDroppedWhileAsking();

private:
    std::unique_ptr<dazidaz_player> openWindow(const QString &file = QString());
    // Playing the file, its loading thread done; null if it does not get there.
    std::unique_ptr<dazidaz_player> openPlaying(const QString &file);
    // Loaded but not played; null if the scan does not end.
    std::unique_ptr<dazidaz_player> openLoaded(const QString &file);
    // Appends the process id, so that two runs at the same time do not meet: "cv" in process 4711
    // becomes "zdcv4711".
    QString unique(const char *what) const
    {
        return QStringLiteral("zd%1%2").arg(QLatin1String(what)).arg(QCoreApplication::applicationPid());
    }

    QTemporaryDir m_dir;
    // m_rec lasts 30 s and is the one that must still be playing after the waits; m_other lasts 2
    // s and is loaded, copied or handed over.
    QString m_rec, m_other;
    dazidaz_player::ConverterGuard m_guard;
};

void TestConvertButton::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Redirected before the first window is made, so that what is looked up under the home folder
    // stays in the temporary one.
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    gExePath = m_dir.path();
    gDataPath = m_dir.path() + QStringLiteral("/data");
    QDir::setCurrent(QStringLiteral(ZD_APP_DIR));
    QVERIFY(LumoFixtures::make({"--duration", "30", "--local", "h264:160x120@10", "--audio"}, &m_rec,
                               QStringLiteral("talk.lumo")));
    QVERIFY(LumoFixtures::make({"--duration", "2", "--local", "h264:160x120@10", "--audio"}, &m_other,
                               QStringLiteral("other.lumo")));
    // Names of this run only: parallel tests and real converters are never touched.
    m_guard.segmentKey = unique("seg");
    // The image name carries ".exe" while the probes run from files without it, "zdcv4711.exe"
    // against "zdcv4711". convertEndsLeftoverConverters expects the probe to be ended all the
    // same, so the match must not depend on the suffix.
    m_guard.converterImage = unique("cv") + QStringLiteral(".exe");
    m_guard.transcoderImage = unique("tc");
}

// The first argument takes the place of the program name; with an empty file it is the only one
// and the window starts without a recording. The guard is set before the window shows, so no click
// can run with other converter names.
std::unique_ptr<dazidaz_player> TestConvertButton::openWindow(const QString &file)
{
    QStringList arguments{QStringLiteral("zidadarero")};
    if (!file.isEmpty())
        arguments << file;
    auto window = std::make_unique<dazidaz_player>(arguments);
    window->setConverterGuard(m_guard);
    window->show();
    return window;
}

std::unique_ptr<dazidaz_player> TestConvertButton::openPlaying(const QString &file)
{
    // The button ignores clicks while the loading thread runs, which on a busy machine may
    // outlast the start of playback.
    auto window = openWindow(file);
    // State 0 is playing, 1 paused and 2 stopped throughout these tests. qWaitFor() keeps the
    // event loop going, which the window needs to get from loading to playing; on a timeout the
    // window is destroyed on return.
    if (!QTest::qWaitFor([&] { return window->manager()->state() == 0 && window->loadingThread()->isFinished(); }, 10000))
        return nullptr;
    return window;
}

// Opens the window without a file and then starts the loading thread by hand, which leaves the
// player stopped, unlike a file given as argument. The file has to be added before the thread
// starts, since the thread works on what the manager holds.
std::unique_ptr<dazidaz_player> TestConvertButton::openLoaded(const QString &file)
{
    auto window = openWindow();
    window->manager()->addFile(file);
    window->loadingThread()->start();
    if (!QTest::qWaitFor([&] { return window->loadingThread()->isFinished(); }, 10000))
        return nullptr;
    return window;
}

void TestConvertButton::settingsButtonShowsStoredValues()
{
    auto window = openWindow();
    window->settings()->storeImageSettings(m_dir.path(), 2);
    auto *path = window->settings()->findChild<QLineEdit *>(QStringLiteral("lineEditPath"));
    // Typed over but not stored: the comparison at the end can hold only if the button's click
    // fills the field from the stored values again.
    path->setText(QStringLiteral("/edited/but/not/stored"));
    button(window.get(), "settingsButton")->click();
    QVERIFY(window->settings()->isVisible());
    QVERIFY(window->settings()->isWindow());
    QCOMPARE(path->text(), m_dir.path());
}

void TestConvertButton::convertWithoutFileOpensWizard()
{
    auto window = openWindow();
    // A modal box would keep click() in its own event loop, where the answerer's timer closes and
    // records it. Empty lists after the click therefore mean that no box came up.
    DialogAnswerer answerer;
    button(window.get(), "convertButton")->click();
    QVERIFY(window->convertAndUpload()->isVisible());
    QVERIFY(window->convertAndUpload()->convertPage()->sourcePath().isEmpty());
    QVERIFY(answerer.boxTexts.isEmpty());
}

void TestConvertButton::convertWhilePlaying_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No: playback goes on") << false;
    QTest::newRow("Yes: playback stops") << true;
}

// Both answers start from the same playing window. No must leave playback and the wizard alone;
// Yes must stop playback first and open the wizard afterwards, with the recording already filled
// in.
void TestConvertButton::convertWhilePlaying()
{
    QFETCH(bool, yes);
    auto window = openPlaying(m_rec);
    QVERIFY(window);
    MessageBoxAnswerer answerer(yes ? QMessageBox::Yes : QMessageBox::No);
    button(window.get(), "convertButton")->click();
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Zidadarero is playing!")});
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("Please stop playing first")});
    QCOMPARE(answerer.buttons.value(0), QMessageBox::Yes | QMessageBox::No);
    if (!yes) {
        // With the flag left set, a later poll would open the wizard although the answer was No.
        // The wait gives such a poll time to show itself.
        QVERIFY(!window->loadingThread()->m_bForConvert);
        QTest::qWait(300);
        QCOMPARE(int(window->manager()->state()), 0);
        QVERIFY(!window->convertAndUpload()->isVisible());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(int(window->manager()->state()), 2, 30000);
    // Scanned already: only the conversion flag is set, and the next poll opens the wizard.
    QVERIFY(!window->loadingThread()->isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(window->convertAndUpload()->isVisible(), 30000);
    QCOMPARE(window->convertAndUpload()->convertPage()->sourcePath(), m_rec);
    // The flag is used up when the wizard opens; were it still set, the wizard would be opened
    // again. The count of texts below shows that the question came once.
    QVERIFY(!window->loadingThread()->m_bForConvert);
    QCOMPARE(answerer.texts.size(), 1);
}

// Works on a copy, since the file is deleted between loading and the click. The window still holds
// its name then, so the click itself has to notice that the file is gone.
void TestConvertButton::convertFileGone()
{
    const QString copy = m_dir.path() + QStringLiteral("/gone.lumo");
    QVERIFY(QFile::copy(m_other, copy));
    auto window = openLoaded(copy);
    QVERIFY(window);
    QCOMPARE(window->m_strFileName, copy);
    QVERIFY(QFile::remove(copy));

    DialogAnswerer answerer;
    button(window.get(), "convertButton")->click();
    QCOMPARE(answerer.boxTitles, QStringList{QStringLiteral("Warning")});
    QCOMPARE(answerer.boxTexts, QStringList{QStringLiteral("Can't open the file !")});
    QVERIFY(!window->loadingThread()->m_bForConvert);
}

void TestConvertButton::convertWhileConverterBusy()
{
    Probe converter(m_dir.path() + QLatin1Char('/') + unique("cv"));
    QCOMPARE(converter.process.state(), QProcess::Running);
    // The segment under the guard's key tells a busy converter from a leftover one: here it exists
    // and the probe must survive, while convertEndsLeftoverConverters has the same probe without
    // the segment and expects it to end. Nothing is written to the byte; its existence is enough.
    QSharedMemory held(SingleInstance::userScopedKey(m_guard.segmentKey));
    QVERIFY(held.create(1));

    auto window = openLoaded(m_other);
    QVERIFY(window);
    DialogAnswerer answerer;
    button(window.get(), "convertButton")->click();
    QCOMPARE(answerer.boxTitles, QStringList{QStringLiteral("Warning")});
    QCOMPARE(answerer.boxTexts, QStringList{QStringLiteral("LumoConvert.exe has been called by other application!")});
    QVERIFY(!window->loadingThread()->m_bForConvert);
    // False means the process was still running after 300 ms, enough for a termination sent during
    // the click to take effect.
    QVERIFY(!converter.process.waitForFinished(300));
    QCOMPARE(converter.process.state(), QProcess::Running);
    QVERIFY(!window->convertAndUpload()->isVisible());
}

void TestConvertButton::convertEndsLeftoverConverters()
{
    Probe converter(m_dir.path() + QLatin1Char('/') + unique("cv"));
    Probe transcoder(m_dir.path() + QLatin1Char('/') + unique("tc"));
    // Its name matches neither guard name, so it has to outlive the other two.
    Probe bystander(m_dir.path() + QLatin1Char('/') + unique("by"));
    QCOMPARE(converter.process.state(), QProcess::Running);
    QCOMPARE(transcoder.process.state(), QProcess::Running);

    auto window = openLoaded(m_other);
    QVERIFY(window);
    DialogAnswerer answerer;
    button(window.get(), "convertButton")->click();
    QVERIFY(answerer.boxTexts.isEmpty());
    // Ended before the wizard opens for the recording.
    QVERIFY(!window->convertAndUpload()->isVisible());
    QVERIFY(converter.process.waitForFinished(10000));
    QVERIFY(transcoder.process.waitForFinished(10000));
    QTRY_VERIFY_WITH_TIMEOUT(window->convertAndUpload()->isVisible(), 30000);
    QCOMPARE(window->convertAndUpload()->convertPage()->sourcePath(), m_other);
    // On Unix a process ended by a signal reports CrashExit, while a sleep that ran out would
    // report NormalExit.
    QCOMPARE(converter.process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(bystander.process.state(), QProcess::Running);
    // The segment was held only during the press.
    QSharedMemory free(SingleInstance::userScopedKey(m_guard.segmentKey));
    // create() fails while a segment with this key exists, so its success shows that the window
    // has let go of it.
    QVERIFY(free.create(1));
}

void TestConvertButton::handOverDroppedWhileAsking()
{
    // Declared before the window and so destroyed after it: the window is given a pointer to the
    // segment and must not outlive it.
    SingleInstance segment(unique("ho"), kHandOverSize);
    QCOMPARE(segment.settle(), SingleInstance::FirstInstance);
    auto window = openPlaying(m_rec);
    QVERIFY(window);
    window->setHandOverSegment(&segment);

    // With the question open: hand a file over, and answer No once a poll has taken it.
    QSharedMemory peek(segment.segmentKey());
    QVERIFY(peek.attach(QSharedMemory::ReadOnly));
    bool handedOver = false;
    bool taken = false;
    QTimer answer;
    // click() below does not return while the question is open, so the work is done by this timer
    // inside the question's event loop. The first ticks hand the file over, repeating until that
    // succeeds; later ticks look whether the window's poll has emptied the segment.
    connect(&answer, &QTimer::timeout, this, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box || !box->isVisible())
                continue;
            if (!handedOver) {
                handedOver = handOverPath(segment, m_other);
                continue;
            }
            peek.lock();
            // Taken means that the bytes at offsets 0 and 3 are both zero. The lock keeps the
            // check from seeing a half-written block.
            taken = *static_cast<const char *>(peek.constData()) == 0
                    && *(static_cast<const char *>(peek.constData()) + 3) == 0;
            peek.unlock();
            // No is pressed only after the poll took the path, so the path was dropped while the
            // question was open and not after it.
            if (taken)
                box->button(QMessageBox::No)->click();
        }
    });
    answer.start(20);
    button(window.get(), "convertButton")->click();
    QVERIFY(handedOver);
    QVERIFY(taken);
    // Dropped: the recording goes on playing and the other one never loads.
    QTest::qWait(500);
    QCOMPARE(int(window->manager()->state()), 0);
    QCOMPARE(window->m_strFileName, m_rec);
    // Nothing may be left in the segment, or a later poll would load the other recording after
    // all.
    QVERIFY(takeHandedOverPath(segment).isEmpty());
}

// The class is declared in this source file, so the code moc generates for it has to be included
// at the end.
QTEST_MAIN(TestConvertButton)
#include "tst_convertbutton.moc"
