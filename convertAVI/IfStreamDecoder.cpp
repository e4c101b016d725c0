#include "IfStreamDecoder.h"

#include <QMutexLocker>

void DecodedPicture::finish(IfDecoder::Decoded status, media::FramePtr picture)
{
    m_status = status;
    m_picture = std::move(picture);
    const AVFrame* shown = m_status == IfDecoder::Decoded::Picture ? m_picture.get() : nullptr;
    for (const Callback& callback : m_callbacks)
        callback(shown);
    m_callbacks.clear();
    QMutexLocker lock(&m_mutex);
    m_bFinished = true;
    m_done.wakeAll();
}

void DecodedPicture::wait()
{
    QMutexLocker lock(&m_mutex);
    while (!m_bFinished)
        m_done.wait(&m_mutex);
}

IfStreamDecoder::IfStreamDecoder(IfDecoder* decoder, int stream, QObject* parent)
    : QThread(parent)
    , m_pDecoder(decoder)
    , m_nStream(stream)
{
    start();
}

IfStreamDecoder::~IfStreamDecoder()
{
    {
        QMutexLocker lock(&m_mutex);
        m_bQuit = true;
        m_changed.wakeAll();
    }
    wait();
}

void IfStreamDecoder::decode(std::shared_ptr<DecodedPicture> result, QByteArray payload, int length)
{
    QMutexLocker lock(&m_mutex);
    while (int(m_jobs.size()) >= kQueueLimit)
        m_changed.wait(&m_mutex);
    m_jobs.push_back(Job{std::move(result), std::move(payload), length});
    m_changed.wakeAll();
}

void IfStreamDecoder::drain()
{
    QMutexLocker lock(&m_mutex);
    while (!m_jobs.empty() || m_bBusy)
        m_changed.wait(&m_mutex);
}

void IfStreamDecoder::discard()
{
    std::deque<Job> dropped;
    {
        QMutexLocker lock(&m_mutex);
        dropped.swap(m_jobs);
        m_changed.wakeAll();
    }
    for (Job& job : dropped)
        job.result->finish(IfDecoder::Decoded::Error, nullptr);
    drain();
}

void IfStreamDecoder::run()
{
    for (;;) {
        Job job;
        {
            QMutexLocker lock(&m_mutex);
            while (m_jobs.empty() && !m_bQuit)
                m_changed.wait(&m_mutex);
            if (m_jobs.empty())
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
            m_bBusy = true;
            m_changed.wakeAll();
        }
        media::FramePtr picture = media::makeFrame();
        IfDecoder::Decoded status = IfDecoder::Decoded::Error;
        if (picture)
            status = m_pDecoder->decodeVideo(m_nStream, reinterpret_cast<const uint8_t*>(job.payload.constData()),
                                             job.length, picture.get());
        job.payload.clear();
        job.result->finish(status, std::move(picture));
        job.result.reset();
        QMutexLocker lock(&m_mutex);
        m_bBusy = false;
        m_changed.wakeAll();
    }
}
