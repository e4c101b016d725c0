// SPDX-License-Identifier: GPL-3.0-or-later
// The progress server of a MOV conversion: LumoConverter connects to its progress port and to
// the control port above it on 127.0.0.1, sends 5-byte progress messages on the first and
// takes "cancel" on the second. The server turns the messages into the bar's values and, every
// second, the times the page shows. With a token set, each connection must open with it: any other local
// process's connection is closed and the server goes on waiting for the converter.
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QThread>
#include <QTimer>

#include <atomic>

class server_thread : public QThread
{
    Q_OBJECT
public:
    static constexpr quint16 kFirstPort = 4500;
    static constexpr quint16 kLastPort = 4600;

    explicit server_thread(QObject *parent = nullptr);
    ~server_thread() override;

    // Prepares a run: binds and listens on the first free pair of ports from 4500 and 4501
    // upwards, so that the converter can be told the port, and clears the stop flag. Returns
    // the progress port, 0 when no pair is free.
    quint16 openListeners();
    // The progress ports tried, [first, last); tests narrow it to ports of their own.
    void setPortRange(quint16 first, quint16 last) { m_nFirstPort = first; m_nLastPort = last; }
    // The token the next run's connections must present first; empty takes any connection.
    void setToken(const QByteArray &token) { m_token = token; }
    // How long a connection has to present the token before it is closed.
    static constexpr int kTokenWaitMs = 2000;
    quint16 progressPort() const { return m_nPort; }

    void requestStop();
    // Closes both connections and both listeners, each exactly once: a blocked accept or
    // receive of a running server returns at once.
    void closeSockets();

    int phase() const { return m_nPhase; }
    bool isIdle() const { return m_bIdle; }
    bool hasFinishedMessage() const { return m_bFinished; }

signals:
    void getProcess(int value);
    // Every second once the converter has connected: phase 0 parsing, 1 transcoding, 2
    // writing; the seconds since it connected; the bar's value of the transcoding round (0
    // before it); the seconds left the converter last gave, -1 before it gave any.
    void timeProgress(int phase, uint elapsedSeconds, uint complete, int leftSeconds);
    void startConversion(bool started);

public slots:
    void cancel();
    void updateTime();

protected:
    void run() override;

private:
    enum { kProgress = 0, kControl = 1 };
    // Takes every whole message at the front of the buffer, up to a finished message.
    void takeMessages();
    void parseMessage(const char *message);
    int acceptOn(int listener);
    bool receiveToken(int fd) const;
    void closeAllLocked();

    int m_listeners[2] = {-1, -1};
    int m_connections[2] = {-1, -1};
    int m_unproven[2] = {-1, -1};  // accepted, token not yet received; owned by acceptOn
    QMutex m_mutex;
    bool m_bStop = false;
    bool m_bRunning = false;      // run() owns the sockets until its end
    bool m_bShutDown = false;     // closeSockets() came while run() was running
    bool m_bCancelPending = false;  // cancel() came before the control connection
    std::atomic<bool> m_bFinished{false};
    std::atomic<bool> m_bIdle{true};
    std::atomic<uint> m_nElapsed{0};
    std::atomic<int> m_nLeftSeconds{-1};
    std::atomic<int> m_nPhase{0};
    QTimer m_timer;
    quint16 m_nPort = 0;
    quint16 m_nFirstPort = kFirstPort;
    quint16 m_nLastPort = kLastPort;
    QByteArray m_token;
    char m_buffer[1024];
    int m_nBuffered = 0;
    std::atomic<int> m_nLastProgress{-1};
};
