// Chapters of an export: one at its start, then one at every moment a stream starts or stops
// (content sharing, a camera joining or leaving) inside the exported range. Moments that fall
// together make one chapter whose title names them all.
#pragma once

#include "HeaderScan.h"

#include <QString>
#include <QVector>

namespace lumo {

struct Chapter {
    qint64 startMs = 0;  // from the start of the export
    qint64 endMs = 0;
    QString title;
};

// fromMs/toMs: the range in ms from the first header; toMs < 0 runs to the recording's end.
// Titles are translated when a translator is installed.
QVector<Chapter> chaptersFor(const HeaderScan& scan, qint64 fromMs, qint64 toMs);

QString streamEventTitle(const StreamEvent& event);

}  // namespace lumo
