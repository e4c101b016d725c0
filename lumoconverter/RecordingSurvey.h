// SPDX-License-Identifier: GPL-3.0-or-later
// The parse phase of a conversion: one walk over the chunks that reports its progress, adds
// up what the recording holds and notes the codecs every header announces.
#pragma once

#include "ChunkWalker.h"
#include "RecordingInfo.h"

#include <QString>

#include <functional>

namespace lumoconv {

struct RecordingSurvey {
    enum Result { Ok, CannotOpen, NotRecording, ReadFailed, Stopped };
    Result result = Ok;
    int mask = 0;                  // as getRecordingInfo gives it
    RecordingInfo info;
    bool h261[3] = {false, false, false};  // stream announced as H.261 by some header
    bool hasElements = false;
    lumo::HeaderChunk firstHeader;
    qint64 elementMs = 0;  // latest element time from the first header, damaged stamps left out
    quint64 skippedBytes = 0;  // damaged bytes passed over to go on reading

    // The length the outputs will have: the header's duration, unless that is beyond what the
    // element data covers (a damaged end time).
    qint64 outputSeconds() const;
};

// percent is 0..100; returning false stops the walk (result Stopped).
using SurveyProgress = std::function<bool(int percent)>;

RecordingSurvey surveyRecording(const QString& fileName, const SurveyProgress& progress = {});

// The one verdict on a surveyed source for every command that reads a recording: ExitSuccess,
// or the exit code that says why it cannot be used, with *error set.
int surveyVerdict(const RecordingSurvey& survey, const QString& fileName, QString* error);

}  // namespace lumoconv
