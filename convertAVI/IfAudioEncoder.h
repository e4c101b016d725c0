// Encodes one output's sound in a thread of its own, in the order the composer hands the
// samples over, so that the AAC encoder does not hold up the composition of pictures.
#pragma once

#include "FFmpegPtr.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <deque>

class IfCodec;

class IfAudioEncoder : public QThread {
    Q_OBJECT
public:
    static constexpr int kQueueLimit = 64;

    explicit IfAudioEncoder(IfCodec* codec, QObject* parent = nullptr);
    ~IfAudioEncoder() override;

    // Queues samples for IfCodec::playAudio; waits while kQueueLimit frames wait.
    void playAudio(qint64 time, media::FramePtr samples);
    // Waits until everything queued has been encoded.
    void drain();
    // Drops what waits and returns when the frame being encoded is done.
    void discard();

protected:
    void run() override;

private:
    struct Task {
        qint64 time = 0;
        media::FramePtr samples;
    };

    IfCodec* m_pCodec;
    QMutex m_mutex;
    QWaitCondition m_changed;
    std::deque<Task> m_tasks;
    bool m_bBusy = false;
    bool m_bQuit = false;
};
