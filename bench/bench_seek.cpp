// SPDX-License-Identifier: GPL-3.0-or-later
// A five-minute skip forward through the playback manager, from the press to the first
// picture drawn at the target. Prints
//   ours=<s> bytes=<walked> from=<ms> target=<ms> landed=<ms>
// where walked is how far the read position moved (the bytes the jump went over).
#include "CManager.h"
#include "CReadThread.h"
#include "CVideoThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

// Measures how long a skip takes by watching signals from inside the threads that send them. main
// starts playback, waits until the clock runs, notes the position, presses skip and arms two
// observers: the read thread's notes the first video frame sent after arming, the video thread's
// the next screen update after that. waitFor polls its condition about every millisecond and
// handles Qt events in between, so events for the main thread still get through while it waits; it
// returns false on a timeout.
template <typename Condition>
bool waitFor(Condition condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // The last argument 0 keeps a value the user has already set.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("zd.*.debug=false"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_seek RECORDING\n");
        return 2;
    }

    CManager manager;
    manager.addFile(QString::fromLocal8Bit(argv[1]));
    if (!manager.play()) {
        std::fprintf(stderr, "cannot play %s\n", argv[1]);
        return 1;
    }

    std::atomic<bool> armed{false}, landed{false}, drawn{false};
    std::atomic<quint32> landedTime{0};
    std::atomic<quint64> landedOffset{0};
    QElapsedTimer press;
    // Not atomic: it is written before drawn is set and read after drawn was seen, and that order
    // makes the value visible to the main thread.
    qint64 elapsedNs = 0;
    // Observed in the threads that emit; the video thread still receives every element.
    QObject::connect(&manager.readThread(), &CReadThread::sendVideoData, &manager.readThread(),
                     [&](FileQueueElement e) {
                         if (armed && e.bFrame && !landed) {
                             landedTime = e.nTimeStamp;
                             landedOffset = manager.readThread().fileOffset();
                             // Set last, so whoever sees landed also sees the time and offset
                             // stored above.
                             landed = true;
                         }
                     }, Qt::DirectConnection);
    QObject::connect(manager.videoThread(), &CVideoThread::screenUpdated, manager.videoThread(),
                     [&](QRect) {
                         if (landed && !drawn) {
                             elapsedNs = press.nsecsElapsed();
                             drawn = true;
                         }
                     }, Qt::DirectConnection);

    if (!waitFor([&] { return manager.currentTime() > 1000; }, 30000)) {
        std::fprintf(stderr, "playback did not start\n");
        return 1;
    }
    const quint32 from = manager.currentTime();
    const quint64 offsetBefore = manager.readThread().fileOffset();
    press.start();
    if (!manager.skipForward()) {
        std::fprintf(stderr, "skip refused\n");
        return 1;
    }
    armed = true;
    const bool ok = waitFor([&] { return drawn.load(); }, 120000);
    const quint64 offsetAfter = landedOffset;
    manager.stop();
    waitFor([&] { return manager.state() == CManager::Stopped; }, 10000);
    if (!ok) {
        std::fprintf(stderr, "no picture after the skip\n");
        return 1;
    }
    // The next multiple of the step after the start: with a step of 300000 ms, a start at 1200
    // gives 300000 and one at exactly 300000 gives 600000.
    const quint32 target = (from / CManager::kSkipStepMs + 1) * CManager::kSkipStepMs;
    // The offsets are unsigned, so a backward move prints 0 instead of wrapping.
    std::printf("ours=%.4f bytes=%llu from=%u target=%u landed=%u\n", double(elapsedNs) / 1e9,
                static_cast<unsigned long long>(offsetAfter > offsetBefore ? offsetAfter - offsetBefore : 0),
                from, target, landedTime.load());
    return 0;
}
