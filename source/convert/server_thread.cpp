// SPDX-License-Identifier: GPL-3.0-or-later
#include "server_thread.h"

#include "FrontendLog.h"
#include "ProgressToken.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QMutexLocker>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A listener on 127.0.0.1:port, or -1.
int listenOn(quint16 port)
{
    // Close-on-exec keeps the listener out of started programs; a copy inherited by the converter
    // would hold the port after it is closed here.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // Connections of an earlier run in TIME_WAIT must not hold the port; another listener
    // still does on Linux.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Listening already here lets the system queue a converter that connects before run() reaches
    // its accept.
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 10) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void closeFd(int &fd)
{
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

}  // namespace

server_thread::server_thread(QObject *parent) : QThread(parent), m_timer(this)
{
    // The timer ticks in the thread that made this object, not in run(), so the values both sides
    // use are atomic. It ticks between runs too; updateTime() ignores those.
    connect(&m_timer, &QTimer::timeout, this, &server_thread::updateTime);
    m_timer.start(1000);
}

server_thread::~server_thread()
{
    // The order matters: the flag ends the receive loop, the shutdown wakes a blocked call so that
    // the flag is seen, and only after the wait are the sockets surely unused.
    requestStop();
    closeSockets();
    wait();
    QMutexLocker locker(&m_mutex);
    closeAllLocked();
}

quint16 server_thread::openListeners()
{
    QMutexLocker locker(&m_mutex);
    if (m_bRunning)
        return m_nPort;
    // Drops listeners of a run that was prepared but never started.
    closeAllLocked();
    // A stop asked for from here on ends the coming run, even before it begins.
    m_bStop = false;
    m_bCancelPending = false;
    m_nPort = 0;
    // The pairs overlap: if 4500 is free but 4501 is taken, 4501/4502 and then 4502/4503 are
    // tried. The last port can only be a control port.
    for (quint32 port = m_nFirstPort; port < m_nLastPort; ++port) {
        int progress = listenOn(quint16(port));
        if (progress < 0)
            continue;
        int control = listenOn(quint16(port + 1));
        if (control < 0) {
            closeFd(progress);
            continue;
        }
        m_listeners[kProgress] = progress;
        m_listeners[kControl] = control;
        m_nPort = quint16(port);
        break;
    }
    if (m_nPort != m_nFirstPort)
        qCDebug(lcFrontend) << "server_thread::openListeners" << "progress port" << m_nPort;
    return m_nPort;
}

void server_thread::requestStop()
{
    QMutexLocker locker(&m_mutex);
    m_bStop = true;
}

void server_thread::closeSockets()
{
    QMutexLocker locker(&m_mutex);
    if (!m_bRunning) {
        closeAllLocked();
        return;
    }
    // The run is inside accept() or recv() on these: shutting them down wakes it, and the run
    // closes them at its end.
    m_bShutDown = true;
    // A close here would free the numbers while run() still uses them, and a new descriptor could
    // get the same one.
    for (int fd : m_listeners) {
        if (fd >= 0)
            ::shutdown(fd, SHUT_RDWR);
    }
    for (int fd : m_connections) {
        if (fd >= 0)
            ::shutdown(fd, SHUT_RDWR);
    }
    for (int fd : m_unproven) {
        if (fd >= 0)
            ::shutdown(fd, SHUT_RDWR);
    }
}

void server_thread::closeAllLocked()
{
    // The caller holds m_mutex. Unproven connections are not here: acceptOn() closes them or moves
    // them to m_connections itself.
    for (int &fd : m_connections)
        closeFd(fd);
    for (int &fd : m_listeners)
        closeFd(fd);
}

int server_thread::acceptOn(int which)
{
    int listener;
    {
        // The lock covers only the look-up; held during accept it would block cancel() and
        // closeSockets().
        QMutexLocker locker(&m_mutex);
        listener = m_listeners[which];
        if (listener < 0 || m_bShutDown)
            return -1;
    }
    int fd;
    for (;;) {
        fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            return -1;
        {
            // Held where closeSockets() finds it, so that it wakes a wait for the token; not
            // yet where a cancel would go.
            QMutexLocker locker(&m_mutex);
            m_unproven[which] = fd;
            // closeSockets() may have run between the accept and this lock and missed the new
            // descriptor.
            if (m_bShutDown)
                ::shutdown(fd, SHUT_RDWR);
        }
        const bool proven = m_token.isEmpty() || receiveToken(fd);
        QMutexLocker locker(&m_mutex);
        m_unproven[which] = -1;
        if (proven)
            break;
        qCDebug(lcFrontend) << "server_thread::acceptOn" << "a connection without the run's token closed";
        closeFd(fd);
        if (m_bShutDown)
            return -1;
    }
    QMutexLocker locker(&m_mutex);
    m_connections[which] = fd;
    if (which == kControl && m_bCancelPending)
        ::send(fd, "cancel", 6, MSG_NOSIGNAL);
    // Between the loop's last lock and this one the descriptor stood in neither array, so a
    // shutdown in that gap is made up for here.
    if (m_bShutDown)
        ::shutdown(fd, SHUT_RDWR);
    return fd;
}

bool server_thread::receiveToken(int fd) const
{
    QByteArray got(m_token.size(), '\0');
    qsizetype have = 0;
    const QDeadlineTimer deadline(kTokenWaitMs);
    // The token may arrive in pieces, and all of them share one deadline: a piece after 1500 ms
    // leaves 500 ms for the rest.
    while (have < got.size()) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, int(deadline.remainingTime())) <= 0)
            return false;
        // Asks only for the missing bytes, so that progress messages right behind the token stay
        // in the socket for run().
        const ssize_t n = ::recv(fd, got.data() + have, size_t(got.size() - have), 0);
        if (n <= 0)
            return false;
        have += n;
    }
    return lumoconv::sameToken(got, m_token);
}

void server_thread::cancel()
{
    // The lock keeps run() from closing the descriptor during the send.
    QMutexLocker locker(&m_mutex);
    const int fd = m_connections[kControl];
    if (fd >= 0 && !m_bShutDown)
        ::send(fd, "cancel", 6, MSG_NOSIGNAL);
    else if (fd < 0)
        m_bCancelPending = true;  // the converter has not connected yet: it hears it then
}

void server_thread::updateTime()
{
    if (m_bIdle)
        return;
    const uint elapsed = ++m_nElapsed;
    // The phase is read before the progress value and parseMessage() stores them in the opposite
    // order. A phase above 0 thus comes with a value above 100, and the subtraction cannot wrap:
    // 150 gives 50.
    const int phase = m_nPhase;
    const int last = m_nLastProgress;
    emit timeProgress(phase, elapsed, phase > 0 ? uint(last - 100) : 0u, m_nLeftSeconds);
}

void server_thread::parseMessage(const char *message)
{
    const quint8 type = quint8(message[0]);
    // Little-endian: 00 96 00 00 00 is type 0 with value 150. Without the quint8 casts a signed
    // char 0x96 would spread its sign over the higher bytes.
    const qint32 value = qint32(quint32(quint8(message[1])) | quint32(quint8(message[2])) << 8
                                | quint32(quint8(message[3])) << 16 | quint32(quint8(message[4])) << 24);
    if (type == 0) {
        // Repeated and falling values are dropped, so the bar never moves back within a round; the
        // start at -1 lets 0 through.
        if (value <= m_nLastProgress)
            return;
        m_nLastProgress = value;
        int shown = value;
        // The second round (101..200) is transcoding, then writing from 195.
        if (value > 100) {
            // 100 still shows 100 in phase 0, 101 shows 1 in phase 1, and 195 shows 95 in phase 2.
            m_nPhase = value >= 195 ? 2 : 1;
            shown = value - 100;
        }
        emit getProcess(shown);
    } else if (type == 1) {
        // Clamped, since -1 stands for no estimate yet.
        m_nLeftSeconds = qMax(value, 0);
    } else if (type == 2) {
        // Set before the signal, so that a receiver already finds it true. The run itself goes on
        // until a stop is asked for.
        m_bFinished = true;
        emit startConversion(false);
    }
}

void server_thread::takeMessages()
{
    int offset = 0;
    // A partial message stays for the next receive: of 12 bytes, two messages are taken and 2
    // bytes kept.
    while (m_nBuffered - offset >= 5) {
        const char *message = m_buffer + offset;
        offset += 5;
        parseMessage(message);
        // What follows a finished message waits for the next receive.
        if (quint8(message[0]) == 2)
            break;
    }
    if (offset > 0) {
        std::memmove(m_buffer, m_buffer + offset, size_t(m_nBuffered - offset));
        m_nBuffered -= offset;
    }
}

void server_thread::run()
{
    {
        QMutexLocker locker(&m_mutex);
        m_bRunning = true;
    }

    m_nElapsed = 0;
    m_bFinished = false;
    m_nPhase = 0;
    m_bIdle = true;
    m_nBuffered = 0;
    m_nLastProgress = -1;
    m_nLeftSeconds = -1;

    // Failures are not fatal here: the converter's exit code decides the conversion.
    const int progress = acceptOn(kProgress);
    // A control connection made first just waits in its listener's queue. Its descriptor is used
    // through m_connections.
    acceptOn(kControl);

    m_bIdle = false;
    emit startConversion(true);

    int lastError = 0;
    for (;;) {
        {
            // Only this flag ends the loop, not a closed connection. It is seen between receives,
            // so requestStop() needs closeSockets() to wake a blocked one.
            QMutexLocker locker(&m_mutex);
            if (m_bStop)
                break;
        }
        const ssize_t received = ::recv(progress, m_buffer + m_nBuffered, sizeof m_buffer - size_t(m_nBuffered), 0);
        if (received < 0) {
            // One line per kind of failure, not one per millisecond.
            if (errno != lastError)
                qCDebug(lcFrontend) << "server_thread::run" << "recv erro, code = " << errno;
            lastError = errno;
        } else {
            m_nBuffered += int(received);
            takeMessages();
        }
        // On a closed or failed connection recv returns at once; the pause keeps the loop from
        // spinning.
        QThread::msleep(1);
    }

    // One lock covers the whole clean-up, so closeSockets() finds either a running server with
    // open sockets or a stopped one with none. The flags must be down before the next run, or its
    // acceptOn() would refuse at once.
    QMutexLocker locker(&m_mutex);
    m_bStop = false;
    closeAllLocked();
    m_bShutDown = false;
    m_bRunning = false;
    m_bIdle = true;
}
