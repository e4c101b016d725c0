/*
 * Prints what a recording holds, or which layouts fit it, without converting anything. Both
 * commands start with readRecording(), which checks and scans the file and fills the stream mask
 * and the totals, and both return its exit code unchanged when it fails. Results go to standard
 * output and messages to standard error, so a script can read the output as it is.
 */
#include "Commands.h"

#include "ExitCodes.h"
#include "LayoutFile.h"
#include "RecordingInfo.h"
#include "SourceFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace lumoconv {

namespace {

// Scans the recording (unless it has an info block) so that getRecordingInfo finds its totals.
// A readable file that does not scan as a recording (too short for a header, another kind of
// file, a read that fails half-way) is "not a recording", as for a conversion.
int readRecording(const QString& fileName, int& mask, RecordingInfo& info)
{
    QTextStream err(stderr);
    QString error;
    if (checkSource(fileName, &error) != ExitSuccess) {
        err << "LumoConverter: " << error << "\n";
        return ExitBadInput;
    }
    // The order matters: getRecordingInfo() relies on the scan before it, and || skips it when the
    // scan has failed.
    if (lumo::scanRecordingFile(fileName) != lumo::ScanOk || !getRecordingInfo(fileName, mask, info)) {
        err << "LumoConverter: " << fileName << ": not a recording\n";
        return ExitParseFailed;
    }
    return ExitSuccess;
}

}  // namespace

int printRecordingInfo(const QString& fileName)
{
    int mask = 0;
    RecordingInfo info;
    const int result = readRecording(fileName, mask, info);
    if (result != ExitSuccess)
        return result;
    lumo::HeaderChunk header;
    // The codec ids and the start and end times come from the header chunk, not from
    // RecordingInfo, so it is read separately.
    if (!lumo::readFirstHeader(fileName, header)) {
        QTextStream(stderr) << "LumoConverter: " << fileName << ": no header chunk\n";
        return ExitParseFailed;
    }
    QJsonObject codecs;
    // Ids 0, 1 and 2 are the local, remote and content streams.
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
    object.insert(QStringLiteral("start"), qint64(header.startTime));
    object.insert(QStringLiteral("end"), qint64(header.endTime));
    object.insert(QStringLiteral("codecs"), codecs);
    QTextStream(stdout) << QJsonDocument(object).toJson(QJsonDocument::Compact) << "\n";
    return ExitSuccess;
}

int printFittingLayouts(const QString& fileName, const LayoutFile& layouts)
{
    int mask = 0;
    RecordingInfo info;
    const int result = readRecording(fileName, mask, info);
    if (result != ExitSuccess)
        return result;
    const int defaultLayout = layouts.defaultFor(mask);
    QTextStream out(stdout);
    // Columns are separated by tabs, in the order of the fields written below.
    out << "# layout\tdescription\tmov_MB\tmp4_MB\tdefault\n";
    for (const LayoutEntry& layout : layouts.fitting(mask)) {
        // The MOV estimate depends on the layout; the MP4 estimate is made from the recording
        // alone and so repeats on every line.
        out << layout.number << '\t' << layout.description << '\t' << movEstimate(layout, info) << '\t'
            << mp4Estimate(info) << '\t' << (layout.number == defaultLayout ? "yes" : "no") << '\n';
    }
    return ExitSuccess;
}

}  // namespace lumoconv
