// SPDX-License-Identifier: GPL-3.0-or-later
// Runs LumoConverter, the MOV converter next to the program, for one conversion of the page:
// builds its arguments, waits for it and keeps its exit code. finished() ends the conversion.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class LumoConvert_thread : public QThread
{
    Q_OBJECT
public:
    // Exit code kept when the converter crashed: not in the converter's table.
    static constexpr uint kCrashed = 0xFFFFFFFFu;

    explicit LumoConvert_thread(QObject *parent = nullptr);

    // Set by the page before start().
    void setLayoutArgument(const QString &layout) { m_strLayout = layout; }
    void setSourcePath(const QString &path) { m_strSource = path; }
    void setOutput(const QString &destinationFolder);
    void setPort(quint16 port) { m_nPort = port; }
    // Megabytes the conversion may use; 0: the converter's default.
    void setMemoryLimit(int megabytes) { m_nMemoryLimitMB = megabytes; }
    // The time range in ms from the recording's start; toMs < 0: to its end.
    void setRange(qint64 fromMs, qint64 toMs)
    {
        m_nFromMs = fromMs;
        m_nToMs = toMs;
    }
    // Handed to the converter in its environment, never on its command line; empty for none.
    void setToken(const QByteArray &token) { m_token = token; }

    // " -l " + count + (" " + number)... as the page built it.
    QString layoutArgument() const { return m_strLayout; }
    // The converter's program path and arguments for the current fields.
    QString program() const;
    QStringList arguments() const;

    // Read after finished().
    uint exitCode() const { return m_nExitCode; }
    bool startFailed() const { return m_bStartFailed; }

    static QString startFailedText();

signals:
    // A text for a warning box; the GUI thread shows it.
    void warning(QString text);

protected:
    void run() override;

private:
    QString m_strSource;
    QString m_strLayout;
    QString m_strOutput;  // the encoded output path; empty while no destination is set
    uint m_nExitCode = 0;
    quint16 m_nPort = 4500;
    int m_nMemoryLimitMB = 0;
    qint64 m_nFromMs = 0;
    qint64 m_nToMs = -1;
    QByteArray m_token;
    std::atomic<bool> m_bStartFailed{false};
};
