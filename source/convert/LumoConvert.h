// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion page of the convert-and-upload wizard: shows what a recording holds, takes
// the source, the destination folder, the format, the layouts and the time label, and runs
// the conversion: MP4 in the program (IfConvertAVI), MOV through LumoConverter followed by
// the progress server. Progress goes to the wizard's progress dialog.
#pragma once

#include "CompleteCode.h"
#include "DestinationCheck.h"
#include "ExportOptions.h"
#include "IfConvertAVI.h"
#include "RecordingInfo.h"
#include "ServiceRow.h"
#include "UploadIntf.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace Ui {
class LumoConvert;
}
class LumoConvert_thread;
class UiProgress;
class QLabel;
class QListWidget;
class QLineEdit;
class QPushButton;
class myListView;
class server_thread;

class LumoConvert : public QFrame
{
    Q_OBJECT
public:
    explicit LumoConvert(QWidget *parent = nullptr, const QString *file = nullptr);
    ~LumoConvert() override;

    bool setFile(const QString &path);
    // Several recordings: converted one after another with the same settings (each with its
    // default layout unless the chosen ones fit it), one progress dialog for all; the
    // finished ones stay when the batch is cancelled or one of them fails. One path: setFile.
    bool setFiles(const QStringList &paths);
    const QStringList &batchFiles() const { return m_batch; }
    // What the batch list says of each recording.
    enum BatchState { BatchWaiting, BatchConverting, BatchDone, BatchFailed, BatchCancelled };
    QList<BatchState> batchStates() const { return m_batchStates; }
    void startConvert();
    void setProgressDialog(UiProgress *dialog);
    void cancelConversion();
    void resetConversion();
    bool getUploadRequest(int &mask, QStringList &files) const;
    void updateUploadAccounts();

    // Layout list of a recording from layout.ini in the program folder.
    void loadLayouts(int mask, const RecordingInfo &info);
    // The [default] layout of a stream mask, read from layout.ini again; 0 when there is none.
    static int defaultLayout(int mask);

    // Free bytes of the volume holding a path; false when it cannot be asked. Tests replace
    // the platform's query.
    using FreeSpaceQuery = DestinationCheck::FreeSpaceQuery;
    void setFreeSpaceQuery(FreeSpaceQuery query) { m_freeSpace = std::move(query); }

    // The player's recording and position (ms), for "Player position"; false when nothing
    // plays. Without a source the button stays disabled.
    using PositionSource = std::function<bool(QString *file, qint64 *ms)>;
    void setPositionSource(PositionSource source);
    // Format box entries.
    enum Format { FormatMp4 = 0, FormatMov = 1, FormatM4a = 2, FormatWav = 3 };
    // The range typed in From and To; false (with a warning) when it cannot be converted.
    bool readRange(ExportOptions *range);

    bool isConverting() const { return m_bConverting; }
    QString sourcePath() const { return m_strSource; }
    const QList<int> &layoutNumbers() const { return m_layoutNumbers; }
    const QStringList &outputFiles() const { return m_outputFiles; }
    LumoConvert_thread *converterThread() const { return m_pConvertThread.get(); }
    server_thread *progressServer() const { return m_pServer.get(); }
    IfConvertAVI *engine() const { return m_pEngine.get(); }

signals:
    void chooseFileChanged(QString file);
    // A row's "Link…" was pressed: the account is linked in the settings window.
    void linkRequested(UploadIntf::SOCIALSITE site);
    void convertCompleted();

private slots:
    void on_btnSrc_clicked();
    void on_btnDes_clicked();
    void on_cbxFormat_currentIndexChanged(int index);
    void onFinishedConvertMOV();
    void onReceivedProgress(uint passTime, uint complete, uint leftTime);
    // The progress server's times of a MOV conversion.
    void onServerTime(int phase, uint elapsedSeconds, uint complete, int leftSeconds);
    void onReceivedComplete(COMPLETE_CODE code);

protected:
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startConvertMP4();
    void startChosenFormat();  // by the format box
    void startConvertMOV();
    void startConvertSound(const QString &suffix);
    // Starts the engine on outputs with the page's range; progress as for MP4.
    void startEngine(const QList<ConvertOutput> &outputs, bool addTime, const ExportOptions &range);
    void addRangeFields();
    void retranslateRange();
    // The recording's figures for the size estimates: those of the range.
    RecordingInfo rangedInfo() const;
    void fillFromPlayer();
    void startBatchItem();
    // One recording converted: the next one of a batch, or the end of the conversion.
    void itemCompleted();
    void endBatch(BatchState last);
    void showBatchStates();
    bool inBatch() const { return m_nBatchIndex >= 0; }
    // Seconds left for the rest of a batch after the current recording, at the pace so far.
    qint64 batchSecondsAfter(uint passTime, uint complete) const;
    enum Phase { PhaseParsing, PhaseTranscoding, PhaseWriting, PhaseCanceling };
    // The dialog's time line of either kind of conversion; leftSeconds < 0: not known. In a
    // batch the time left is that of the whole batch.
    void showTime(Phase phase, uint elapsedSeconds, uint complete, qint64 leftSeconds);
    // Row of a layout number in the list, or -1.
    int rowOfLayout(int number) const;
    QString rowDescription(int row) const;
    // The file a layout's row converts to: the converter's naming rule, in the destination.
    QString outputPattern() const;
    QString outputPath(int row, const QString &suffix) const;
    // "Ok" to replace an existing file; the buttons beyond Ok and No only when given.
    int askReplace(const QString &path, bool forAll);
    void showProcessText();
    // Count and names of the recording's streams, in the interface's language.
    void showStreams(int mask);
    void showProgress();
    // Checks the destination folder for outputs of neededMiB; says why not and resets when
    // it cannot take them.
    bool destinationFits(quint64 neededMiB);
    // The text of a failed run: the destination's fault when it went away or stopped taking
    // files meanwhile, else fallback.
    QString failureText(const QString &fallback) const;
    void warn(const QString &text);
    void failureReset();
    void stopServer(bool atOnce);
    void applyListToolTip();
    QList<ServiceRow> serviceRows() const;

    std::unique_ptr<Ui::LumoConvert> m_ui;
    UiProgress *m_pProgress = nullptr;
    myListView *m_pListView = nullptr;
    std::unique_ptr<LumoConvert_thread> m_pConvertThread;
    QString m_strSource;
    QString m_strRunFolder;  // the destination checked for the current run
    std::unique_ptr<server_thread> m_pServer;
    UploadIntf *m_pUpload = nullptr;
    QList<int> m_layoutNumbers;
    QStringList m_outputFiles;
    bool m_bConverting = false;
    bool m_bCancelRequested = false;
    bool m_bClosing = false;
    int m_nStreamMask = 0;
    bool m_bMovRunning = false;  // from the converter's start to the page's handling of its end
    bool m_bAbandoned = false;   // reset while the converter ran: its end is not reported
    std::unique_ptr<IfConvertAVI> m_pEngine;
    FreeSpaceQuery m_freeSpace;
    RecordingInfo m_info;
    QLabel *m_pRangeLabel = nullptr;
    QLabel *m_pFromLabel = nullptr;
    QLabel *m_pToLabel = nullptr;
    QLineEdit *m_pFrom = nullptr;
    QLineEdit *m_pTo = nullptr;
    QPushButton *m_pPlayerPosition = nullptr;
    PositionSource m_position;
    QListWidget *m_pBatchList = nullptr;
    QStringList m_batch;
    QList<BatchState> m_batchStates;
    QList<qint64> m_batchSeconds;  // each recording's length
    QStringList m_batchOutputs;
    QList<int> m_batchLayouts;     // the layouts chosen when the batch started
    int m_nBatchIndex = -1;        // the recording being converted; -1: no batch runs
    qint64 m_nBatchElapsedMs = 0;  // what the finished recordings took
    QElapsedTimer m_itemTimer;     // since the current recording started
};
