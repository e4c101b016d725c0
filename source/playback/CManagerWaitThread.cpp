#include "CManagerWaitThread.h"

#include "CManager.h"

#include <QMutexLocker>

CManagerWaitThread::CManagerWaitThread(CManager* manager, QObject* parent)
    : QThread(parent)
    , m_pManager(manager)
{
}

void CManagerWaitThread::addThread(QThread* thread)
{
    QMutexLocker locker(&m_mutex);
    m_threads.append(thread);
}

void CManagerWaitThread::setCallback(Callback callback)
{
    QMutexLocker locker(&m_mutex);
    m_callback = std::move(callback);
}

void CManagerWaitThread::run()
{
    QList<QThread*> threads;
    {
        QMutexLocker locker(&m_mutex);
        threads.swap(m_threads);
    }
    for (QThread* thread : threads)
        thread->wait();
    m_pManager->cleanUp();
    Callback callback;
    {
        QMutexLocker locker(&m_mutex);
        callback = m_callback;
    }
    if (callback)
        callback();
}
