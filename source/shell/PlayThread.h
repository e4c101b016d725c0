// SPDX-License-Identifier: GPL-3.0-or-later
// Runs while a recording plays and feeds the progress bar and the time label from the
// manager a few times per second.
#pragma once

#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>

class dazidaz_player;

class PlayThread : public QThread
{
    Q_OBJECT

public:
    explicit PlayThread(dazidaz_player *owner);

    // One round of the poll: the progress value to show (none before the first position)
    // and how long to sleep after it.
    struct Step
    {
        bool hasValue = false;
        int value = 0;
        int sleepMs = 0;
    };
    static Step step(quint32 position, quint32 duration);
    // Seconds rounded to the nearest, halves up.
    static quint32 seconds(quint32 ms) { return quint32((quint64(ms) + 500) / 1000); }
    static bool nearEnd(quint32 position, quint32 duration) { return quint32(duration - position) < 1000; }

    std::atomic<bool> m_bNearEnd{false};

    // Clears the finish flag; called before the playback starts, so that a finish that
    // comes before start() (or before run() has begun) ends the thread at once.
    void arm();

signals:
    void getValue(int value);
    void playFinished();
    void setTime(QString strFileName, quint32 nElapsedTime, quint32 nTotalTime);

public slots:
    // From the manager's wait thread when playback has ended.
    void setFinishFlag();
    // From the GUI thread: last time label, then ends the loop and waits for it. Never
    // kills the thread; it shadows QThread::terminate on purpose.
    void terminate();

protected:
    void run() override;

private:
    void readPosition(quint32 &position, quint32 &duration, QString &name);

    dazidaz_player *m_pOwner;
    QMutex m_mutex;
    bool m_bFinish = false;
};
