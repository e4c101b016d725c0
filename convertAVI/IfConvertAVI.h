// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion engine's public class: converts one recording into one or more 1280 x 720
// H.264/AAC files, one per layout, in a pipeline of threads (loader, then per output an
// encoder stage and a writer stage). Construction starts the conversion at once; progress
// comes every second, and one final code ends the run.
//
// Use from a thread with an event loop (the GUI thread, or the main thread of a command-line
// program): every signal below is emitted there. The date-and-time label is drawn with
// QFont/QPainter, so a QGuiApplication must exist (the "offscreen" platform will do).
//
// Several layouts in one run: pass several ConvertOutput entries. The recording is read and
// every video packet is decoded once per pass; each layout composes its own canvas from those
// decoded pictures and has its own encoders and file. So that memory stays within the run's
// budget whatever the number of layouts, only some outputs encode at once (plan()) and the
// rest wait for another pass over the recording. The run reports as one: progress covers the
// whole run, COMPLETE_SUCCESS only when every output is complete.
//
// Memory: the run plans its encoders within a budget (ConversionPlan.h), by default a quarter
// of the machine's memory, at least 400 MB and at most 4 GB; memoryLimitMB replaces it.
//
// Container: chosen from each output name's suffix (".mp4" MP4, ".mov" QuickTime), index at
// the front of the file in both. Each output is written under a temporary name in its folder
// (locked while written; the next run in the folder removes those of runs that died). The
// outputs get their final names together, once every one is complete and no failure was
// reported; a cancelled or failed run removes them all and leaves existing files of the final
// names untouched, so that what the run reports is what is on the disk.
//
// Streams announced as H.261 are not decoded: their area keeps the placeholder picture. A
// front end that wants to refuse such recordings reads the identifiers with
// lumo::readFirstHeader (zd_format) before it starts a conversion.
//
// FFmpeg writes the output's format description and the encoders' reports through av_log at
// its default level; a program that wants a quiet terminal lowers it (av_log_set_level).
//
// Encoder speed: the x264 preset is "veryslow". The environment variable ZD_X264_PRESET, when
// set, replaces it (tests and benchmarks only; nothing else in the program sets it).
//
// Encoders: on a machine with more than two cores each output's pictures are cut at every
// 25th picture (an IDR picture) into segments that several encoders code at the same time;
// the file is written in picture order and is what one encoder would write, picture for
// picture. ZD_X264_ENCODERS=N (tests and benchmarks) sets the encoders per output; 1 forces a
// single encoder. ZD_CONVERT_PASS_OUTPUTS=N (tests) sets the outputs of a pass.
#pragma once

#include "CompleteCode.h"
#include "ExportOptions.h"
#include "ConversionPlan.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

class IfCodec;
class IfDecoder;
class IfLoadAndDecode;
class IfSaveAndEncode;

struct ConvertOutput {
    QString fileName;  // final name; the suffix selects the container
    int layout = 0;    // layout index 0..13
};

class IfConvertAVI : public QObject {
    Q_OBJECT
public:
    // One output file with one layout.
    IfConvertAVI(const QString& inputFile, const QString& outputFile, int layout, bool addTime,
                 QObject* parent = nullptr, int memoryLimitMB = 0);
    // Several outputs, each with its layout, from one reading and decoding of the recording.
    // memoryLimitMB 0: the default budget.
    IfConvertAVI(const QString& inputFile, const QList<ConvertOutput>& outputs, bool addTime,
                 QObject* parent = nullptr, int memoryLimitMB = 0);
    // The same with a time range (the whole recording by default).
    IfConvertAVI(const QString& inputFile, const QList<ConvertOutput>& outputs, bool addTime,
                 const ExportOptions& options, QObject* parent = nullptr, int memoryLimitMB = 0);
    ~IfConvertAVI() override;

    // Stops the run: the left-time word becomes 0x80000000, then COMPLETE_CANCELED follows
    // once every output file has been removed.
    void cancel();

    // What reading and decoding met so far: damaged pictures, and where reading stopped in a
    // damaged file (-1 when it read to the end).
    int undecodablePictures() const;
    qint64 readingStoppedAt() const;

    // Left-time word values and masks (third value of sendProgress).
    static constexpr uint kParsingWord = 0xFFFFFFFFu;
    static constexpr uint kCancellingWord = 0x80000000u;
    static constexpr uint kTranscodingMark = 0x7F000000u;  // low 24 bits: seconds left

    // The plan of a run of `outputs` outputs on this machine (its cores and memory), with the
    // environment's overrides; memoryLimitMB 0: the default budget.
    static ConversionPlan planFor(int outputs, int memoryLimitMB = 0);
    // The budget a run takes when none is given, from this machine's memory.
    static int defaultMemoryBudgetMB();
    const ConversionPlan& plan() const { return m_plan; }

signals:
    // Every second: seconds since the start, percent (0..95 while reading, 97 while the
    // encoders and writers drain), and the left-time word (phase, see above).
    void sendProgress(uint passTime, uint complete, uint leftTime);
    void sendLoadComplete();
    // COMPLETE_SUCCESS, COMPLETE_CANCELED, or a failure code (5 and above). Each failure code
    // is reported once; after a failure no success follows.
    void receivedComplete(COMPLETE_CODE code);

private slots:
    void onTimeout();
    void onSendProgress(uint complete, uint leftTime);
    void onSendComplete(COMPLETE_CODE code);
    void onLoaderStopped();

private:
    void start(const QString& inputFile, const QList<ConvertOutput>& outputs, bool addTime, int memoryLimitMB);
    void startPass();
    void startNextPassWhenDone();
    int passBegin(int pass) const;
    int passEnd(int pass) const;
    void cancelStages();
    void onOutputDone(bool canceled);

    struct Output;
    std::unique_ptr<IfDecoder> m_pDecoder;
    std::unique_ptr<IfLoadAndDecode> m_pLoader;
    std::vector<std::unique_ptr<Output>> m_outputs;
    QTimer m_timer;
    qint64 m_nStartTime = 0;  // seconds since 1970
    uint m_nComplete = 0;
    uint m_nLeftTime = kParsingWord;
    int m_nWriteFinished = 0;
    int m_nCanceled = 0;
    bool m_bFailed = false;
    bool m_bCanceling = false;
    bool m_bLoadCanceled = false;
    bool m_bLoadFinished = false;
    bool m_bLoaderStopped = false;
    QString m_strInput;
    ExportOptions m_options;
    ConversionPlan m_plan;
    int m_nPass = 0;
    bool m_bDone = false;
    QList<int> m_reportedFailures;
};
