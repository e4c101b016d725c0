// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one output's composition (and its audio encoding) in a thread of its own, in the order
// the loader hands the work over, so that decoding the next elements overlaps with composing
// the last one. Each picture is scaled into its place as soon as it has been decoded, on the
// shared thread pool, so that the pictures waiting here are scaled in parallel; the
// composer thread then only places them, in order, and hands the sound on to a thread of its
// own that encodes it. The loader waits while the queue is full; pictures and samples are
// held as references to the decoder's buffers.
#pragma once

#include "FFmpegPtr.h"
#include "IfDecoder.h"
#include "IfStreamDecoder.h"
#include "PicturePool.h"
#include "TaskThread.h"

#include <QMutex>
#include <QRect>
#include <QWaitCondition>

#include <atomic>
#include <memory>
#include <vector>

class IfCodec;

class IfComposer {
public:
    // Sound blocks that may wait for their encoder. Coding the sound takes about as long as
    // composing the pictures while the encoders are starting; a long queue lets the
    // composition run ahead then and the sound catch up once the encoders set the pace.
    // A block is a few kB.
    static constexpr int kSoundQueueLimit = 1024;

    // queueLimit: items that may wait; the more, the further ahead pictures are decoded and
    // scaled (each waiting picture holds its scaled copy).
    IfComposer(IfCodec* codec, int queueLimit);
    ~IfComposer();
    IfComposer(const IfComposer&) = delete;
    IfComposer& operator=(const IfComposer&) = delete;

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
    struct Sound {
        qint64 time = 0;
        media::FramePtr samples;
    };
    // Idle scalers of one stream, all for the same source size, format and target.
    struct Scalers {
        int width = 0, height = 0, format = -1;
        QRect target;
        std::vector<media::SwsPtr> idle;
    };

    void push(Task task);
    void doTask(Task& task);
    void startScaling(const std::shared_ptr<ScaleJob>& job, int stream, const AVFrame* picture);
    media::FramePtr scale(int stream, const AVFrame* picture, const QRect& target);
    void waitForScaling();

    IfCodec* m_pCodec;
    std::atomic<bool> m_bEmitted{false};

    QMutex m_scaleMutex;  // the scalers and the count of scaling jobs
    QWaitCondition m_scaled;
    Scalers m_scalers[3];
    media::PicturePool m_scaledPictures[3];  // per stream
    int m_nScaling = 0;

    // The composer thread hands sound on: the sound thread outlives it.
    TaskThread<Sound> m_sound;
    std::unique_ptr<TaskThread<Task>> m_composer;
};
