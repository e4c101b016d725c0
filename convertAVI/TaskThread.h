// SPDX-License-Identifier: GPL-3.0-or-later
// A thread that does queued tasks one at a time, in the order they were queued. Producers
// wait while `limit` tasks wait; drain() waits until all are done; discard() drops what waits.
// The conversion's stages (composition, sound, stream decoding) each run on one.
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QWaitCondition>

#include <deque>
#include <functional>

template <typename Task>
class TaskThread : public QThread {
public:
    using Work = std::function<void(Task&)>;

    TaskThread(const char* name, int limit, Work work)
        : m_nLimit(limit)
        , m_work(std::move(work))
    {
        setObjectName(QString::fromLatin1(name));
        start();
    }
    // Drops what waits; the task being done is finished first.
    ~TaskThread() override
    {
        {
            QMutexLocker lock(&m_mutex);
            m_bQuit = true;
            m_tasks.clear();
            m_changed.wakeAll();
        }
        wait();
    }
    TaskThread(const TaskThread&) = delete;
    TaskThread& operator=(const TaskThread&) = delete;

    // Waits while the queue is full; false (the task dropped) once the thread is ending.
    bool push(Task task)
    {
        QMutexLocker lock(&m_mutex);
        while (int(m_tasks.size()) >= m_nLimit && !m_bQuit)
            m_changed.wait(&m_mutex);
        if (m_bQuit)
            return false;
        m_tasks.push_back(std::move(task));
        m_changed.wakeAll();
        return true;
    }
    void drain()
    {
        QMutexLocker lock(&m_mutex);
        while (!m_tasks.empty() || m_bBusy)
            m_changed.wait(&m_mutex);
    }
    // Takes the waiting tasks out (returned, not done) and waits for the one being done.
    std::deque<Task> discard()
    {
        QMutexLocker lock(&m_mutex);
        std::deque<Task> dropped;
        dropped.swap(m_tasks);
        m_changed.wakeAll();
        while (m_bBusy)
            m_changed.wait(&m_mutex);
        return dropped;
    }

protected:
    void run() override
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
            m_work(task);
            task = Task();  // what it holds goes before the next one is taken
            QMutexLocker lock(&m_mutex);
            m_bBusy = false;
            m_changed.wakeAll();
        }
    }

private:
    const int m_nLimit;
    Work m_work;
    QMutex m_mutex;
    QWaitCondition m_changed;
    std::deque<Task> m_tasks;
    bool m_bBusy = false;
    bool m_bQuit = false;
};
