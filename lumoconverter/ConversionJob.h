// SPDX-License-Identifier: GPL-3.0-or-later
// One recording converted into one output per layout: checks, the parse phase, then the
// engine, with progress to a report and one exit code at the end.
#pragma once

#include "CompleteCode.h"
#include "ExportOptions.h"
#include "LayoutFile.h"
#include "OutputName.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class IfConvertAVI;
struct ConversionPlan;

namespace lumoconv {

class ProgressReport;

struct JobSpec {
    QString source;
    // Its folder and its name without the last suffix give the output names:
    // folder/name_DESCRIPTION.suffix.
    QString namePattern;
    QList<int> layouts;  // empty: the default layout of the recording's mask
    bool label = false;
    QString suffix = QStringLiteral("mp4");
    // Refuse a layout that shows a stream the recording does not have (plain form); the
    // caller form converts it with the stream's placeholder.
    bool fittingOnly = false;
    ExportOptions range;
    // Outputs whose final name is already there are not made again (a complete output is only
    // ever there under its final name).
    bool skipExisting = false;
    int memoryLimitMB = 0;    // 0: the engine's default budget
    bool printPlan = false;   // the engine's plan to stderr
};

// The plan in one line: lanes, threads per lane, passes, budget.
QString describePlan(const ConversionPlan& plan);

// The exit code that tells the caller about an engine failure.
int exitCodeForComplete(COMPLETE_CODE code);

class ConversionJob : public QObject {
    Q_OBJECT
public:
    ConversionJob(const JobSpec& spec, const LayoutFile& layouts, ProgressReport* report,
                  QObject* parent = nullptr);
    ~ConversionJob() override;

    // Runs from the event loop; done() follows once.
    void start();
    void cancel();

    int exitCode() const { return m_nExitCode; }
    QString errorText() const { return m_strError; }
    QStringList outputs() const { return m_outputs; }
    // Every output was already there (skipExisting): nothing was made.
    bool skipped() const { return m_bSkipped; }
    // One line on what a damaged recording cost: pictures that could not be decoded and
    // where reading stopped; empty when the recording read and decoded cleanly.
    QString damageSummary() const { return m_strSummary; }

signals:
    void done(int exitCode);

private slots:
    void onProgress(uint passTime, uint complete, uint leftTime);
    void onComplete(COMPLETE_CODE code);
    void onGiveUp();

private:
    void run();
    void fail(int exitCode, const QString& error);
    void finish(int exitCode);
    void noteDamage();

    JobSpec m_spec;
    const LayoutFile& m_layouts;
    ProgressReport* m_pReport;
    std::unique_ptr<IfConvertAVI> m_pEngine;
    QTimer m_giveUpTimer;
    QStringList m_outputs;
    QString m_strError;
    QString m_strSummary;
    quint64 m_nSkippedBytes = 0;
    int m_nExitCode = 0;
    bool m_bCancel = false;
    bool m_bEngineCancelled = false;
    bool m_bDone = false;
    bool m_bSkipped = false;
};

}  // namespace lumoconv
