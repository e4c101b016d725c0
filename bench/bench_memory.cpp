// SPDX-License-Identifier: GPL-3.0-or-later
// Plays one recording through the playback manager with all its threads, on a clock running
// 1000 times too fast, until its stop callback, and prints the process's peak memory:
//   peak_mb=<MB> seconds=<wall s>
#include "CManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QThread>

#include <sys/resource.h>

#include <atomic>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_memory RECORDING\n");
        return 2;
    }
    QElapsedTimer wall;
    wall.start();
    {
        CManager manager;
        manager.readThread().setTickFunction([&wall] { return quint32(wall.elapsed() * 1000); });
        std::atomic<bool> stopped{false};
        manager.setStopCallback([&stopped] { stopped = true; });
        manager.addFile(QString::fromLocal8Bit(argv[1]));
        if (!manager.play()) {
            std::fprintf(stderr, "bench_memory: cannot play %s\n", argv[1]);
            return 1;
        }
        while (!stopped.load() && wall.elapsed() < 600000) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        if (!stopped.load())
            manager.stop();
        while (manager.state() != CManager::Stopped)
            QThread::msleep(5);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak_mb=%.1f seconds=%.2f\n", double(usage.ru_maxrss) / 1024.0, double(wall.elapsed()) / 1000.0);
    return 0;
}
