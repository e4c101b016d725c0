// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayThread.h"

#include "CManager.h"
#include "RecordingInfo.h"
#include "dazidaz_player.h"

#include <QMutexLocker>

// Polls the manager while a recording plays and sends the file name, times and progress out as
// signals. run() takes each reading through readPosition(), turns it into a value and a pause with
// step(), and repeats until m_bFinish is set. setFinishFlag() and terminate() set that flag under
// m_mutex from other threads. arm() has to come before start(), because run() clears the flag only
// when it leaves the loop.
PlayThread::PlayThread(dazidaz_player *owner) : QThread(owner), m_pOwner(owner)
{
}

PlayThread::Step PlayThread::step(quint32 position, quint32 duration)
{
    Step s;
    if (position == 0) {
        s.sleepMs = 400;
    } else if (duration == 0) {
        s.hasValue = true;
        s.sleepMs = 150;
    } else {
        // 64 bits: position * 100 leaves 32 bits after about 11.9 hours.
        const quint64 percent = quint64(position) * 100 / duration;
        s.hasValue = true;
        // 500 ms of 100000 ms gives 0 and is raised to 1; a position beyond the duration stays at
        // 100.
        s.value = int(qBound<quint64>(1, percent, 100));
        s.sleepMs = 200;
    }
    return s;
}

void PlayThread::readPosition(quint32 &position, quint32 &duration, QString &name)
{
    CManager *manager = m_pOwner->manager();
    position = manager->currentTime();
    duration = manager->duration();
    name = manager->currentFileName();
    if (nearEnd(position, duration))
        m_bNearEnd = true;
}

static QString baseName(const QString &name)
{
    return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
}

void PlayThread::arm()
{
    QMutexLocker lock(&m_mutex);
    m_bFinish = false;
}

void PlayThread::run()
{
    m_bNearEnd = false;
    CManager *manager = m_pOwner->manager();

    m_mutex.lock();
    while (!m_bFinish) {
        // Released for the whole round, sleep included, so that the threads setting the flag need
        // not wait for it.
        m_mutex.unlock();
        if (manager->state() == 1)
            manager->refreshDisplay();
        quint32 position = 0, duration = 0;
        QString name;
        readPosition(position, duration, name);
        emit setTime(baseName(name), seconds(position), seconds(duration));
        const Step s = step(position, duration);
        if (s.hasValue)
            emit getValue(s.value);
        msleep(s.sleepMs);
        m_mutex.lock();
    }
    m_bFinish = false;
    m_mutex.unlock();

    quint32 position = 0, duration = 0;
    QString name;
    readPosition(position, duration, name);
    int mask = 0;
    RecordingInfo info;
    // Played to its end, the recording shows its end rather than where the clean-up left it.
    if (m_bNearEnd && !manager->stopRequested())
        position = duration;
    if (getRecordingInfo(name, mask, info) && info.audioValue != 0)
        emit setTime(baseName(name), seconds(position), seconds(duration));
}

void PlayThread::setFinishFlag()
{
    emit playFinished();
    QMutexLocker lock(&m_mutex);
    m_bFinish = true;
}

void PlayThread::terminate()
{
    quint32 position = 0, duration = 0;
    QString name;
    readPosition(position, duration, name);
    emit setTime(baseName(name), seconds(position), seconds(duration));
    {
        QMutexLocker lock(&m_mutex);
        m_bFinish = true;
    }
    // The lock's block has closed by now: run() needs the mutex to see the flag, so waiting while
    // holding it would deadlock.
    wait();
}
