// SPDX-License-Identifier: GPL-3.0-or-later
#include "CManagerWaitThread.h"

#include "CAudioThread.h"
#include "CManager.h"
#include "CVideoThread.h"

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
    // The decoders may still hold what the read thread sent last; an export ended by the
    // callback would lose it. A call queued behind it returns once they have taken it all.
    for (QObject* decoder : {static_cast<QObject*>(m_pManager->videoThread()),
                             static_cast<QObject*>(m_pManager->audioThread())})
        QMetaObject::invokeMethod(decoder, [] {}, Qt::BlockingQueuedConnection);
    m_pManager->cleanUp();
    Callback callback;
    {
        QMutexLocker locker(&m_mutex);
        callback = m_callback;
    }
    if (callback)
        callback();
}
