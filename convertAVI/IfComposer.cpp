#include "IfComposer.h"

#include "IfCodec.h"

#include <QMutexLocker>
#include <QThreadPool>

struct IfComposer::ScaleJob {
    QMutex mutex;
    QWaitCondition done;
    bool finished = false;
    media::FramePtr scaled;  // null: the composer scales itself
};

IfComposer::IfComposer(IfCodec* codec, QObject* parent)
    : QThread(parent)
    , m_pCodec(codec)
    , m_audio(codec)
{
    start();
}

IfComposer::~IfComposer()
{
    {
        QMutexLocker lock(&m_mutex);
        m_bQuit = true;
        m_tasks.clear();
        m_changed.wakeAll();
    }
    wait();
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
    if (!source) {
        QMutexLocker lock(&job->mutex);
        job->finished = true;
        job->done.wakeAll();
        return;
    }
    {
        QMutexLocker lock(&m_scaleMutex);
        ++m_nScaling;
    }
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
    if (s.width == picture->width && s.height == picture->height && s.format == picture->format && s.target == target)
        s.idle.push_back(std::move(scaler));
    return scaled;
}

void IfComposer::push(Task task)
{
    QMutexLocker lock(&m_mutex);
    while (int(m_tasks.size()) >= kQueueLimit && !m_bQuit)
        m_changed.wait(&m_mutex);
    m_tasks.push_back(std::move(task));
    m_changed.wakeAll();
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
    {
        QMutexLocker lock(&m_mutex);
        while (!m_tasks.empty() || m_bBusy)
            m_changed.wait(&m_mutex);
    }
    m_audio.drain();
}

void IfComposer::discard()
{
    {
        QMutexLocker lock(&m_mutex);
        m_tasks.clear();
        m_changed.wakeAll();
        while (m_bBusy)
            m_changed.wait(&m_mutex);
    }
    m_audio.discard();
}

void IfComposer::run()
{
    for (;;) {
        Task task;
        {
            QMutexLocker lock(&m_mutex);
            while (m_tasks.empty() && !m_bQuit)
                m_changed.wait(&m_mutex);
            if (m_tasks.empty())
                return;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
            m_bBusy = true;
            m_changed.wakeAll();
        }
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
            m_audio.playAudio(task.time, std::move(task.frame));
            break;
        }
        task.frame.reset();
        task.decoded.reset();
        task.scale.reset();
        QMutexLocker lock(&m_mutex);
        m_bBusy = false;
        m_changed.wakeAll();
    }
}
