// SPDX-License-Identifier: GPL-3.0-or-later
#include "IfComposer.h"

#include "IfCodec.h"

#include <QMutexLocker>
#include <QThreadPool>

// Turns calls for one output into tasks that a single thread passes to the codec in the order they
// were pushed. A video task carries a ScaleJob shared with a callback on its decoded picture; the
// callback starts a pool job that fills it, and doTask waits for both the decoding and the job
// before the codec gets the picture. Audio goes on from doTask to the sound thread. m_scaleMutex
// guards the idle scalers and the count of running jobs, while each ScaleJob has its own lock.
struct IfComposer::ScaleJob {
    QMutex mutex;
    QWaitCondition done;
    bool finished = false;
    media::FramePtr scaled;  // null: the composer scales itself
};

IfComposer::IfComposer(IfCodec* codec, int queueLimit)
    : m_pCodec(codec)
    , m_sound("IfComposerSound", kSoundQueueLimit, [codec](Sound& sound) { codec->playAudio(sound.time, sound.samples.get()); })
    , m_composer(std::make_unique<TaskThread<Task>>("IfComposer", queueLimit, [this](Task& task) { doTask(task); }))
{
}

IfComposer::~IfComposer()
{
    // The composer goes first, then the pool jobs: a job can outlast its task, and it still uses
    // this object's scalers and picture pools.
    m_composer.reset();
    waitForScaling();
}

void IfComposer::waitForScaling()
{
    QMutexLocker lock(&m_scaleMutex);
    while (m_nScaling > 0)
        m_scaled.wait(&m_scaleMutex);
}

void IfComposer::startScaling(const std::shared_ptr<ScaleJob>& job, int stream, const AVFrame* picture)
{
    const QRect target = picture ? m_pCodec->targetRect(stream, picture->width, picture->height) : QRect();
    media::FramePtr source(!target.isEmpty() ? av_frame_clone(picture) : nullptr);
    // No picture, an empty target or a failed clone still finishes the job, with a null result;
    // otherwise doTask would wait forever.
    if (!source) {
        QMutexLocker lock(&job->mutex);
        job->finished = true;
        job->done.wakeAll();
        return;
    }
    {
        QMutexLocker lock(&m_scaleMutex);
        // Counted before the job is started, so waitForScaling cannot see zero while one is about
        // to run.
        ++m_nScaling;
    }
    // The pool takes a copyable function, so the frame moves from its unique pointer into a shared
    // one.
    auto run = [this, job, stream, target, frame = std::shared_ptr<AVFrame>(source.release(), media::FrameDeleter())] {
        media::FramePtr scaled = scale(stream, frame.get(), target);
        {
            QMutexLocker lock(&job->mutex);
            job->scaled = std::move(scaled);
            job->finished = true;
            job->done.wakeAll();
        }
        QMutexLocker lock(&m_scaleMutex);
        --m_nScaling;
        m_scaled.wakeAll();
    };
    QThreadPool::globalInstance()->start(run);
}

// On a pool thread: one-slice scalers, since the parallelism comes from the pictures.
media::FramePtr IfComposer::scale(int stream, const AVFrame* picture, const QRect& target)
{
    media::SwsPtr scaler;
    {
        QMutexLocker lock(&m_scaleMutex);
        Scalers& s = m_scalers[stream];
        // A changed source or target drops the idle scalers: going from 640x360 to 1280x720 starts
        // an empty list under the new key.
        if (s.width != picture->width || s.height != picture->height || s.format != picture->format
            || s.target != target) {
            s = Scalers{picture->width, picture->height, picture->format, target, {}};
        } else if (!s.idle.empty()) {
            scaler = std::move(s.idle.back());
            s.idle.pop_back();
        }
    }
    if (!scaler)
        scaler = IfCodec::makeScaler(picture, target, 1);
    media::FramePtr scaled = m_scaledPictures[stream].get(target.width(), target.height(), AV_PIX_FMT_YUV420P);
    if (!scaler || !scaled || sws_scale_frame(scaler.get(), scaled.get(), picture) < 0)
        return nullptr;
    QMutexLocker lock(&m_scaleMutex);
    Scalers& s = m_scalers[stream];
    // The key may have changed while this job ran unlocked; a scaler for the old key is then freed
    // instead of kept.
    if (s.width == picture->width && s.height == picture->height && s.format == picture->format && s.target == target)
        s.idle.push_back(std::move(scaler));
    return scaled;
}

void IfComposer::push(Task task)
{
    m_composer->push(std::move(task));
}

void IfComposer::startTime(qint64 time)
{
    Task t;
    t.kind = Task::Start;
    t.time = time;
    push(std::move(t));
}

void IfComposer::displayBlank(int stream, const AVFrame* still)
{
    Task t;
    t.kind = Task::Blank;
    t.stream = stream;
    t.still = still;
    push(std::move(t));
}

void IfComposer::displayVideo(int stream, qint64 time, const std::shared_ptr<DecodedPicture>& decoded)
{
    Task t;
    t.kind = Task::Video;
    t.stream = stream;
    t.time = time;
    t.decoded = decoded;
    t.scale = std::make_shared<ScaleJob>();
    decoded->onDecoded([this, job = t.scale, stream](const AVFrame* picture) { startScaling(job, stream, picture); });
    push(std::move(t));
}

void IfComposer::playAudio(qint64 time, const AVFrame* samples)
{
    Task t;
    t.kind = Task::Audio;
    t.time = time;
    t.frame.reset(samples ? av_frame_clone(samples) : nullptr);
    if (t.frame)
        push(std::move(t));
}

void IfComposer::drain()
{
    // Composer first, because its audio tasks still push into the sound queue.
    m_composer->drain();
    m_sound.drain();
}

void IfComposer::discard()
{
    m_composer->discard();
    m_sound.discard();
}

void IfComposer::doTask(Task& task)
{
    switch (task.kind) {
    case Task::Start:
        m_pCodec->startTime(task.time);
        break;
    case Task::Blank:
        m_pCodec->displayBlank(task.stream, task.still);
        break;
    case Task::Video: {
        task.decoded->wait();
        {
            QMutexLocker lock(&task.scale->mutex);
            // The flag is tested in a loop under the lock, so a job that finished earlier is not
            // missed and a spurious wakeup does no harm.
            while (!task.scale->finished)
                task.scale->done.wait(&task.scale->mutex);
        }
        if (m_pCodec->displayVideo(task.stream, task.time, task.decoded->status(), task.decoded->picture(),
                                   task.scale->scaled.get()))
            m_bEmitted = true;
        break;
    }
    case Task::Audio:
        // The sound's origin follows the pictures composed so far.
        m_pCodec->fixAudioOrigin(task.time);
        m_sound.push(Sound{task.time, std::move(task.frame)});
        break;
    }
}
