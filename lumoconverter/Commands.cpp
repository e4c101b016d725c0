// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"

#include "ExitCodes.h"
#include "LayoutFile.h"
#include "RecordingSurvey.h"
#include "SourceFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace lumoconv {

namespace {

// The same checks and the same walk as a conversion, so that a source every command accepts
// is one a conversion accepts too.
int readRecording(const QString& fileName, RecordingSurvey& survey)
{
    // Filled by whichever check fails; the survey runs only on a source that passed the first one,
    // and otherwise stays as the caller made it.
    QString error;
    int result = checkSource(fileName, &error);
    if (result == ExitSuccess) {
        survey = surveyRecording(fileName);
        result = surveyVerdict(survey, fileName, &error);
    }
    // Errors go to the error output, so a script reading standard output gets either the full
    // result or nothing.
    if (result != ExitSuccess)
        QTextStream(stderr) << "LumoConverter: " << error << "\n";
    return result;
}

}  // namespace

int printRecordingInfo(const QString& fileName)
{
    RecordingSurvey survey;
    const int result = readRecording(fileName, survey);
    if (result != ExitSuccess)
        return result;
    const int mask = survey.mask;
    const RecordingInfo& info = survey.info;
    const lumo::HeaderChunk& header = survey.firstHeader;
    QJsonObject codecs;
    // The index order is local, remote, content, the same order as the byte counts below.
    codecs.insert(QStringLiteral("local"), header.codecs.ids[0]);
    codecs.insert(QStringLiteral("remote"), header.codecs.ids[1]);
    codecs.insert(QStringLiteral("content"), header.codecs.ids[2]);
    QJsonObject object;
    object.insert(QStringLiteral("mask"), mask);
    object.insert(QStringLiteral("local_bytes"), info.localBytes);
    object.insert(QStringLiteral("remote_bytes"), info.remoteBytes);
    object.insert(QStringLiteral("content_bytes"), info.contentBytes);
    object.insert(QStringLiteral("audio_value"), info.audioValue);
    object.insert(QStringLiteral("duration_s"), info.durationSeconds);
    // The cast selects QJsonValue's qint64 constructor whatever integer type the field has; the
    // two times below need it for the same reason.
    object.insert(QStringLiteral("skipped_bytes"), qint64(survey.skippedBytes));
    object.insert(QStringLiteral("start"), qint64(header.startTime));
    object.insert(QStringLiteral("end"), qint64(header.endTime));
    object.insert(QStringLiteral("codecs"), codecs);
    // Compact keeps the object on one line. The order of the inserts has no effect on the output,
    // as QJsonObject sorts its keys.
    QTextStream(stdout) << QJsonDocument(object).toJson(QJsonDocument::Compact) << "\n";
    return ExitSuccess;
}

int printFittingLayouts(const QString& fileName, const LayoutFile& layouts)
{
    RecordingSurvey survey;
    const int result = readRecording(fileName, survey);
    if (result != ExitSuccess)
        return result;
    const int mask = survey.mask;
    const RecordingInfo& info = survey.info;
    // Looked up once from the stream mask and compared with each row. If the default is not among
    // the fitting layouts, every row says "no".
    const int defaultLayout = layouts.defaultFor(mask);
    QTextStream out(stdout);
    // Printed even when no layout fits, so a table without rows is still a success.
    out << "# layout\tdescription\tmov_MB\tmp4_MB\tdefault\n";
    for (const LayoutEntry& layout : layouts.fitting(mask)) {
        // The MOV estimate depends on the layout; the MP4 one is given only the recording's data.
        out << layout.number << '\t' << layout.description << '\t' << movEstimate(layout, info) << '\t'
            << mp4Estimate(info) << '\t' << (layout.number == defaultLayout ? "yes" : "no") << '\n';
    }
    return ExitSuccess;
}

}  // namespace lumoconv
