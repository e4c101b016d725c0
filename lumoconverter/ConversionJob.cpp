// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConversionJob.h"

#include "DiskSpace.h"
#include "ExitCodes.h"
#include "IfConvertAVI.h"
#include "ProgressReport.h"
#include "RecordingSurvey.h"
#include "SourceFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTextStream>

namespace lumoconv {

namespace {

// How long the engine may take to remove its outputs after a cancel.
constexpr int kGiveUpMs = 30000;
// Output bytes per second of recording: the video and audio bit rates of the engine.
constexpr quint64 kOutputBytesPerSecond = (4194304 + 256000) / 8;
// Added once for each output on top of its rate, so even a very short range asks for about 1 MB
// per file.
constexpr quint64 kOutputOverheadBytes = 1000000;
// The sound alone: 16-bit PCM, the larger of the two sound formats.
constexpr quint64 kSoundBytesPerSecond = 16000 * 2;

}  // namespace

// Zeros are turned into words: 0 threads prints "the library's choice of" and 0 segment pictures
// prints "no". The arg() calls fill the lowest marker left, so their order must follow the numbers
// in the text.
QString describePlan(const ConversionPlan& plan)
{
    const EncoderPlan& e = plan.encoder;
    const QString threads = e.threads > 0 ? QString::number(e.threads) : QStringLiteral("the library's choice of");
    return QStringLiteral("plan: %1 encoder(s) per output (%2 picture segments), %3 thread(s) per encoder, "
                          "%4 pass(es) of up to %5 output(s), memory budget %6 MB (estimated peak %7 MB)%8")
        .arg(e.lanes)
        .arg(e.segmentPictures > 0 ? QString::number(e.segmentPictures) : QStringLiteral("no"))
        .arg(threads)
        .arg(plan.passes)
        .arg(plan.outputsPerPass)
        .arg(plan.budgetMB)
        .arg(plan.estimateMB)
        .arg(plan.keepFreedBlocks ? QStringLiteral(", freed memory kept for the next encoders") : QString());
}

// Several engine codes share one exit code, and whatever is not listed becomes ExitConvertFailed.
// onComplete deals with success and cancellation before it asks.
int exitCodeForComplete(COMPLETE_CODE code)
{
    switch (code) {
    case COMPLETE_SUCCESS: return ExitSuccess;
    case COMPLETE_NO_INPUT:
    case COMPLETE_OPEN_INPUT_FAILED:
    case COMPLETE_BAD_INPUT_DIR: return ExitBadInput;
    case COMPLETE_BAD_INPUT: return ExitParseFailed;
    case COMPLETE_BAD_OUTPUT_DIR: return ExitBadOutputDir;
    case COMPLETE_WRITE_FAILED: return ExitNoSpaceWriting;
    case COMPLETE_OPEN_OUTPUT_FAILED:
    case COMPLETE_NO_ENCODE_STREAM: return ExitBuildFailed;
    default: return ExitConvertFailed;
    }
}

// The report may be null; each use of it is guarded. The timer is only prepared here and started
// by cancel().
ConversionJob::ConversionJob(const JobSpec& spec, const LayoutFile& layouts, ProgressReport* report,
                             QObject* parent)
    : QObject(parent)
    , m_spec(spec)
    , m_layouts(layouts)
    , m_pReport(report)
{
    m_giveUpTimer.setSingleShot(true);
    connect(&m_giveUpTimer, &QTimer::timeout, this, &ConversionJob::onGiveUp);
}

// Defined where IfConvertAVI is a complete type, which the unique_ptr needs in order to delete the
// engine.
ConversionJob::~ConversionJob() = default;

// Queued, so start() returns before any check has run, and a failure is reported through done()
// rather than inside this call. It needs a running event loop; if the job is destroyed first, the
// call is dropped.
void ConversionJob::start()
{
    QMetaObject::invokeMethod(this, [this] { run(); }, Qt::QueuedConnection);
}

void ConversionJob::cancel()
{
    // A second cancel does nothing, so it cannot restart the timer and extend the wait.
    if (m_bDone || m_bCancel)
        return;
    m_bCancel = true;
    // Before the engine exists only the flag is set, and run() notices it. Afterwards the engine
    // is asked to stop and normally answers through onComplete; the timer ends the job if no
    // answer comes.
    if (m_pEngine && !m_bEngineCancelled) {
        m_bEngineCancelled = true;
        m_pEngine->cancel();
        m_giveUpTimer.start(kGiveUpMs);
    }
}

// Checks from cheap to costly, each failing with its own exit code, and creates the engine only
// when all have passed. It returns while the conversion is still going; the end comes through
// onComplete or onGiveUp.
void ConversionJob::run()
{
    QString error;
    if (checkSource(m_spec.source, &error) != ExitSuccess)
        return fail(ExitBadInput, error);

    const QString folder = QFileInfo(m_spec.namePattern).path();
    const QFileInfo folderInfo(folder);
    if (!folderInfo.exists() || !folderInfo.isDir())
        return fail(ExitBadOutputDir, QStringLiteral("%1: no such folder").arg(folder));
    {
        // Really creates a file, as permissions alone do not show whether that works. The
        // enclosing block removes it again before the long walk starts.
        QTemporaryFile probe(folder + QStringLiteral("/.LumoConverter-XXXXXX"));
        if (!probe.open())
            return fail(ExitOutputDirUnusable, QStringLiteral("%1: cannot create files").arg(folder));
    }

    const RecordingSurvey survey = surveyRecording(m_spec.source, [this](int percent) {
        if (m_pReport)
            m_pReport->progress(percent);
        // Lets the control channel deliver a cancel while the walk runs.
        QCoreApplication::processEvents();
        // processEvents may have run cancel() just now; with no engine yet that only sets the
        // flag, and this return value passes it on to the walk.
        return !m_bCancel;
    });
    const int verdict = surveyVerdict(survey, m_spec.source, &error);
    if (verdict != ExitSuccess)
        return fail(verdict, error);
    // Reading goes on past damage; the summary at the end says what was lost.
    m_nSkippedBytes = survey.skippedBytes;

    const qint64 lengthMs = survey.outputSeconds() * 1000;
    // For a recording of 60 s a start of 60000 ms is refused, as nothing would be left, while an
    // end of 60000 is accepted and 60001 is not. An open end (-1) passes.
    if (m_spec.range.fromMs >= lengthMs || m_spec.range.toMs > lengthMs)
        return fail(ExitBadRange, QStringLiteral("%1: the range from %2 s to %3 lies outside the recording (%4 s long)")
                                      .arg(QFileInfo(m_spec.source).fileName())
                                      .arg(double(m_spec.range.fromMs) / 1000)
                                      .arg(m_spec.range.toMs >= 0
                                               ? QStringLiteral("%1 s").arg(double(m_spec.range.toMs) / 1000)
                                               : QStringLiteral("the end"))
                                      .arg(double(lengthMs) / 1000));
    // The length to be converted: from 10000 with an open end in 60000 ms gives 50000. Only the
    // free space estimate uses it.
    const qint64 rangeMs = (m_spec.range.toMs >= 0 ? m_spec.range.toMs : lengthMs) - m_spec.range.fromMs;

    QList<int> numbers = m_spec.layouts;
    const bool soundOnly = isSoundOnlyOutput(QStringLiteral(".") + m_spec.suffix);
    // Sound has no picture layout, so any chosen numbers give way to the single default one and
    // there is one output per recording.
    if (numbers.isEmpty() || soundOnly)
        numbers = QList<int>{m_layouts.defaultFor(survey.mask)};
    QList<ConvertOutput> outputs;
    QStringList present;
    for (const int number : numbers) {
        QString name;
        if (soundOnly) {
            name = soundOutputName(m_spec.namePattern, m_spec.suffix);
        } else {
            const LayoutEntry* layout = m_layouts.find(number);
            if (!layout)
                return fail(ExitConvertFailed, QStringLiteral("layout %1 is not in layout.ini").arg(number));
            // True when the layout has a stream bit that the mask lacks: types 5 and mask 3 leave
            // 5 & ~3 = 4, so the third stream is missing.
            if (m_spec.fittingOnly && (layout->types & ~survey.mask) != 0) {
                QStringList fitting;
                for (const LayoutEntry& entry : m_layouts.fitting(survey.mask))
                    fitting.append(QString::number(entry.number));
                return fail(ExitConvertFailed, QStringLiteral("layout %1 (%2) shows a stream the recording does not "
                                                              "have; layouts that fit: %3")
                                                   .arg(number)
                                                   .arg(layout->description, fitting.join(QStringLiteral(", "))));
            }
            for (int s = 0; s < 3; ++s) {
                // Bit s of types and h261[s] mean the same stream, so an H.261 stream that this
                // layout does not show is no obstacle.
                if ((layout->types & (1 << s)) && survey.h261[s])
                    return fail(ExitH261, QStringLiteral("Can't convert file with format H261."));
            }
            name = outputName(m_spec.namePattern, layout->description, m_spec.suffix);
        }
        // Two outputs of one name would be written over each other, so the first number to produce
        // a name keeps it.
        if (m_outputs.contains(name))
            continue;  // the same layout twice, or two layouts of one description
        const QFileInfo existing(name);
        // Found now rather than at the end of a long conversion, when a folder of that name would
        // stop the output from taking its place.
        if (existing.exists() && !existing.isFile())
            return fail(ExitBuildFailed, QStringLiteral("%1: not a file").arg(name));
        // Names already there go into present only, so m_outputs lists just the files this run
        // makes.
        if (m_spec.skipExisting && existing.exists()) {
            if (!present.contains(name))
                present.append(name);
            continue;
        }
        m_outputs.append(name);
        outputs.append(ConvertOutput{name, number});
    }

    // Only when every output was already there is the job a skip; if some are missing, those alone
    // are converted.
    if (outputs.isEmpty() && !present.isEmpty()) {
        m_bSkipped = true;
        return finish(ExitSuccess);
    }

    // Free space as the conversion page measures it; no check when the volume cannot be asked.
    const quint64 perSecond = soundOnly ? kSoundBytesPerSecond : kOutputBytesPerSecond;
    // Seconds are rounded up, so 1500 ms counts as 2. For video the rate is 556288 bytes a second:
    // two outputs of 60 s need 2 * (60 * 556288 + 1000000) = 68754560 bytes, about 68 MB.
    const quint64 needed = quint64(outputs.size())
        * (quint64((rangeMs + 999) / 1000) * perSecond + kOutputOverheadBytes);
    quint64 freeBytes = 0;
    if (platform::volumeFreeBytes(folder, freeBytes) && freeBytes < needed)
        return fail(ExitNoSpaceBefore, QStringLiteral("%1: %2 MB free, about %3 MB needed")
                                           .arg(folder)
                                           .arg(freeBytes / 1000000)
                                           .arg(needed / 1000000));
    // Catches a cancel that came during the walk, when there was no engine to pass it to; without
    // this the conversion would still begin.
    if (m_bCancel)
        return fail(ExitConvertFailed, QStringLiteral("cancelled"));

    m_pEngine = std::make_unique<IfConvertAVI>(m_spec.source, outputs, m_spec.label, m_spec.range, nullptr,
                                               m_spec.memoryLimitMB);
    // A reference into the engine, so it may be used only while the engine lives.
    const ConversionPlan& plan = m_pEngine->plan();
    if (plan.belowOneEncoder)
        QTextStream(stderr) << QStringLiteral("LumoConverter: a memory limit of %1 MB is below the %2 MB one encoder "
                                              "needs; converting with one encoder\n")
                                   .arg(plan.budgetMB)
                                   .arg(plan.oneEncoderMB);
    if (m_spec.printPlan)
        QTextStream(stderr) << "LumoConverter: " << describePlan(plan) << '\n';
    connect(m_pEngine.get(), &IfConvertAVI::sendProgress, this, &ConversionJob::onProgress);
    connect(m_pEngine.get(), &IfConvertAVI::receivedComplete, this, &ConversionJob::onComplete);
}

// leftTime is a packed word: two special values are filtered out first, then a mark separates
// transcoding from writing, and the low 24 bits hold the seconds left.
void ConversionJob::onProgress(uint, uint complete, uint leftTime)
{
    if (!m_pReport || m_bCancel || m_bDone)
        return;
    if (leftTime == IfConvertAVI::kParsingWord || (leftTime & IfConvertAVI::kCancellingWord))
        return;
    // The 0..95 range is stretched to 101..194: 50 gives 101 + 50 * 93 / 95 = 149, and 95 gives
    // 194. The cap at 95 keeps this phase below 195.
    if (leftTime & IfConvertAVI::kTranscodingMark) {
        // Reading covers 0..95 percent of the engine's progress; 195 and above is writing.
        m_pReport->progress(101 + int(qMin<uint>(complete, 95)) * 93 / 95);
        m_pReport->secondsLeft(int(leftTime & 0x00FFFFFFu));
        return;
    }
    m_pReport->progress(195);
}

// Reads its counts from the engine, so it must run before finish() has the engine destroyed.
// Without any damage the summary stays as it was.
void ConversionJob::noteDamage()
{
    if (!m_pEngine)
        return;
    const int pictures = m_pEngine->undecodablePictures();
    const qint64 stoppedAt = m_pEngine->readingStoppedAt();
    QStringList parts;
    if (m_nSkippedBytes > 0)
        parts << QStringLiteral("damaged, %1 bytes skipped").arg(m_nSkippedBytes);
    if (pictures > 0)
        parts << QStringLiteral("%1 picture(s) could not be decoded").arg(pictures);
    if (stoppedAt >= 0)
        parts << QStringLiteral("reading stopped at byte %1 of %2, the rest is damaged")
                     .arg(stoppedAt)
                     .arg(QFileInfo(m_spec.source).size());
    if (!parts.isEmpty())
        m_strSummary = QFileInfo(m_spec.source).fileName() + QStringLiteral(": ") + parts.join(QStringLiteral("; "));
}

void ConversionJob::onComplete(COMPLETE_CODE code)
{
    // A signal can still arrive between finish() and the destruction of the engine, for instance
    // after the give-up timer; the first result stands.
    if (m_bDone)
        return;
    // Called for every code, so a failed or cancelled run also tells what was damaged.
    noteDamage();
    if (code == COMPLETE_SUCCESS) {
        if (m_pReport)
            m_pReport->progress(200);
        return finish(ExitSuccess);
    }
    if (code == COMPLETE_CANCELED)
        return fail(ExitConvertFailed, QStringLiteral("cancelled"));
    // The first failure ends the run: destroying the engine stops its stages and removes the
    // unfinished outputs.
    fail(exitCodeForComplete(code), QStringLiteral("conversion failed (code %1)").arg(int(code)));
}

void ConversionJob::onGiveUp()
{
    fail(ExitConvertFailed, QStringLiteral("cancelled"));
}

// The error is stored first, so that it can be read when done() is emitted.
void ConversionJob::fail(int exitCode, const QString& error)
{
    m_strError = error;
    finish(exitCode);
}

// The single way out for success, skip, failure and cancel. Only the first call has an effect, so
// done() is emitted once.
void ConversionJob::finish(int exitCode)
{
    if (m_bDone)
        return;
    m_bDone = true;
    m_giveUpTimer.stop();
    m_nExitCode = exitCode;
    // After a failure no output counts as made, so none may stay listed.
    if (exitCode != ExitSuccess)
        m_outputs.clear();
    // The engine may be inside one of its own signals here; it is destroyed (which ends its
    // threads) once control is back in the event loop.
    QMetaObject::invokeMethod(this, [this] {
        // The engine goes first, so whoever receives done() finds its threads ended. After an
        // early failure the pointer is null and this does nothing.
        m_pEngine.reset();
        emit done(m_nExitCode);
    }, Qt::QueuedConnection);
}

}  // namespace lumoconv
