// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConverterRun.h"

#include "ConversionJob.h"
#include "ExitCodes.h"
#include "ProgressChannel.h"
#include "TerminalProgress.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace lumoconv {

// The request is copied, but the layouts are held by reference and passed on to each job, so they
// must outlive the run.
ConverterRun::ConverterRun(const Request& request, const LayoutFile& layouts, ProgressChannel* channel,
                           QObject* parent)
    : QObject(parent)
    , m_request(request)
    , m_layouts(layouts)
    , m_pChannel(channel)
{
}

ConverterRun::~ConverterRun() = default;

QList<ConverterRun::Item> ConverterRun::expandSources(const Request& request)
{
    QList<Item> items;
    for (const QString& source : request.sources) {
        const QFileInfo info(source);
        // In the caller form even a folder is passed on as it stands, so one source always gives
        // one item.
        if (request.callerForm || !info.isDir()) {
            items.append(Item{source, QString()});
            continue;
        }
        QList<Item> found;
        const QDir root(info.absoluteFilePath());
        // Unreadable files drop out here without a message, while a file named directly still
        // reaches its job.
        QDirIterator it(source, {QStringLiteral("*.lumo")}, QDir::Files | QDir::Readable | QDir::Hidden,
                        request.recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
        while (it.hasNext()) {
            const QString path = it.next();
            // With source /rec, /rec/a/b/x.lumo gives "a/b"; a file directly in /rec gives ".",
            // which is stored as an empty subfolder.
            const QString folder = root.relativeFilePath(QFileInfo(path).absolutePath());
            found.append(Item{path, folder == QLatin1String(".") ? QString() : folder});
        }
        // The iterator promises no order. Only this folder's finds are sorted, so the sources
        // themselves keep the order of the request.
        std::sort(found.begin(), found.end(), [](const Item& a, const Item& b) { return a.source < b.source; });
        items.append(found);
    }
    if (request.shardCount > 1)
        items = shareOf(items, request.shardIndex, request.shardCount);
    return items;
}

QList<ConverterRun::Item> ConverterRun::shareOf(QList<Item> items, int index, int count)
{
    // Sorted and without repeats, so that every machine of a job sees the same list.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.source < b.source; });
    // std::unique drops only neighbours, so the sort has to come first. Paths are compared as
    // text: one file reached by two spellings stays in twice.
    items.erase(std::unique(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.source == b.source; }),
                items.end());
    QList<Item> share;
    // With 7 items and count 3, index 1 takes positions 0, 3 and 6, index 2 takes 1 and 4, and
    // index 3 takes 2 and 5, so the shares never overlap.
    for (int i = index - 1; i < items.size(); i += count)
        share.append(items.at(i));
    return share;
}

bool ConverterRun::isBatch() const
{
    if (m_request.callerForm)
        return false;
    if (m_request.sources.size() > 1 || m_request.skipExisting || m_request.shardCount > 1)
        return true;
    return std::any_of(m_request.sources.begin(), m_request.sources.end(),
                       [](const QString& source) { return QFileInfo(source).isDir(); });
}

void ConverterRun::start()
{
    m_items = expandSources(m_request);
    // From the event loop: the run may be over at once.
    QMetaObject::invokeMethod(this, &ConverterRun::startNext, Qt::QueuedConnection);
}

void ConverterRun::cancel()
{
    // The flag keeps startNext() from taking another item; the running job has to be told
    // separately. Between jobs m_pJob is null and the flag alone does the work.
    m_bCancel = true;
    if (m_pJob)
        m_pJob->cancel();
}

QString ConverterRun::namePatternFor(const Item& item) const
{
    if (m_request.callerForm)
        return m_request.outputPath.isEmpty() ? item.source : m_request.outputPath;
    if (m_request.outputDir.isEmpty())
        return item.source;
    if (item.subfolder.isEmpty())
        return m_request.outputDir + QLatin1Char('/') + QFileInfo(item.source).fileName();
    // A folder's tree is kept under the output folder, so that equal names do not meet.
    const QString folder = m_request.outputDir + QLatin1Char('/') + item.subfolder;
    // mkpath() creates missing parents too, so without this check a mistyped output folder would
    // be created instead of staying missing.
    if (QFileInfo(m_request.outputDir).isDir())
        QDir().mkpath(folder);
    return folder + QLatin1Char('/') + QFileInfo(item.source).fileName();
}

void ConverterRun::startNext()
{
    // Each job's end leads back here, so this one place ends the run, whether the list is used up
    // or the run was cancelled.
    if (m_bCancel || m_nNext >= m_items.size()) {
        if (m_items.isEmpty() && m_nExitCode == ExitSuccess) {
            QTextStream(stderr) << "LumoConverter: no recordings to convert\n";
            // An empty share is no error: with 2 recordings in 3 shares, the third gets nothing
            // and still exits with success.
            if (m_request.shardCount <= 1)
                m_nExitCode = ExitBadInput;
        }
        if (isBatch())
            QTextStream(stderr) << QStringLiteral("LumoConverter: %1 converted, %2 skipped, %3 failed\n")
                                       .arg(m_nConverted)
                                       .arg(m_nSkipped)
                                       .arg(m_nFailed);
        emit finished(m_nExitCode);
        return;
    }
    const Item item = m_items.at(m_nNext++);
    const QString source = item.source;
    JobSpec spec;
    spec.source = source;
    spec.namePattern = namePatternFor(item);
    spec.range = ExportOptions{m_request.fromMs, m_request.toMs};
    spec.skipExisting = m_request.skipExisting;
    spec.layouts = m_request.layouts;
    spec.label = m_request.label;
    spec.suffix = m_request.suffix;
    spec.fittingOnly = !m_request.callerForm;
    spec.memoryLimitMB = m_request.memoryLimitMB;
    spec.printPlan = m_request.verbose;

    m_pTerminal.reset();
    if (TerminalProgress::wanted())
        m_pTerminal = std::make_unique<TerminalProgress>(QFileInfo(source).fileName());
    // The pair holds plain pointers and skips a null one, so a missing channel or terminal is
    // fine. It is built before the job, which keeps a pointer to it.
    m_pReport = std::make_unique<ReportPair>(m_pChannel, m_pTerminal.get());
    m_pJob = std::make_unique<ConversionJob>(spec, m_layouts, m_pReport.get());
    connect(m_pJob.get(), &ConversionJob::done, this, &ConverterRun::onJobDone);
    m_pJob->start();
}

void ConverterRun::onJobDone(int exitCode)
{
    if (m_pTerminal)
        m_pTerminal->finished();
    if (!m_pJob->damageSummary().isEmpty())
        QTextStream(stderr) << "LumoConverter: " << m_pJob->damageSummary() << '\n';
    if (exitCode == ExitSuccess) {
        // A skipped job also ends with ExitSuccess, so only skipped() tells the two counts apart.
        // Output paths go to stdout and messages to stderr, which keeps the path list usable in a
        // pipe.
        ++(m_pJob->skipped() ? m_nSkipped : m_nConverted);
        QTextStream out(stdout);
        for (const QString& output : m_pJob->outputs())
            out << output << '\n';
    } else {
        QTextStream(stderr) << "LumoConverter: " << m_pJob->errorText() << '\n';
        ++m_nFailed;
        // A failure does not stop the batch. If one job fails with 7 and a later one with 1, the
        // run ends with 7.
        if (m_nExitCode == ExitSuccess)
            m_nExitCode = exitCode;
    }
    // The job is inside its own signal; it goes when control is back in the event loop.
    m_pJob.release()->deleteLater();
    startNext();
}

}  // namespace lumoconv
