// SPDX-License-Identifier: GPL-3.0-or-later
// Reviewing a meeting in the player window, with the real manager and threads: playback
// speed (how long a recording lasts, the clock through pauses and skips, the label), the
// place kept between starts, and the marks of content and cameras on the bar and in the menu.
#include "CManager.h"
#include "DialogAnswerer.h"
#include "Globals.h"
#include "LumoFixtures.h"
#include "PlayerWindow.h"
#include "PlaybackSpeed.h"
#include "PlayerCommands.h"
#include "PlayerPreferences.h"
#include "RecordingMarks.h"
#include "ResumeStore.h"
#include "SeekBar.h"
#include "CLoadingThread.h"
#include "PlayThread.h"
#include "dazidaz_player.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestReview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void speedSetsHowLongPlaybackLasts_data();
    void speedSetsHowLongPlaybackLasts();
    void clockFollowsSpeedThroughChangesPauseAndSkip();
    void speedKeysMenuAndMemory();
    void resumeAfterRestart();
    void resumeEndRuleAndLimit();
    void marksOnBarMenuAndKeys();
    void pictureSteps();

private:
    // Plays for about ms of wall time and returns how fast the clock ran, in percent of the
    // wall time that really passed (a loaded machine may wake the test late).
    static int clockRate(CManager *manager, int ms);
    // Plays for about ms of wall time and returns how far the clock moved; wallMs, when
    // given, receives the wall time that passed.
    static quint32 clockAdvance(CManager *manager, int ms, qint64 *wallMs = nullptr);

    QTemporaryDir m_dir;
    QString m_meeting, m_long;
};

void TestReview::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    gExePath = m_dir.path();
    QDir::setCurrent(QStringLiteral(ZD_APP_DIR));
    // Content shared from 5 s to 12 s, the far camera joining at 3 s.
    QVERIFY(LumoFixtures::make({"--duration", "16", "--header-period", "1000", "--audio", "--local",
                                "h264:160x120@10", "--remote", "h263:176x144@10", "--change", "remote@0=none",
                                "--change", "remote@3=h263:176x144@10", "--change", "content@5=h264:320x180@5",
                                "--change", "content@12=none"},
                               &m_meeting, QStringLiteral("meeting.lumo")));
    QVERIFY(LumoFixtures::make({"--duration", "400", "--local", "h264:160x120@2", "--header-period", "2000"},
                               &m_long, QStringLiteral("long.lumo")));
}

void TestReview::init()
{
    // Every case starts with nothing remembered.
    gDataPath = m_dir.path() + QStringLiteral("/data-") + QString::fromLatin1(QTest::currentTestFunction()) +
                QString::fromLatin1(QTest::currentDataTag());
    QDir().mkpath(gDataPath);
}

int TestReview::clockRate(CManager *manager, int ms)
{
    qint64 wallMs = 0;
    const quint32 moved = clockAdvance(manager, ms, &wallMs);
    return int(qint64(moved) * 100 / qMax<qint64>(1, wallMs));
}

quint32 TestReview::clockAdvance(CManager *manager, int ms, qint64 *wallMs)
{
    QElapsedTimer wall;
    wall.start();
    const quint32 before = manager->currentTime();
    QTest::qWait(ms);
    const quint32 moved = manager->currentTime() - before;
    if (wallMs)
        *wallMs = wall.elapsed();
    return moved;
}

void TestReview::speedSetsHowLongPlaybackLasts_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("expectedMs");
    QTest::addColumn<int>("toleranceMs");
    QTest::newRow("2.0") << 200 << 20 << 10000 << 500;
    QTest::newRow("0.5") << 50 << 20 << 40000 << 1000;
}

void TestReview::speedSetsHowLongPlaybackLasts()
{
    QFETCH(int, percent);
    QFETCH(int, seconds);
    QFETCH(int, expectedMs);
    QFETCH(int, toleranceMs);
    QString path;
    QVERIFY(LumoFixtures::make({"--duration", QString::number(seconds), "--local", "h264:160x120@10", "--audio"},
                               &path));
    DialogAnswerer answerer;
    auto window = openWindow();
    window->speed()->set(percent);
    QElapsedTimer timer;
    window->openRecording(path);
    timer.start();
    QTRY_COMPARE_WITH_TIMEOUT(stateOf(*window), 0, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(stateOf(*window), 2, expectedMs + 10000);
    const qint64 took = timer.elapsed();
    QVERIFY2(qAbs(took - expectedMs) <= toleranceMs, qPrintable(QString::number(took)));
    // Ended as a recording ends, with no error.
    QVERIFY(answerer.boxTexts.isEmpty());
}

void TestReview::clockFollowsSpeedThroughChangesPauseAndSkip()
{
    DialogAnswerer answerer;
    auto window = openWindow(m_long);
    CManager *manager = window->manager();
    QTRY_COMPARE(stateOf(*window), 0);
    QTRY_VERIFY(window->loadingThread()->isFinished());
    QTRY_VERIFY(manager->currentTime() > 200);
    // The change keeps the time reached: no jump either way. A forward step is bounded by the
    // wall time the change really took, at the new speed.
    QElapsedTimer changing;
    changing.start();
    const quint32 atChange = manager->currentTime();
    window->speed()->set(150);
    const qint64 afterChange = manager->currentTime();
    const qint64 changeMs = changing.elapsed();
    QVERIFY2(afterChange + 5 >= atChange && afterChange <= atChange + 20 + changeMs * 3 / 2,
             qPrintable(QStringLiteral("%1 -> %2 in %3 ms").arg(atChange).arg(afterChange).arg(changeMs)));
    int rate = clockRate(manager, 2000);
    QVERIFY2(rate >= 135 && rate <= 165, qPrintable(QString::number(rate)));

    // Paused, the clock stands; resumed, it runs at the speed again.
    window->commands()->action(PlayerCommands::Pause)->trigger();
    QCOMPARE(stateOf(*window), 1);
    QCOMPARE(clockAdvance(manager, 600), 0u);
    window->commands()->action(PlayerCommands::Play)->trigger();
    QCOMPARE(stateOf(*window), 0);
    rate = clockRate(manager, 2000);
    QVERIFY2(rate >= 135 && rate <= 165, qPrintable(QString::number(rate)));

    // A five-minute skip lands on the mark and runs on at the speed.
    QVERIFY(manager->skipForward());
    QTRY_VERIFY_WITH_TIMEOUT(!manager->isJumping() && manager->currentTime() >= 300000, 10000);
    rate = clockRate(manager, 2000);
    QVERIFY2(rate >= 135 && rate <= 165, qPrintable(QString::number(rate)));

    // The speed shows beside the time, which is the time the clock has reached.
    auto *label = window->findChild<QLabel *>(QStringLiteral("timeLabel"));
    auto *speed = window->findChild<QLabel *>(QStringLiteral("speedLabel"));
    QCOMPARE(speed->text(), PlaybackSpeed::label(150));
    QVERIFY(speed->isVisible() && !speed->text().isEmpty());
    QTRY_VERIFY(label->text().startsWith(QStringLiteral("0:05:0")));
    window->speed()->normal();
    QCOMPARE(speed->text(), QString());
    QVERIFY(answerer.boxTexts.isEmpty());
}

void TestReview::speedKeysMenuAndMemory()
{
    {
        DialogAnswerer answerer;
        auto window = openWindow(m_long);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTRY_COMPARE(stateOf(*window), 0);
        QCOMPARE(window->speed()->percent(), 100);
        QTest::keyClick(window.get(), Qt::Key_BracketRight);
        QCOMPARE(window->manager()->speed(), 125);
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(window.get(), Qt::Key_BracketRight);
        QCOMPARE(window->manager()->speed(), 200);  // the top step holds
        QTest::keyClick(window.get(), Qt::Key_Backspace);
        QCOMPARE(window->manager()->speed(), 100);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(window.get(), Qt::Key_BracketLeft);
        QCOMPARE(window->manager()->speed(), 50);

        // The menu lists the seven speeds, the current one checked; a choice applies.
        std::unique_ptr<QMenu> menu = window->makeContextMenu();
        QMenu *speeds = subMenu(menu.get(), QStringLiteral("Speed"));
        QVERIFY(speeds);
        QCOMPARE(speeds->actions().size(), 7);
        QVERIFY(speeds->actions().first()->isChecked());
        speeds->actions().at(4)->trigger();
        QCOMPARE(window->manager()->speed(), 150);
        QVERIFY(answerer.boxTexts.isEmpty());
    }
    // Remembered between starts.
    auto again = openWindow();
    QCOMPARE(again->speed()->percent(), 150);
    QCOMPARE(again->manager()->speed(), 150);
    QCOMPARE(PlayerPreferences().speed(), 150);
}

void TestReview::resumeAfterRestart()
{
    DialogAnswerer answerer;
    {
        auto window = openWindow(m_long);
        QTRY_COMPARE(stateOf(*window), 0);
        QTRY_VERIFY(window->loadingThread()->isFinished());
        QVERIFY(window->resumeNotice()->isHidden());
        window->seekToFraction(123000.0 / window->manager()->duration(), true);
        QTRY_VERIFY_WITH_TIMEOUT(!window->seekPending() && !window->manager()->isJumping(), 10000);
        QTRY_VERIFY(window->manager()->currentTime() >= 123000);
        // The program ends with the window.
    }
    auto window = openWindow(m_long);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTRY_COMPARE(stateOf(*window), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!window->seekPending() && !window->manager()->isJumping(), 10000);
    QTRY_VERIFY(window->manager()->currentTime() >= 122000);
    QVERIFY(window->manager()->currentTime() < 130000);
    QVERIFY(window->resumeNotice()->isVisible());
    QVERIFY2(window->resumeNotice()->text() == QStringLiteral("Resumed at 0:02:03 (Home: from the start)"),
             qPrintable(window->resumeNotice()->text()));

    // Home: from the start, and the notice goes (the seek keys wait for the scan).
    QTRY_VERIFY(window->loadingThread()->isFinished());
    QTest::keyClick(window.get(), Qt::Key_Home);
    QTRY_VERIFY_WITH_TIMEOUT(!window->seekPending() && !window->manager()->isJumping(), 10000);
    QTRY_VERIFY(window->manager()->currentTime() < 3000);
    QVERIFY(window->resumeNotice()->isHidden());

    // Stopped near the start: the next start is from the beginning too.
    window->commands()->action(PlayerCommands::Stop)->trigger();
    QTRY_COMPARE(stateOf(*window), 2);
    QCOMPARE(ResumeStore().position(m_long), 0u);
    QVERIFY(answerer.boxTexts.isEmpty());
}

void TestReview::resumeEndRuleAndLimit()
{
    const QString file = gDataPath + QStringLiteral("/store.json");
    QString recording;
    QVERIFY(LumoFixtures::make({"--duration", "30", "--local", "h264:160x120@1", "--header-period", "0"}, &recording));
    {
        ResumeStore store(file);
        store.remember(recording, 12000, 30000);
        QCOMPARE(store.position(recording), 12000u);
        // Watched to within 10 s of the end: from the beginning next time.
        store.remember(recording, 20001, 30000);
        QCOMPARE(store.position(recording), 0u);
        store.remember(recording, 19000, 30000);
        QCOMPARE(store.position(recording), 19000u);
    }
    // The same name with other contents (another start time) starts afresh.
    QString other;
    QVERIFY(LumoFixtures::make({"--duration", "30", "--local", "h264:160x120@1", "--header-period", "0", "--start",
                                "1700009999"},
                               &other));
    QVERIFY(QFile::remove(recording));
    QVERIFY(QFile::copy(other, recording));
    QCOMPARE(ResumeStore(file).position(recording), 0u);

    // At most 200 entries: the oldest go.
    QStringList copies;
    for (int i = 0; i <= ResumeStore::kMaxEntries; ++i) {
        copies << gDataPath + QStringLiteral("/copy%1.lumo").arg(i);
        QVERIFY(QFile::copy(other, copies.last()));
    }
    {
        ResumeStore store(file);
        for (int i = 0; i < copies.size(); ++i)
            store.remember(copies.at(i), quint32(2000 + i), 30000);
        QCOMPARE(store.size(), ResumeStore::kMaxEntries);
    }
    const ResumeStore reloaded(file);
    QCOMPARE(reloaded.size(), ResumeStore::kMaxEntries);
    QCOMPARE(reloaded.position(copies.first()), 0u);
    QCOMPARE(reloaded.position(copies.at(1)), 2001u);
    QCOMPARE(reloaded.position(copies.last()), quint32(2000 + ResumeStore::kMaxEntries));
}

void TestReview::marksOnBarMenuAndKeys()
{
    DialogAnswerer answerer;
    auto window = openWindow(m_meeting);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTRY_COMPARE(stateOf(*window), 0);
    QTRY_VERIFY(window->loadingThread()->isFinished());
    QVERIFY(window->marks()->waitReady(10000));
    const QList<RecordingMarks::Mark> marks = window->marks()->marks();
    QCOMPARE(marks.size(), 3);
    const quint32 times[] = {3000, 5000, 12000};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(marks.at(i).timeMs, times[i]);

    // On the bar, content ticks apart from camera ones.
    auto *bar = window->findChild<SeekBar *>(QStringLiteral("progressBar"));
    QTRY_COMPARE(bar->ticks().size(), 3);
    const quint32 length = window->manager()->duration();
    for (int i = 0; i < 3; ++i) {
        QVERIFY(qAbs(bar->ticks().at(i).fraction - double(times[i]) / length) < 1e-6);
        QCOMPARE(bar->ticks().at(i).content, i > 0);
    }
    QVERIFY(SeekBar::tickColour(true) != SeekBar::tickColour(false));
    const QImage drawn = bar->grab().toImage();
    QCOMPARE(drawn.pixelColor(bar->xAt(bar->ticks().at(1).fraction), drawn.height() / 2), SeekBar::tickColour(true));

    // In the menu, in time order.
    std::unique_ptr<QMenu> menu = window->makeContextMenu();
    QMenu *list = subMenu(menu.get(), QStringLiteral("Marks"));
    QVERIFY(list);
    QCOMPARE(actionTexts(list), (QStringList{"Far camera at 0:00:03", "Content shared at 0:00:05",
                                             "Content stopped at 0:00:12"}));

    // N and P go from mark to mark; the menu entry goes to its own.
    CManager *manager = window->manager();
    const auto landsNear = [&](quint32 target) {
        return QTest::qWaitFor([&] { return !window->seekPending() && !manager->isJumping(); }, 10000) &&
               qAbs(qint64(manager->currentTime()) - qint64(target)) <= 1000;
    };
    QTest::keyClick(window.get(), Qt::Key_Home);
    QVERIFY(landsNear(0));
    QTest::keyClick(window.get(), Qt::Key_N);
    QVERIFY2(landsNear(3000), qPrintable(QString::number(manager->currentTime())));
    QTest::keyClick(window.get(), Qt::Key_N);
    QVERIFY2(landsNear(5000), qPrintable(QString::number(manager->currentTime())));
    QTest::keyClick(window.get(), Qt::Key_P);
    QVERIFY2(landsNear(3000), qPrintable(QString::number(manager->currentTime())));
    list->actions().at(2)->trigger();
    QVERIFY2(landsNear(12000), qPrintable(QString::number(manager->currentTime())));
    QVERIFY(answerer.boxTexts.isEmpty());
}

void TestReview::pictureSteps()
{
    QString path;
    // One camera at 10 pictures a second, each picture different (a moving bar).
    QVERIFY(LumoFixtures::make({"--duration", "12", "--local", "h264:320x240@10:pattern", "--header-period", "2000"},
                               &path));
    DialogAnswerer answerer;
    auto window = openWindow(path);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    CManager *manager = window->manager();
    QWidget *screen = window->findChild<QWidget *>(QStringLiteral("imgWidget"));
    auto *label = window->findChild<QLabel *>(QStringLiteral("timeLabel"));
    QTRY_COMPARE(stateOf(*window), 0);
    QTRY_VERIFY(window->loadingThread()->isFinished());
    // While playing a step does nothing.
    QVERIFY(!manager->stepPicture(true));
    QTRY_VERIFY_WITH_TIMEOUT(manager->currentTime() > 3700, 10000);
    window->commands()->action(PlayerCommands::Pause)->trigger();
    QCOMPARE(stateOf(*window), 1);
    QTest::qWait(300);
    const quint32 shown = manager->readThread().shownPictureTime();
    QVERIFY(shown > 0);
    const QImage before = screen->grab().toImage();

    const auto labelShows = [&](quint32 ms) {
        return label->text() ==
               dazidaz_player::timeText(PlayThread::seconds(ms), PlayThread::seconds(manager->duration()));
    };
    // Forward: the next picture, the time one picture on, the label with it.
    QTest::keyClick(window.get(), Qt::Key_Period);
    QTRY_COMPARE(manager->readThread().shownPictureTime(), shown + 100);
    QTRY_COMPARE(manager->currentTime(), shown + 100);
    QTRY_VERIFY(screen->grab().toImage() != before);
    QTRY_VERIFY(labelShows(shown + 100));
    QTest::keyClick(window.get(), Qt::Key_Period);
    QTRY_COMPARE(manager->readThread().shownPictureTime(), shown + 200);

    // Back, decoded again from the header before: the same pictures as before.
    QTest::keyClick(window.get(), Qt::Key_Comma);
    QTRY_COMPARE(manager->readThread().shownPictureTime(), shown + 100);
    QTest::keyClick(window.get(), Qt::Key_Comma);
    QTRY_COMPARE(manager->readThread().shownPictureTime(), shown);
    QTRY_COMPARE(manager->currentTime(), shown);
    QTRY_COMPARE(screen->grab().toImage(), before);
    QTRY_VERIFY(labelShows(shown));
    QCOMPARE(stateOf(*window), 1);

    // Playing on goes from there.
    window->commands()->action(PlayerCommands::Play)->trigger();
    QTRY_VERIFY(manager->currentTime() > shown + 300);
    QVERIFY(answerer.boxTexts.isEmpty());
}

QTEST_MAIN(TestReview)
#include "tst_review.moc"
