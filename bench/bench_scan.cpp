// SPDX-License-Identifier: GPL-3.0-or-later
// Times the recording scan on one file: prints the best wall time of N runs in seconds.
// With --events it times the scan of stream start and stop events instead. With --damage-copy
// IN OUT it writes a copy of IN with one garbage byte after every element, the worst case for
// the search for the next header.
#include "ChunkWalker.h"
#include "RecordingInfo.h"
#include "StreamEvents.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <vector>

namespace {

// Times a scan of one file in repeated runs and reports the fastest, or writes a damaged copy as
// test input. damageCopy walks the chunks, copies each one whole and puts one extra byte after
// each element; headers are copied as they are. Walker and copy loop share the source file, so the
// walker's position is saved before each copy and put back after it. The damage mode is looked for
// first in main and does no timing.
int damageCopy(const QString& in, const QString& out)
{
    QFile source(in);
    QFile target(out);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot open the files\n");
        return 1;
    }
    lumo::ChunkWalker walker(&source);
    if (!walker.begin())
        return 1;
    lumo::Chunk chunk;
    quint64 copied = 0;
    lumo::ChunkType type;
    while ((type = walker.next(chunk)) == lumo::ChunkType::Header || type == lumo::ChunkType::Element) {
        const quint64 position = walker.position();
        if (!source.seek(qint64(chunk.offset)))
            return 1;
        const QByteArray bytes = source.read(qint64(chunk.next - chunk.offset));
        if (target.write(bytes) != bytes.size())
            return 1;
        if (type == lumo::ChunkType::Element && target.write("\x5a", 1) != 1)
            return 1;
        // End of the last chunk copied. What follows the point where the walk stopped is copied
        // raw below; if no chunk was found this stays 0 and the whole input is copied unchanged.
        copied = chunk.next;
        walker.setPosition(position);
    }
    if (!source.seek(qint64(copied)))
        return 1;
    const QByteArray rest = source.readAll();
    return target.write(rest) == rest.size() && target.flush() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args.at(0) == QStringLiteral("--damage-copy"))
        return damageCopy(args.at(1), args.at(2));
    // removeAll gives the number removed, so the option may stand anywhere among the arguments and
    // args.at(0) is then the file.
    const bool events = args.removeAll(QStringLiteral("--events")) > 0;
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: bench_scan [--events] FILE [RUNS] | bench_scan --damage-copy IN OUT\n");
        return 2;
    }
    const QString file = args.at(0);
    const int runs = args.size() > 1 ? args.at(1).toInt() : 3;
    // Larger than any real run, so the first one replaces it; the minimum is least disturbed by
    // other load and by a cold file cache.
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
        // The count goes to stderr, so that stdout holds nothing but the time.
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
