// SPDX-License-Identifier: GPL-3.0-or-later
#include "Chapters.h"

#include "ClockTime.h"

#include <QCoreApplication>
#include <QStringList>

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
    // Every stream number other than 0 and 1 is titled as content sharing.
    default:
        return event.started ? QCoreApplication::translate("Chapters", "Content sharing started")
                             : QCoreApplication::translate("Chapters", "Content sharing stopped");
    }
}

// Walks the events once and compares each with the last chapter only, so they must come in time
// order. With playbackStartMs 200 and the range 5000 to 60000, an event at 9800 lies at 10000 on
// the conversion clock; it closes "Start" at 5000 and opens a chapter from 5000 to 55000.
QVector<Chapter> chaptersFor(const std::vector<StreamEvent>& events, qint64 playbackStartMs, qint64 fromMs,
                             qint64 toMs, qint64 lengthMs)
{
    fromMs = qMax<qint64>(fromMs, 0);
    const qint64 end = toMs >= 0 ? toMs : lengthMs;
    QVector<Chapter> chapters;
    // An empty or reversed range gives no chapters. Past this check the list holds at least
    // "Start", which chapters.last() in the loop relies on.
    if (end <= fromMs)
        return chapters;
    chapters.append(Chapter{0, end - fromMs, QCoreApplication::translate("Chapters", "Start")});
    // Set once an event has taken the place of "Start", so that a second event at 0 is added to
    // the first one's title instead of replacing it.
    bool startNamed = false;
    for (const StreamEvent& event : events) {
        if (event.timeMs == 0)
            continue;  // there from the start
        const qint64 ms = qint64(event.timeMs) + playbackStartMs;
        if (ms < fromMs || ms >= end)
            continue;
        const qint64 at = ms - fromMs;
        Chapter& last = chapters.last();
        if (at == last.startMs) {
            // The start itself, or another stream at the same moment.
            last.title = (at == 0 && !startNamed) ? streamEventTitle(event)
                                                  : last.title + QStringLiteral(", ") + streamEventTitle(event);
            startNamed = true;
            continue;
        }
        // The new chapter runs to the end of the range until a later event cuts it short here.
        last.endMs = at;
        chapters.append(Chapter{at, end - fromMs, streamEventTitle(event)});
    }
    return chapters;
}

// Distances are measured from the last chapter kept, not the last one seen. Starts at 0, 4000,
// 12000 and 21000 in 40000 ms keep 0 and 12000, as 21000 is only 9000 after 12000; two are too
// few, so the result is empty.
QVector<Chapter> youTubeChapters(const QVector<Chapter>& chapters, qint64 lengthMs)
{
    QVector<Chapter> kept;
    if (chapters.isEmpty() || chapters.first().startMs != 0)
        return kept;
    for (const Chapter& chapter : chapters) {
        if (!kept.isEmpty() && chapter.startMs - kept.last().startMs < kYouTubeChapterMinMs)
            continue;
        // With chapters in time order, later ones start even nearer the end, so the loop can stop.
        if (lengthMs - chapter.startMs < kYouTubeChapterMinMs)
            break;
        kept.append(chapter);
    }
    // Ends are set anew because the time of a chapter left out goes to the kept one before it.
    for (int i = 0; i < kept.size(); ++i)
        kept[i].endMs = i + 1 < kept.size() ? kept[i + 1].startMs : lengthMs;
    if (kept.size() < 3)
        kept.clear();
    return kept;
}

QString chapterStamps(const QVector<Chapter>& chapters)
{
    QStringList lines;
    for (const Chapter& chapter : chapters)
        lines.append(formatClockTime(chapter.startMs) + QLatin1Char(' ') + chapter.title);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace lumo
