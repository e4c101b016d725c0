// SPDX-License-Identifier: GPL-3.0-or-later
// LumoConverter started as a process from a test, with the fastest x264 preset; the test's
// event loop keeps running meanwhile (listeners in the test's thread).
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace ConverterProcess {

// Starts the converter and waits for it without stalling the test's event loop. run() sets the
// environment through prepare(), which has to come before the start, then handles events until the
// process ends or the time is up. A test that needs the process itself, to kill it for instance,
// calls prepare() on its own QProcess.
inline const QString& program()
{
    static const QString path = QStringLiteral(ZD_APP_DIR "/LumoConverter");
    return path;
}

struct Run {
    // -1 means not started or timed out, with both texts left empty; -2 means it crashed or was
    // killed.
    int exitCode = -1;
    QString out;
    QString err;
};

inline void prepare(QProcess& process)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZD_X264_PRESET"), QStringLiteral("ultrafast"));
    process.setProcessEnvironment(env);
}

inline Run run(const QStringList& args, const QString& path = program(), int timeoutMs = 120000)
{
    QProcess process;
    prepare(process);
    process.start(path, args);
    Run run;
    if (!process.waitForStarted(10000))
        return run;
    QElapsedTimer timer;
    timer.start();
    while (process.state() != QProcess::NotRunning && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        process.waitForFinished(10);
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // One more round, for events that arrived while the process was ending.
    QCoreApplication::processEvents();
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

}  // namespace ConverterProcess
