// SPDX-License-Identifier: GPL-3.0-or-later
// The two TCP connections to the caller: 5-byte messages out on the progress port, "cancel"
// in on the control port (progress port + 1), both on 127.0.0.1.
#pragma once

#include "ProgressReport.h"

#include <QByteArray>
#include <QObject>
#include <QTcpSocket>

namespace lumoconv {

enum MessageType : quint8 {
    MessageProgress = 0,
    MessageSecondsLeft = 1,
    MessageFinished = 2,
};

// Type byte, then the value as 32-bit signed little-endian.
QByteArray encodeMessage(quint8 type, qint32 value);

class ProgressChannel : public QObject, public ProgressReport {
    Q_OBJECT
public:
    explicit ProgressChannel(QObject* parent = nullptr);

    // Connects the progress channel, then the control channel, trying again for a few seconds
    // while the caller does not listen yet. False when either fails; nothing is sent then.
    // A token the caller put in the environment opens both connections, so that the caller
    // knows them for this run's.
    bool open(quint16 progressPort);
    bool isOpen() const { return m_bOpen; }
    bool cancelReceived() const { return m_bCancel; }

    // Only rising progress values are sent: the caller drops any other.
    void progress(int value) override;
    void secondsLeft(int seconds) override;
    void finished() override;

    // Sends what is queued and closes both connections.
    void close();

signals:
    void cancelRequested();

private slots:
    void onControlReadyRead();

private:
    void send(quint8 type, qint32 value);

    QTcpSocket m_progress;
    QTcpSocket m_control;
    QByteArray m_controlBuffer;
    bool m_bOpen = false;
    bool m_bCancel = false;
    int m_nLastProgress = -1;
    int m_nLastSecondsLeft = -1;
};

}  // namespace lumoconv
