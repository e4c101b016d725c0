// A whole conversion run of the program: its recordings one after another, each with its
// own job, and the exit code of the first failure.
#pragma once

#include "CommandLine.h"
#include "LayoutFile.h"
#include "ProgressReport.h"

#include <QObject>

#include <memory>

namespace lumoconv {

class ConversionJob;
class ProgressChannel;
class TerminalProgress;

class ConverterRun : public QObject {
    Q_OBJECT
public:
    // The channel (may be null) is not owned and must outlive the run.
    ConverterRun(const Request& request, const LayoutFile& layouts, ProgressChannel* channel,
                 QObject* parent = nullptr);
    ~ConverterRun() override;

    void start();
    void cancel();

signals:
    void finished(int exitCode);

private slots:
    void onJobDone(int exitCode);

private:
    void startNext();
    QString namePatternFor(const QString& source) const;

    Request m_request;
    const LayoutFile& m_layouts;
    ProgressChannel* m_pChannel;
    std::unique_ptr<TerminalProgress> m_pTerminal;
    std::unique_ptr<ReportPair> m_pReport;
    std::unique_ptr<ConversionJob> m_pJob;
    int m_nNext = 0;
    int m_nExitCode = 0;
    bool m_bCancel = false;
};

}  // namespace lumoconv
