#include "IfComposer.h"

#include "IfCodec.h"

#include <QMutexLocker>

IfComposer::IfComposer(IfCodec* codec, QObject* parent)
    : QThread(parent)
    , m_pCodec(codec)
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

void IfComposer::displayVideo(int stream, qint64 time, IfDecoder::Decoded status, const AVFrame* picture)
{
    Task t;
    t.kind = Task::Video;
    t.stream = stream;
    t.time = time;
    t.status = status;
    if (status == IfDecoder::Decoded::Picture && picture) {
        t.frame.reset(av_frame_clone(picture));
        if (!t.frame)
            t.status = IfDecoder::Decoded::Error;
    }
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
    QMutexLocker lock(&m_mutex);
    while (!m_tasks.empty() || m_bBusy)
        m_changed.wait(&m_mutex);
}

void IfComposer::discard()
{
    QMutexLocker lock(&m_mutex);
    m_tasks.clear();
    m_changed.wakeAll();
    while (m_bBusy)
        m_changed.wait(&m_mutex);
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
        case Task::Video:
            if (m_pCodec->displayVideo(task.stream, task.time, task.status, task.frame.get()))
                m_bEmitted = true;
            break;
        case Task::Audio:
            m_pCodec->playAudio(task.time, task.frame.get());
            break;
        }
        task.frame.reset();
        QMutexLocker lock(&m_mutex);
        m_bBusy = false;
        m_changed.wakeAll();
    }
}
