// Times the recording scan on one file: prints the best wall time of N runs in seconds.
#include "RecordingInfo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_scan FILE [RUNS]\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    // Larger than any real run, so the first result replaces it.
    double best = 1e30;
    lumo::ScanTotals totals;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        if (lumo::scanRecordingFile(file, &totals) != lumo::ScanOk) {
            std::fprintf(stderr, "scan failed\n");
            return 1;
        }
        // The fastest run counts, since other load and a cold file cache only add time: 0.42, 0.31
        // and 0.33 print 0.3100.
        best = std::min(best, t.nsecsElapsed() / 1e9);
    }
    // The totals go to stderr so that stdout carries nothing but the time.
    std::fprintf(stderr, "totals: local=%llu remote=%llu content=%llu audio=%llu\n",
                 (unsigned long long)totals.local, (unsigned long long)totals.remote,
                 (unsigned long long)totals.content, (unsigned long long)totals.audioValue);
    std::printf("%.4f\n", best);
    return 0;
}
