#include "Chapters.h"

#include <QCoreApplication>

namespace lumo {

QString streamEventTitle(const StreamEvent& event)
{
    switch (event.stream) {
    case 0:
        return event.started ? QCoreApplication::translate("Chapters", "Near camera joined")
                             : QCoreApplication::translate("Chapters", "Near camera left");
    case 1:
        return event.started ? QCoreApplication::translate("Chapters", "Far camera joined")
                             : QCoreApplication::translate("Chapters", "Far camera left");
    default:
        return event.started ? QCoreApplication::translate("Chapters", "Content sharing started")
                             : QCoreApplication::translate("Chapters", "Content sharing stopped");
    }
}

QVector<Chapter> chaptersFor(const HeaderScan& scan, qint64 fromMs, qint64 toMs)
{
    fromMs = qMax<qint64>(fromMs, 0);
    const qint64 end = toMs >= 0 ? toMs : scan.lengthMs();
    QVector<Chapter> chapters;
    if (!scan.ok || end <= fromMs)
        return chapters;
    chapters.append(Chapter{0, end - fromMs, QCoreApplication::translate("Chapters", "Start")});
    bool startNamed = false;
    for (const StreamEvent& event : scan.events()) {
        if (event.ms < fromMs || event.ms >= end)
            continue;
        const qint64 at = event.ms - fromMs;
        Chapter& last = chapters.last();
        if (at == last.startMs) {
            // The start itself, or another stream at the same moment.
            last.title = (at == 0 && !startNamed) ? streamEventTitle(event)
                                                  : last.title + QStringLiteral(", ") + streamEventTitle(event);
            startNamed = true;
            continue;
        }
        last.endMs = at;
        chapters.append(Chapter{at, end - fromMs, streamEventTitle(event)});
    }
    return chapters;
}

}  // namespace lumo
