// SPDX-License-Identifier: GPL-3.0-or-later
// Chapters of an export: one at its start, then one at every moment a stream starts or stops
// (content sharing, a camera joining or leaving) inside the exported range. Moments that fall
// together make one chapter whose title names them all.
#pragma once

#include "StreamEvents.h"

#include <QString>
#include <QVector>

#include <vector>

namespace lumo {

struct Chapter {
    qint64 startMs = 0;  // from the start of the export
    qint64 endMs = 0;
    QString title;
};

// events: from scanStreamEvents, on playback's clock, which starts playbackStartMs after the
// conversion clock's origin (the first header). fromMs/toMs: the range on the conversion
// clock; toMs < 0 runs to lengthMs. The streams there from the start make no chapter.
// Titles are translated when a translator is installed.
QVector<Chapter> chaptersFor(const std::vector<StreamEvent>& events, qint64 playbackStartMs, qint64 fromMs,
                             qint64 toMs, qint64 lengthMs);

QString streamEventTitle(const StreamEvent& event);

// The chapters YouTube makes of time stamps in a description: at least three, the first at
// 0:00, each at least 10 s long. Chapters that start less than 10 s after the one before are
// left out (as is a last one shorter than 10 s); empty when fewer than three remain.
constexpr qint64 kYouTubeChapterMinMs = 10000;
QVector<Chapter> youTubeChapters(const QVector<Chapter>& chapters, qint64 lengthMs);
// One line per chapter: "0:00 Start", "12:34 Content sharing started", "1:02:03 ...".
QString chapterStamps(const QVector<Chapter>& chapters);

}  // namespace lumo
