// SPDX-License-Identifier: GPL-3.0-or-later
// A zd_instance_holder process (tests/platform) holding a single-instance segment for one
// key, driven through its stdin: the other side of single-instance tests.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

class InstanceHolder
{
public:
    // extra: "lock-only" holds just the lock file.
    explicit InstanceHolder(const QString &key, const QStringList &extra = {})
    {
        m_process.start(QStringLiteral(ZD_BIN_DIR "/zd_instance_holder"), QStringList{key} + extra);
        m_process.waitForStarted(5000);
    }
    ~InstanceHolder()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.write("quit\n");
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    InstanceHolder(const InstanceHolder &) = delete;
    InstanceHolder &operator=(const InstanceHolder &) = delete;

    // The next line it prints: its role first, then one answer per command.
    QString readLine()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(5000))
                return QStringLiteral("<no answer>");
        }
        return QString::fromLatin1(m_process.readLine()).trimmed();
    }

    QString command(const QByteArray &line)
    {
        m_process.write(line + '\n');
        return readLine();
    }

    // What the first instance's poll sees; zero-fills the segment.
    QByteArray take() { return QByteArray::fromHex(command("take").toLatin1()); }

    // SIGKILL: nothing of the holder is cleaned up.
    void killHard()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
};
