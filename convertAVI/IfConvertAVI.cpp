// SPDX-License-Identifier: GPL-3.0-or-later
#include "IfConvertAVI.h"

#include "IfCodec.h"
#include "IfDecoder.h"
#include "IfLayout.h"
#include "IfLoadAndDecode.h"
#include "IfSaveAndEncode.h"
#include "Memory.h"

#include <QDateTime>
#include <QThread>

struct IfConvertAVI::Output {
    std::unique_ptr<IfCodec> codec;
    std::unique_ptr<IfSaveAndEncode> encoder;
    std::unique_ptr<IfSaveAndEncode> writer;
};

IfConvertAVI::IfConvertAVI(const QString& inputFile, const QString& outputFile, int layout, bool addTime,
                           QObject* parent, int memoryLimitMB)
    : IfConvertAVI(inputFile, QList<ConvertOutput>{ConvertOutput{outputFile, layout}}, addTime, parent, memoryLimitMB)
{
}

IfConvertAVI::IfConvertAVI(const QString& inputFile, const QList<ConvertOutput>& outputs, bool addTime,
                           QObject* parent, int memoryLimitMB)
    : IfConvertAVI(inputFile, outputs, addTime, ExportOptions(), parent, memoryLimitMB)
{
}

IfConvertAVI::IfConvertAVI(const QString& inputFile, const QList<ConvertOutput>& outputs, bool addTime,
                           const ExportOptions& options, QObject* parent, int memoryLimitMB)
    : QObject(parent)
    , m_options(options)
{
    registerConvertMetaTypes();
    start(inputFile, outputs, addTime, memoryLimitMB);
}

IfConvertAVI::~IfConvertAVI()
{
    m_timer.stop();
    // Nothing more gets encoded or written; the loader may be waiting on an encoder's queue.
    for (auto& output : m_outputs) {
        output->encoder->setCanceled();
        output->writer->setCanceled();
    }
    // No encoder may hand a packet to a writer that is going away.
    for (auto& output : m_outputs)
        output->codec->abortVideo();
    m_pLoader.reset();
    for (auto& output : m_outputs) {
        output->encoder.reset();
        output->writer.reset();
    }
    // The codecs remove files that were not finished.
    m_outputs.clear();
    m_pDecoder.reset();
    // What the run kept for its encoders goes back, whatever the next run keeps.
    platform::returnLargeBlocksWhenFreed();
    platform::releaseFreedMemory();
}

int IfConvertAVI::undecodablePictures() const
{
    return m_pDecoder ? m_pDecoder->undecodablePictures() : 0;
}

qint64 IfConvertAVI::readingStoppedAt() const
{
    return m_pLoader ? m_pLoader->readingStoppedAt() : -1;
}

void IfConvertAVI::start(const QString& inputFile, const QList<ConvertOutput>& outputs, bool addTime,
                         int memoryLimitMB)
{
    m_strInput = inputFile;
    m_plan = planFor(int(outputs.size()), memoryLimitMB);
    // Each segment's encoder is made and freed on a thread of its own. Memory kept for the
    // next is memory that need not be faulted in and cleared again, but a long run grows by
    // fragmentation, so only a budget with room for that keeps it.
    if (m_plan.keepFreedBlocks)
        platform::keepFreedBlocks();
    else
        platform::returnLargeBlocksWhenFreed();
    for (const ConvertOutput& spec : outputs) {
        auto output = std::make_unique<Output>();
        output->codec = std::make_unique<IfCodec>(spec.layout, spec.fileName, addTime, nullptr, m_plan.encoder);
        output->codec->setRange(m_options);
        m_outputs.push_back(std::move(output));
    }
    for (auto& output : m_outputs) {
        output->encoder = std::make_unique<IfSaveAndEncode>(true, output->codec.get());
        output->writer = std::make_unique<IfSaveAndEncode>(false, output->codec.get());
    }

    connect(&m_timer, &QTimer::timeout, this, &IfConvertAVI::onTimeout);
    for (auto& output : m_outputs) {
        IfCodec* codec = output->codec.get();
        IfSaveAndEncode* encoder = output->encoder.get();
        IfSaveAndEncode* writer = output->writer.get();
        connect(codec, &IfCodec::sendComplete, this, &IfConvertAVI::onSendComplete, Qt::QueuedConnection);
        connect(encoder, &IfSaveAndEncode::sendComplete, this, &IfConvertAVI::onSendComplete, Qt::QueuedConnection);
        connect(writer, &IfSaveAndEncode::sendComplete, this, &IfConvertAVI::onSendComplete, Qt::QueuedConnection);
        connect(codec, &IfCodec::sendEncodeFrame, encoder, &IfSaveAndEncode::onEncodeBufferFrame,
                Qt::DirectConnection);
        connect(codec, &IfCodec::sendWriteFrame, writer, &IfSaveAndEncode::onWriteBufferFrame,
                Qt::DirectConnection);
        connect(encoder, &IfSaveAndEncode::internalEndWriteFrame, writer, &IfSaveAndEncode::onInternalEndWriteFrame,
                Qt::QueuedConnection);
        connect(encoder, &IfSaveAndEncode::internalCancelWrite, writer, &IfSaveAndEncode::onCancelWrite,
                Qt::QueuedConnection);
    }

    m_nStartTime = QDateTime::currentSecsSinceEpoch();
    startPass();
    m_nComplete = 0;
    m_nLeftTime = kParsingWord;
    m_timer.start(1000);
}

// One reading and decoding of the recording for the outputs of the current pass; the outputs
// of later passes wait without a canvas, an encoder or a picture.
void IfConvertAVI::startPass()
{
    m_pLoader.reset();  // the last pass's, idle
    m_pDecoder = std::make_unique<IfDecoder>();
    connect(m_pDecoder.get(), &IfDecoder::sendComplete, this, &IfConvertAVI::onSendComplete, Qt::QueuedConnection);
    QList<IfCodec*> codecs;
    for (int i = passBegin(m_nPass); i < passEnd(m_nPass); ++i)
        codecs.append(m_outputs[size_t(i)]->codec.get());
    m_pLoader = std::make_unique<IfLoadAndDecode>(m_strInput, m_pDecoder.get(), codecs, m_plan.composerQueue);
    m_pLoader->setRangeStart(m_options.fromMs);
    connect(m_pLoader.get(), &IfLoadAndDecode::sendComplete, this, &IfConvertAVI::onSendComplete,
            Qt::QueuedConnection);
    connect(m_pLoader.get(), &IfLoadAndDecode::sendProgress, this, &IfConvertAVI::onSendProgress,
            Qt::QueuedConnection);
    connect(m_pLoader.get(), &IfLoadAndDecode::sendStopped, this, &IfConvertAVI::onLoaderStopped,
            Qt::QueuedConnection);
    m_bLoadFinished = false;
    m_bLoadCanceled = false;
    m_bLoaderStopped = false;
    emit m_pLoader->internalProcess();
}

int IfConvertAVI::passBegin(int pass) const
{
    return qMin(int(m_outputs.size()), pass * m_plan.outputsPerPass);
}

int IfConvertAVI::passEnd(int pass) const
{
    return qMin(int(m_outputs.size()), (pass + 1) * m_plan.outputsPerPass);
}

void IfConvertAVI::startNextPassWhenDone()
{
    if (m_bCanceling || m_bFailed || m_bDone || !m_bLoaderStopped || !m_bLoadFinished || m_nPass + 1 >= m_plan.passes)
        return;
    if (m_nWriteFinished < passEnd(m_nPass))
        return;
    ++m_nPass;
    startPass();
}

int IfConvertAVI::defaultMemoryBudgetMB()
{
    return conversionplan::defaultBudgetMB(platform::physicalMemoryBytes() >> 20);
}

ConversionPlan IfConvertAVI::planFor(int outputs, int memoryLimitMB)
{
    PlanInput input;
    input.outputs = qMax(1, outputs);
    input.cores = QThread::idealThreadCount();
    input.memoryMB = platform::physicalMemoryBytes() >> 20;
    input.width = convert::kCanvasWidth;
    input.height = convert::kCanvasHeight;
    input.limitMB = qMax(0, memoryLimitMB);
    ConversionPlan plan = conversionplan::plan(input);
    if (qEnvironmentVariableIsSet("ZD_CONVERT_PASS_OUTPUTS")) {
        plan.outputsPerPass = qMax(1, qEnvironmentVariableIntValue("ZD_CONVERT_PASS_OUTPUTS"));
        plan.passes = (input.outputs + plan.outputsPerPass - 1) / plan.outputsPerPass;
    }
    if (qEnvironmentVariableIsSet("ZD_X264_ENCODERS")) {
        const int lanes = qMax(1, qEnvironmentVariableIntValue("ZD_X264_ENCODERS"));
        const int outputsAtOnce = qMin(input.outputs, plan.outputsPerPass);
        EncoderPlan& e = plan.encoder;
        e.lanes = lanes;
        if (lanes == 1) {
            e.threads = outputsAtOnce > 1 ? qMax(1, input.cores * 5 / 4 / outputsAtOnce) : 0;
            e.segmentPictures = 0;
            e.queuePictures = EncoderPlan().queuePictures;
            plan.keepFreedBlocks = false;
        } else {
            e.threads = qMax(1, input.cores * 5 / 4 / (lanes * outputsAtOnce));
            e.segmentPictures = conversionplan::kSegmentPictures;
            e.queuePictures = conversionplan::kSegmentPictures;
        }
    }
    return plan;
}

void IfConvertAVI::cancel()
{
    if (m_bDone)
        return;
    m_bCanceling = true;
    m_nLeftTime = kCancellingWord;
    m_pLoader->cancel();
    // Reading already over: the stages stop and delete the files themselves.
    if (m_bLoadFinished)
        cancelStages();
}

void IfConvertAVI::cancelStages()
{
    for (auto& output : m_outputs) {
        output->writer->cancel();
        output->encoder->cancel();
    }
}

void IfConvertAVI::onTimeout()
{
    emit sendProgress(uint(QDateTime::currentSecsSinceEpoch() - m_nStartTime), m_nComplete, m_nLeftTime);
}

void IfConvertAVI::onSendProgress(uint complete, uint leftTime)
{
    if (m_bCanceling || m_bLoadFinished)
        return;
    // Passes share the reading's part of the percentage.
    m_nComplete = uint((qint64(m_nPass) * 95 + complete) / m_plan.passes);
    m_nLeftTime = leftTime + kTranscodingMark;
}

void IfConvertAVI::onLoaderStopped()
{
    m_bLoaderStopped = true;
    // The loader stopped on a failure: nothing will drain, so the outputs are deleted now.
    if (!m_bLoadFinished && !m_bLoadCanceled)
        cancelStages();
    else
        startNextPassWhenDone();
}

void IfConvertAVI::onOutputDone(bool canceled)
{
    if (m_bDone)
        return;
    if (canceled)
        ++m_nCanceled;
    else
        ++m_nWriteFinished;
    if (m_nCanceled + m_nWriteFinished < int(m_outputs.size())) {
        startNextPassWhenDone();
        return;
    }
    m_bDone = true;
    // All or nothing: the outputs get their final names only when every one is complete and
    // no failure was reported; a cancelled or failed run leaves none of them (and the files
    // of those names untouched).
    if (m_bFailed || m_nCanceled > 0) {
        for (auto& output : m_outputs)
            output->codec->removeOutput();
    } else {
        for (auto& output : m_outputs)
            if (!output->codec->commit())
                m_bFailed = true;  // its code follows
    }
    // After a failure the timer goes on until the front end deletes the coordinator.
    if (m_bFailed)
        return;
    m_timer.stop();
    emit receivedComplete(m_nCanceled > 0 ? COMPLETE_CANCELED : COMPLETE_SUCCESS);
}

void IfConvertAVI::onSendComplete(COMPLETE_CODE code)
{
    switch (code) {
    case COMPLETE_LOAD_CANCELED:
        m_bLoadCanceled = true;
        cancelStages();
        break;
    case COMPLETE_LOAD_FINISHED:
        if (m_bLoadCanceled)
            break;
        m_bLoadFinished = true;
        if (m_bCanceling) {
            cancelStages();
            break;
        }
        for (int i = passBegin(m_nPass); i < passEnd(m_nPass); ++i)
            QMetaObject::invokeMethod(m_outputs[size_t(i)]->encoder.get(), &IfSaveAndEncode::onCompleteLoadFrame,
                                      Qt::QueuedConnection);
        if (m_nPass + 1 < m_plan.passes)
            break;  // the next pass reads again once these outputs are written
        // The last encoders give their memory back as they finish, beside those still at
        // work, instead of all at the end.
        platform::returnLargeBlocksWhenFreed();
        emit sendLoadComplete();
        m_nComplete = 97;
        if (!m_bCanceling)
            m_nLeftTime = 0;
        if (m_outputs.empty())
            onOutputDone(false);  // nothing to write
        break;
    case COMPLETE_CANCELED:
        onOutputDone(true);
        break;
    case COMPLETE_WRITE_FINISHED:
        onOutputDone(false);
        break;
    default:
        if (code >= COMPLETE_NO_INPUT && code <= COMPLETE_UNUSED_20) {
            m_bFailed = true;
            if (!m_reportedFailures.contains(code)) {
                m_reportedFailures.append(code);
                emit receivedComplete(code);
            }
        }
        break;
    }
}
