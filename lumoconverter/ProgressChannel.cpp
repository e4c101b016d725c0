// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressChannel.h"

#include "ConvertLog.h"
#include "ProgressToken.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QHostAddress>
#include <QThread>

namespace lumoconv {

namespace {
constexpr int kConnectTimeoutMs = 5000;
// The caller's server may not listen yet when the program starts: refused connections are
// tried again for this long.
constexpr int kConnectRetryMs = 5000;
constexpr int kRetryPauseMs = 100;
constexpr int kFlushTimeoutMs = 2000;
const QByteArray kCancelWord("cancel");
}  // namespace

QByteArray encodeMessage(quint8 type, qint32 value)
{
    // The unsigned copy gives negative values defined shifts. Type 0 with value 300 (0x12C)
    // becomes 00 2C 01 00 00; a value of -1 becomes four FF bytes.
    const quint32 v = quint32(value);
    QByteArray message(5, '\0');
    message[0] = char(type);
    message[1] = char(v & 0xFF);
    message[2] = char((v >> 8) & 0xFF);
    message[3] = char((v >> 16) & 0xFF);
    message[4] = char((v >> 24) & 0xFF);
    return message;
}

ProgressChannel::ProgressChannel(QObject* parent)
    : QObject(parent)
{
    connect(&m_control, &QTcpSocket::readyRead, this, &ProgressChannel::onControlReadyRead);
}

bool ProgressChannel::open(quint16 progressPort)
{
    // Both ports share this one deadline. It is checked only after a failed attempt, so the
    // control port gets at least one try even when the progress port used up the time. The calling
    // thread blocks meanwhile.
    QDeadlineTimer deadline(kConnectRetryMs);
    const auto connect = [&deadline](QTcpSocket& socket, quint16 port) {
        for (;;) {
            socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
            if (socket.waitForConnected(kConnectTimeoutMs))
                return true;
            socket.abort();
            if (deadline.hasExpired())
                return false;
            qCDebug(lcConvert) << "ProgressChannel::open" << port << "not listening yet, trying again";
            QThread::msleep(kRetryPauseMs);
        }
    };
    if (!connect(m_progress, progressPort))
        return false;
    // The progress port must be below 65535, as the cast turns 65536 into 0.
    if (!connect(m_control, quint16(progressPort + 1))) {
        m_progress.abort();
        return false;
    }
    m_progress.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // The token has to be the first bytes on each connection. send() does nothing until m_bOpen is
    // set below, so no message can get ahead of it.
    const QByteArray token = qgetenv(kProgressTokenVariable);
    if (!token.isEmpty()) {
        m_progress.write(token);
        m_control.write(token);
        m_progress.flush();
        m_control.flush();
    }
    m_bOpen = true;
    return true;
}

void ProgressChannel::send(quint8 type, qint32 value)
{
    if (!m_bOpen)
        return;
    m_progress.write(encodeMessage(type, value));
    m_progress.flush();
}

void ProgressChannel::progress(int value)
{
    // The start value of -1 lets a first 0 through.
    if (value <= m_nLastProgress)
        return;
    m_nLastProgress = value;
    send(MessageProgress, value);
}

void ProgressChannel::secondsLeft(int seconds)
{
    // Unlike progress, the estimate may rise or fall; only a repeat of the last value is dropped.
    if (seconds == m_nLastSecondsLeft)
        return;
    m_nLastSecondsLeft = seconds;
    send(MessageSecondsLeft, seconds);
}

void ProgressChannel::finished()
{
    send(MessageFinished, 0);
}

void ProgressChannel::close()
{
    if (!m_bOpen)
        return;
    m_bOpen = false;
    // Ends when the queue is empty or when a wait fails, for example after two seconds without any
    // bytes written, so a stalled caller cannot hold up the exit forever.
    while (m_progress.bytesToWrite() > 0 && m_progress.waitForBytesWritten(kFlushTimeoutMs)) {
    }
    m_progress.disconnectFromHost();
    if (m_progress.state() != QAbstractSocket::UnconnectedState)
        m_progress.waitForDisconnected(kFlushTimeoutMs);
    m_control.disconnectFromHost();
}

void ProgressChannel::onControlReadyRead()
{
    m_controlBuffer.append(m_control.readAll());
    // The word may arrive in pieces; keep only a tail that could still start it.
    if (!m_bCancel && m_controlBuffer.contains(kCancelWord)) {
        m_bCancel = true;
        m_controlBuffer.clear();
        emit cancelRequested();
        return;
    }
    // Five bytes are enough to hold an unfinished word: "abcdecan" is cut to "decan", and a
    // following "cel" completes "cancel". This also keeps the buffer small whatever the caller
    // sends.
    if (m_controlBuffer.size() > kCancelWord.size())
        m_controlBuffer = m_controlBuffer.right(kCancelWord.size() - 1);
}

}  // namespace lumoconv
