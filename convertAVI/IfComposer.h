// Runs one output's composition (and its audio encoding) in a thread of its own, in the order
// the loader hands the work over, so that decoding the next elements overlaps with composing
// the last one. Each picture is scaled into its place as soon as it has been decoded, on the
// shared thread pool, so that the pictures waiting here are scaled in parallel; the
// composer thread then only places them, in order, and hands the sound on to the output's
// audio encoder thread. The loader waits when 16 items are queued; pictures and samples are
// held as references to the decoder's buffers.
#pragma once

#include "FFmpegPtr.h"
#include "IfAudioEncoder.h"
#include "IfDecoder.h"
#include "IfStreamDecoder.h"
#include "PicturePool.h"

#include <QMutex>
#include <QRect>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <deque>
#include <memory>
#include <vector>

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
    // Before `decoded` is queued for decoding.
    void displayVideo(int stream, qint64 time, const std::shared_ptr<DecodedPicture>& decoded);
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
    struct ScaleJob;
    struct Task {
        enum Kind { Start, Blank, Video, Audio } kind = Start;
        int stream = 0;
        qint64 time = 0;
        std::shared_ptr<DecodedPicture> decoded;
        media::FramePtr frame;
        const AVFrame* still = nullptr;
        std::shared_ptr<ScaleJob> scale;
    };
    // Idle scalers of one stream, all for the same source size, format and target.
    struct Scalers {
        int width = 0, height = 0, format = -1;
        QRect target;
        std::vector<media::SwsPtr> idle;
    };

    void push(Task task);
    void startScaling(const std::shared_ptr<ScaleJob>& job, int stream, const AVFrame* picture);
    media::FramePtr scale(int stream, const AVFrame* picture, const QRect& target);
    void waitForScaling();

    IfCodec* m_pCodec;
    QMutex m_mutex;
    QWaitCondition m_changed;
    std::deque<Task> m_tasks;
    bool m_bBusy = false;
    bool m_bQuit = false;
    std::atomic<bool> m_bEmitted{false};

    QMutex m_scaleMutex;  // the scalers and the count of scaling jobs
    QWaitCondition m_scaled;
    Scalers m_scalers[3];
    media::PicturePool m_scaledPictures[3];  // per stream
    int m_nScaling = 0;

    IfAudioEncoder m_audio;  // before the composer thread starts, after it ends
};
