#include "ConverterRun.h"

#include "ConversionJob.h"
#include "ExitCodes.h"
#include "ProgressChannel.h"
#include "TerminalProgress.h"

#include <QFileInfo>
#include <QTextStream>

namespace lumoconv {

ConverterRun::ConverterRun(const Request& request, const LayoutFile& layouts, ProgressChannel* channel,
                           QObject* parent)
    : QObject(parent)
    , m_request(request)
    , m_layouts(layouts)
    , m_pChannel(channel)
{
}

ConverterRun::~ConverterRun() = default;

void ConverterRun::start()
{
    startNext();
}

void ConverterRun::cancel()
{
    m_bCancel = true;
    if (m_pJob)
        m_pJob->cancel();
}

QString ConverterRun::namePatternFor(const QString& source) const
{
    if (m_request.callerForm)
        return m_request.outputPath.isEmpty() ? source : m_request.outputPath;
    if (m_request.outputDir.isEmpty())
        return source;
    return m_request.outputDir + QLatin1Char('/') + QFileInfo(source).fileName();
}

void ConverterRun::startNext()
{
    if (m_bCancel || m_nNext >= m_request.sources.size()) {
        emit finished(m_nExitCode);
        return;
    }
    const QString source = m_request.sources.at(m_nNext++);
    JobSpec spec;
    spec.source = source;
    spec.namePattern = namePatternFor(source);
    spec.layouts = m_request.layouts;
    spec.label = m_request.label;
    spec.suffix = m_request.suffix;
    spec.fittingOnly = !m_request.callerForm;
    spec.memoryLimitMB = m_request.memoryLimitMB;
    spec.printPlan = m_request.verbose;

    m_pTerminal.reset();
    if (TerminalProgress::wanted())
        m_pTerminal = std::make_unique<TerminalProgress>(QFileInfo(source).fileName());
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
        QTextStream out(stdout);
        for (const QString& output : m_pJob->outputs())
            out << output << '\n';
    } else {
        QTextStream(stderr) << "LumoConverter: " << m_pJob->errorText() << '\n';
        if (m_nExitCode == ExitSuccess)
            m_nExitCode = exitCode;
    }
    // The job is inside its own signal; it goes when control is back in the event loop.
    m_pJob.release()->deleteLater();
    startNext();
}

}  // namespace lumoconv
