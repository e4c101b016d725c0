// SPDX-License-Identifier: GPL-3.0-or-later
#include "IfSaveAndEncode.h"

#include "ConvertLog.h"
#include "IfCodec.h"

#include <QDebug>
#include <QMutexLocker>

extern "C" {
#include <libavcodec/packet.h>
#include <libavutil/frame.h>
}

IfSaveAndEncode::IfSaveAndEncode(bool isEncoder, IfCodec* codec, QObject* parent)
    : QThread(parent)
    , m_bEncoder(isEncoder)
    , m_pCodec(codec)
    , m_nBufferLimit(qMax(1, codec->encoderPlan().bufferPictures))
{
    registerConvertMetaTypes();
    moveToThread(this);
    if (m_bEncoder) {
        connect(this, &IfSaveAndEncode::internalEncodeFrame, this, &IfSaveAndEncode::onInternalEncodeFrame,
                Qt::QueuedConnection);
        connect(this, &IfSaveAndEncode::internalWaitCancel, this, &IfSaveAndEncode::onInternalWaitCancel,
                Qt::QueuedConnection);
    } else {
        connect(this, &IfSaveAndEncode::internalWriteFrame, this, &IfSaveAndEncode::onInternalWriteFrame,
                Qt::QueuedConnection);
    }
    start(m_bEncoder ? QThread::TimeCriticalPriority : QThread::InheritPriority);
}

IfSaveAndEncode::~IfSaveAndEncode()
{
    setCanceled();
    // Quit behind what is queued: with the cancel flag set the pictures and packets still
    // waiting are freed on the way.
    QMetaObject::invokeMethod(this, "quit", Qt::QueuedConnection);
    wait();
}

void IfSaveAndEncode::setCanceled()
{
    {
        QMutexLocker lock(&m_cancelMutex);
        m_bCancel = true;
    }
    // A picture waiting for a busy encoder is let go at once.
    if (m_bEncoder)
        m_pCodec->requestVideoAbort();
}

bool IfSaveAndEncode::isCanceled() const
{
    QMutexLocker lock(&m_cancelMutex);
    return m_bCancel;
}

int IfSaveAndEncode::bufferedCount() const
{
    QMutexLocker lock(&m_countMutex);
    return m_nBufferCount;
}

void IfSaveAndEncode::cancel()
{
    setCanceled();
    if (m_bEncoder)
        emit internalWaitCancel();
}

void IfSaveAndEncode::onEncodeBufferFrame(AVFrame* encPicture, quint64 mtime)
{
    // Back-pressure: the loader waits here while the encoder has its limit of pictures to do;
    // it looks again every 250 ms, or as soon as the encoder has taken one.
    {
        QMutexLocker lock(&m_countMutex);
        while (m_nBufferCount >= m_nBufferLimit && !isCanceled())
            m_countChanged.wait(&m_countMutex, 250);
        if (isCanceled()) {
            lock.unlock();
            av_frame_free(&encPicture);
            return;
        }
        ++m_nBufferCount;
    }
    emit internalEncodeFrame(encPicture, mtime);
}

void IfSaveAndEncode::onInternalEncodeFrame(AVFrame* encPicture, quint64 mtime)
{
    if (isCanceled())
        av_frame_free(&encPicture);
    else
        m_pCodec->encodeVideo(encPicture, mtime);
    QMutexLocker lock(&m_countMutex);
    --m_nBufferCount;
    m_countChanged.wakeAll();
}

void IfSaveAndEncode::onInternalWaitCancel()
{
    // Runs after the picture being encoded, if any; once the encoders have stopped, nothing
    // but the writer touches the codec and the writer may delete the file.
    m_pCodec->abortVideo();
    emit internalCancelWrite();
}

void IfSaveAndEncode::onCompleteLoadFrame()
{
    qCDebug(lcConvert) << "bufferFrameCount=" << bufferedCount();
    if (isCanceled())
        return;
    // Every video packet is queued to the writer before the end of writing is.
    m_pCodec->finishVideo();
    if (!isCanceled())
        emit internalEndWriteFrame();
}

void IfSaveAndEncode::onWriteBufferFrame(AVPacket* encPacket)
{
    emit internalWriteFrame(encPacket);
}

void IfSaveAndEncode::onInternalWriteFrame(AVPacket* encPacket)
{
    if (isCanceled())
        av_packet_free(&encPacket);
    else
        m_pCodec->writePacket(encPacket);
}

void IfSaveAndEncode::onInternalEndWriteFrame()
{
    if (isCanceled() || m_bFinished)
        return;
    m_bFinished = true;
    m_pCodec->finish(false);
    emit sendComplete(COMPLETE_WRITE_FINISHED);
}

void IfSaveAndEncode::onCancelWrite()
{
    if (m_bFinished)
        return;
    setCanceled();
    m_bFinished = true;
    m_pCodec->finish(true);
    emit sendComplete(COMPLETE_CANCELED);
}
