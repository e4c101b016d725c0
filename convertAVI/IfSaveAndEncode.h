// SPDX-License-Identifier: GPL-3.0-or-later
// One stage of an output's pipeline in a thread of its own: the encoder stage turns composed
// pictures into H.264 packets and holds the loader back while its limit of pictures wait
// (EncoderPlan::bufferPictures: the encoders keep their own lookahead, so a few are enough);
// the writer stage writes every packet and finishes the file. On cancel the encoder stage drops what
// waits and hands the finish to the writer stage, so that only the writer thread ever writes
// the output.
#pragma once

#include "CompleteCode.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

struct AVFrame;
struct AVPacket;
class IfCodec;

class IfSaveAndEncode : public QThread {
    Q_OBJECT
public:
    IfSaveAndEncode(bool isEncoder, IfCodec* codec, QObject* parent = nullptr);
    ~IfSaveAndEncode() override;

    // Encoder stage: drops the waiting pictures and asks the writer stage (wired with
    // internalCancelWrite -> onCancelWrite) to delete the file. Writer stage: drops the waiting
    // packets; the finish then comes through onCancelWrite.
    void cancel();
    // Sets only the cancel flag (used before destruction, so nothing more gets encoded).
    void setCanceled();
    bool isCanceled() const;
    int bufferedCount() const;

signals:
    void sendComplete(COMPLETE_CODE code);
    void internalEncodeFrame(AVFrame* encPicture, quint64 mtime);
    void internalWriteFrame(AVPacket* encPacket);
    void internalEndWriteFrame();
    void internalWaitCancel();
    // Encoder stage, from its own thread once it has stopped encoding: the writer stage is to
    // delete the file.
    void internalCancelWrite();

public slots:
    // Direct from the codec, in the caller's thread.
    void onEncodeBufferFrame(AVFrame* encPicture, quint64 mtime);
    void onWriteBufferFrame(AVPacket* encPacket);
    // Queued, after the loader has finished.
    void onCompleteLoadFrame();
    // Writer stage, queued: finish normally (code 4) or delete the file (code 3).
    void onInternalEndWriteFrame();
    void onCancelWrite();

private slots:
    void onInternalEncodeFrame(AVFrame* encPicture, quint64 mtime);
    void onInternalWriteFrame(AVPacket* encPacket);
    void onInternalWaitCancel();

private:
    const bool m_bEncoder;
    IfCodec* m_pCodec;
    mutable QMutex m_cancelMutex;
    mutable QMutex m_countMutex;
    QWaitCondition m_countChanged;
    bool m_bCancel = false;
    bool m_bFinished = false;
    int m_nBufferCount = 0;
    const int m_nBufferLimit;
};
