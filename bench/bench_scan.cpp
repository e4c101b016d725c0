// Times the recording scan on one file: prints the best wall time of N runs in seconds.
// With --events it times the scan of stream start and stop events instead.
#include "RecordingInfo.h"
#include "StreamEvents.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool events = args.removeAll(QStringLiteral("--events")) > 0;
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: bench_scan [--events] FILE [RUNS]\n");
        return 2;
    }
    const QString file = args.at(0);
    const int runs = args.size() > 1 ? args.at(1).toInt() : 3;
    double best = 1e30;
    if (events) {
        std::vector<lumo::StreamEvent> list;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer t;
            t.start();
            if (lumo::scanStreamEvents(file, list) != lumo::ScanOk) {
                std::fprintf(stderr, "scan failed\n");
                return 1;
            }
            best = std::min(best, t.nsecsElapsed() / 1e9);
        }
        std::fprintf(stderr, "events: %zu\n", list.size());
        std::printf("%.4f\n", best);
        return 0;
    }
    lumo::ScanTotals totals;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        if (lumo::scanRecordingFile(file, &totals) != lumo::ScanOk) {
            std::fprintf(stderr, "scan failed\n");
            return 1;
        }
        best = std::min(best, t.nsecsElapsed() / 1e9);
    }
    std::fprintf(stderr, "totals: local=%llu remote=%llu content=%llu audio=%llu\n",
                 (unsigned long long)totals.local, (unsigned long long)totals.remote,
                 (unsigned long long)totals.content, (unsigned long long)totals.audioValue);
    std::printf("%.4f\n", best);
    return 0;
}
