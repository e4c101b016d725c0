/*
 * Puts a bounded queue between the thread that delivers sound and one encoding thread. One mutex
 * guards the queue and the busy and quit flags, and one condition announces every change of them.
 * playAudio appends, run takes from the front and encodes with the mutex released, so callers can
 * queue meanwhile.
 */
#include "IfAudioEncoder.h"

#include "IfCodec.h"

#include <QMutexLocker>

IfAudioEncoder::IfAudioEncoder(IfCodec* codec, QObject* parent)
    : QThread(parent)
    , m_pCodec(codec)
{
    start();
}

IfAudioEncoder::~IfAudioEncoder()
{
    {
        QMutexLocker lock(&m_mutex);
        m_bQuit = true;
        // Waiting samples are dropped; call drain first to keep them.
        m_tasks.clear();
        m_changed.wakeAll();
    }
    wait();
}

void IfAudioEncoder::playAudio(qint64 time, media::FramePtr samples)
{
    if (!samples)
        return;
    QMutexLocker lock(&m_mutex);
    while (int(m_tasks.size()) >= kQueueLimit && !m_bQuit)
        m_changed.wait(&m_mutex);
    if (m_bQuit)
        return;
    m_tasks.push_back(Task{time, std::move(samples)});
    m_changed.wakeAll();
}

void IfAudioEncoder::drain()
{
    QMutexLocker lock(&m_mutex);
    while (!m_tasks.empty() || m_bBusy)
        m_changed.wait(&m_mutex);
}

void IfAudioEncoder::discard()
{
    QMutexLocker lock(&m_mutex);
    m_tasks.clear();
    m_changed.wakeAll();
    while (m_bBusy)
        m_changed.wait(&m_mutex);
}

void IfAudioEncoder::run()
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
            // Set under the same lock as the removal, so drain cannot find an empty queue while
            // the last samples are still unencoded.
            m_bBusy = true;
            m_changed.wakeAll();
        }
        m_pCodec->playAudio(task.time, task.samples.get());
        task.samples.reset();
        QMutexLocker lock(&m_mutex);
        m_bBusy = false;
        m_changed.wakeAll();
    }
}
