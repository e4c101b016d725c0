// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes one video stream of a conversion in a thread of its own, so that the three streams
// decode at the same time while the loader reads on. Each element's result is a
// DecodedPicture that the outputs' composers wait for in their own order; what they do with
// the picture as soon as it is there (scaling it ahead) is registered before it is queued.
#pragma once

#include "FFmpegPtr.h"
#include "IfDecoder.h"
#include "TaskThread.h"

#include <QByteArray>
#include <QMutex>
#include <QWaitCondition>

#include <functional>
#include <memory>
#include <vector>

class DecodedPicture {
public:
    using Callback = std::function<void(const AVFrame* picture)>;

    // Before the picture is queued for decoding: called in the decoding thread with the
    // picture (null when there is none).
    void onDecoded(Callback callback) { m_callbacks.push_back(std::move(callback)); }
    // Decoding thread.
    void finish(IfDecoder::Decoded status, media::FramePtr picture);
    // Waits for finish(); then status() and picture() stay as they are.
    void wait();
    IfDecoder::Decoded status() const { return m_status; }
    const AVFrame* picture() const { return m_picture.get(); }

private:
    QMutex m_mutex;
    QWaitCondition m_done;
    bool m_bFinished = false;
    IfDecoder::Decoded m_status = IfDecoder::Decoded::Error;
    media::FramePtr m_picture;
    std::vector<Callback> m_callbacks;
};

class IfStreamDecoder {
public:
    static constexpr int kQueueLimit = 32;

    IfStreamDecoder(IfDecoder* decoder, int stream);
    // Decodes what is queued, then ends.
    ~IfStreamDecoder();
    IfStreamDecoder(const IfStreamDecoder&) = delete;
    IfStreamDecoder& operator=(const IfStreamDecoder&) = delete;

    // Queues an element's payload (with the decoder's padding behind `length`); waits while
    // kQueueLimit wait.
    void decode(std::shared_ptr<DecodedPicture> result, QByteArray payload, int length);
    // Waits until everything queued has been decoded.
    void drain();
    // Finishes what waits as errors, without decoding it, and waits for the element being
    // decoded.
    void discard();

private:
    struct Job {
        std::shared_ptr<DecodedPicture> result;
        QByteArray payload;
        int length = 0;
    };

    void decodeJob(Job& job);

    IfDecoder* m_pDecoder;
    const int m_nStream;
    TaskThread<Job> m_thread;
};
