// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingSurvey.h"

#include "ElementTime.h"
#include "ExitCodes.h"
#include "LumoFormat.h"
#include "RecordingFile.h"

#include <QFile>

#include <cstring>

namespace lumoconv {

// Walks the chunks of a recording once to add up its streams, note the codecs its headers announce
// and find how far its elements reach, then turns the outcome into an exit code and a message.
// surveyRecording() fills the survey during the walk; if the file has an info block, that block's
// totals replace the counted ones at the end. outputSeconds() and surveyVerdict() work on the
// filled survey, so the walk has to come first.
qint64 RecordingSurvey::outputSeconds() const
{
    const qint64 header = qMax<qint64>(info.durationSeconds, 0);
    // Rounds up, so a part of a second at the end still counts: 12001 ms gives 13 s, 12000 ms
    // gives 12 s.
    const qint64 elements = (elementMs + 999) / 1000;
    // A header that claims less than the elements cover is kept as it is; the element length takes
    // over only when the header runs past it by more than the slack.
    return qint64(quint64(header) * 1000) > elementMs + qint64(lumo::kBeyondEndSlackMs) ? elements : header;
}

RecordingSurvey surveyRecording(const QString& fileName, const SurveyProgress& progress)
{
    RecordingSurvey survey;
    QFile file;
    if (!lumo::openRecordingFile(file, fileName)) {
        survey.result = RecordingSurvey::CannotOpen;
        return survey;
    }
    char tag[4];
    if (file.read(tag, 4) != 4 || memcmp(tag, lumo::kHeaderTag, 4) != 0) {
        survey.result = RecordingSurvey::NotRecording;
        return survey;
    }
    const bool infoBlock = lumo::hasInfoBlock(file);

    lumo::ChunkWalker walker(&file);
    if (!walker.begin()) {
        survey.result = RecordingSurvey::NotRecording;
        return survey;
    }
    // At least 1, because the percentage below divides by it.
    const quint64 end = qMax<quint64>(walker.endOfData(), 1);
    RecordingInfo totals;
    bool firstHeader = true;
    lumo::ConversionTimeBase timeBase;
    lumo::ElementSpan span;
    // No real percentage is -1, so the first pass always reports.
    int lastPercent = -1;
    lumo::Chunk chunk;
    for (;;) {
        const int percent = int(qMin<quint64>(walker.position(), end) * 100 / end);
        if (percent != lastPercent) {
            lastPercent = percent;
            if (progress && !progress(percent)) {
                survey.result = RecordingSurvey::Stopped;
                return survey;
            }
        }
        const lumo::ChunkType type = walker.next(chunk);
        if (type == lumo::ChunkType::ReadError) {
            survey.result = RecordingSurvey::ReadFailed;
            return survey;
        }
        if (type == lumo::ChunkType::Header) {
            const lumo::HeaderChunk& h = chunk.header;
            // The first header fixes the time base and the declared length. Later headers add to
            // the H.261 flags but don't move the start.
            if (firstHeader) {
                firstHeader = false;
                survey.firstHeader = h;
                timeBase.set(h.startTime, h.timeStamp);
                totals.durationSeconds = qint64(h.declaredLengthMs() / 1000);
                span.setDeclaredLength(h.declaredLengthMs());
            }
            for (int s = 0; s < 3; ++s) {
                if ((h.codecs.mask & (1 << s)) && h.codecs.ids[s] == lumo::kCodecH261)
                    survey.h261[s] = true;
            }
            continue;
        }
        if (type != lumo::ChunkType::Element)
            break;  // end of data, or damage with no header after it
        survey.hasElements = true;
        const lumo::ElementChunk& e = chunk.element;
        // The length is what the conversion keeps of the elements, by the same rule.
        const qint64 sinceStart = timeBase.sinceStart(e.timeStamp);
        // A time before the start is raised to 0 first, since a negative value would turn into a
        // huge unsigned one. An element that admit() refuses leaves the length alone, yet its
        // bytes are still counted below.
        if (e.stream() >= 0 && span.admit(quint64(qMax<qint64>(sinceStart, 0))))
            survey.elementMs = qint64(span.latest());
        switch (e.stream()) {
        case lumo::kStreamLocal: totals.localBytes += e.length; break;
        case lumo::kStreamRemote: totals.remoteBytes += e.length; break;
        case lumo::kStreamContent: totals.contentBytes += e.length; break;
        case lumo::kStreamAudio: totals.audioValue += qint64(e.length) * 4; break;
        default: break;
        }
    }
    survey.skippedBytes = walker.skippedBytes();
    if (firstHeader) {
        survey.result = RecordingSurvey::NotRecording;
        return survey;
    }
    // The walk can end before the position reaches the end of the data, so 100 is reported here
    // unless it already was. The callback may still stop the survey at this point.
    if (progress && lastPercent != 100 && !progress(100)) {
        survey.result = RecordingSurvey::Stopped;
        return survey;
    }

    if (infoBlock) {
        // The info block's totals win, exactly as the player sees the recording.
        file.close();
        getRecordingInfo(fileName, survey.mask, survey.info);
        return survey;
    }
    // Without an info block the mask comes from the counted bytes: a picture stream with no bytes
    // gets no bit, even if a header announced it.
    survey.info = totals;
    if (totals.localBytes)
        survey.mask |= lumo::kMaskLocal;
    if (totals.remoteBytes)
        survey.mask |= lumo::kMaskRemote;
    if (totals.contentBytes)
        survey.mask |= lumo::kMaskContent;
    return survey;
}

int surveyVerdict(const RecordingSurvey& survey, const QString& fileName, QString* error)
{
    switch (survey.result) {
    case RecordingSurvey::Ok:
        // Decided by the walk and not by the totals, so an info block that lists data can't make
        // up for missing elements. *error stays untouched on success.
        if (survey.hasElements)
            return ExitSuccess;
        *error = QStringLiteral("%1: no element data").arg(fileName);
        return ExitParseFailed;
    case RecordingSurvey::CannotOpen:
        *error = QStringLiteral("%1: cannot be opened").arg(fileName);
        return ExitBadInput;
    case RecordingSurvey::NotRecording:
        *error = QStringLiteral("%1: not a recording").arg(fileName);
        return ExitParseFailed;
    case RecordingSurvey::ReadFailed:
        *error = QStringLiteral("%1: read failed").arg(fileName);
        return ExitParseFailed;
    case RecordingSurvey::Stopped:
        *error = QStringLiteral("cancelled");
        return ExitConvertFailed;
    }
    return ExitConvertFailed;
}

}  // namespace lumoconv
