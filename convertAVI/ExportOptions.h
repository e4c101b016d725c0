// SPDX-License-Identifier: GPL-3.0-or-later
// What an export takes of a recording beyond its layouts: a time range. The container, and
// with it whether pictures are made at all, follows each output name's suffix (".m4a" and
// ".wav" hold the sound alone).
#pragma once

#include <QString>
#include <QtGlobal>

struct ExportOptions {
    qint64 fromMs = 0;  // ms from the recording's first header chunk
    qint64 toMs = -1;   // the end of the range; -1: the end of the recording

};

// Whether an output of that file name holds the sound alone.
bool isSoundOnlyOutput(const QString& fileName);
