// SPDX-License-Identifier: GPL-3.0-or-later
// A whole conversion run of the program: its recordings one after another, each with its
// own job, and the exit code of the first failure. Folders stand for the recordings in them
// (in their subfolders too with --recursive), sorted by path; --shard keeps one of N shares
// of the whole sorted list. A batch ends with a summary line on the error output.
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

    struct Item {
        QString source;
        QString subfolder;  // of a recording found in a folder, relative to that folder
    };
    // The recordings the request stands for; a source that is not a folder stands for itself
    // (the job reports it when it is missing).
    static QList<Item> expandSources(const Request& request);
    // The share (1-based index of count) of a sorted list: every count-th item.
    static QList<Item> shareOf(QList<Item> items, int index, int count);

signals:
    void finished(int exitCode);

private slots:
    void onJobDone(int exitCode);

private:
    Q_INVOKABLE void startNext();
    QString namePatternFor(const Item& item) const;
    bool isBatch() const;

    Request m_request;
    const LayoutFile& m_layouts;
    ProgressChannel* m_pChannel;
    std::unique_ptr<TerminalProgress> m_pTerminal;
    std::unique_ptr<ReportPair> m_pReport;
    std::unique_ptr<ConversionJob> m_pJob;
    QList<Item> m_items;
    int m_nNext = 0;
    int m_nConverted = 0;
    int m_nSkipped = 0;
    int m_nFailed = 0;
    int m_nExitCode = 0;
    bool m_bCancel = false;
};

}  // namespace lumoconv
