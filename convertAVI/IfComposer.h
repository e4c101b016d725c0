// Runs one output's composition (and its audio encoding) in a thread of its own, in the order
// the loader hands the work over, so that decoding the next element overlaps with scaling and
// composing the last one. The loader waits when 16 items are queued; pictures and samples are
// held as references to the decoder's buffers.
#pragma once

#include "FFmpegPtr.h"
#include "IfDecoder.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <deque>

class IfCodec;

class IfComposer : public QThread {
    Q_OBJECT
public:
    static constexpr int kQueueLimit = 16;

    explicit IfComposer(IfCodec* codec, QObject* parent = nullptr);
    ~IfComposer() override;

    // The same calls as on the codec, queued. `still` must outlive the composer.
    void startTime(qint64 time);
    void displayBlank(int stream, const AVFrame* still);
    void displayVideo(int stream, qint64 time, IfDecoder::Decoded status, const AVFrame* picture);
    void playAudio(qint64 time, const AVFrame* samples);

    // Waits until everything queued has been done.
    void drain();
    // Drops what waits and returns when the item being done is finished.
    void discard();
    // Whether a picture was emitted since the last call.
    bool takeEmitted() { return m_bEmitted.exchange(false); }

protected:
    void run() override;

private:
    struct Task {
        enum Kind { Start, Blank, Video, Audio } kind = Start;
        int stream = 0;
        qint64 time = 0;
        IfDecoder::Decoded status = IfDecoder::Decoded::Error;
        media::FramePtr frame;
        const AVFrame* still = nullptr;
    };

    void push(Task task);

    IfCodec* m_pCodec;
    QMutex m_mutex;
    QWaitCondition m_changed;
    std::deque<Task> m_tasks;
    bool m_bBusy = false;
    bool m_bQuit = false;
    std::atomic<bool> m_bEmitted{false};
};
