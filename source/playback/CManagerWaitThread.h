// SPDX-License-Identifier: GPL-3.0-or-later
// Notices the end of playback: waits for the listed threads, lets the manager clean up and
// then calls the stop callback (in this thread, after the manager's state is "stopped").
#pragma once

#include <QList>
#include <QMutex>
#include <QThread>

#include <functional>

class CManager;

class CManagerWaitThread : public QThread {
    Q_OBJECT
public:
    using Callback = std::function<void()>;

    explicit CManagerWaitThread(CManager* manager, QObject* parent = nullptr);

    void addThread(QThread* thread);
    void setCallback(Callback callback);

protected:
    void run() override;

private:
    CManager* m_pManager;
    QMutex m_mutex;
    QList<QThread*> m_threads;
    Callback m_callback;
};
