// SPDX-License-Identifier: GPL-3.0-or-later
#include "LumoConvert_thread.h"

#include "FrontendLog.h"
#include "Globals.h"
#include "PathCodec.h"
#include "ProgressToken.h"

#include <QDebug>
#include <QProcess>
#include <QProcessEnvironment>

// Starts one converter process from the fields set beforehand and blocks this worker thread until
// the process ends. The source path must be set before the output folder, since the output takes
// its file name from it. run() hands program() and arguments() to the process and leaves the
// outcome in the start-failed flag and the exit code. It then clears both paths, while layout,
// port, limit, range and token stay for the next start().
LumoConvert_thread::LumoConvert_thread(QObject *parent) : QThread(parent) {}

QString LumoConvert_thread::startFailedText()
{
    return tr("Can't start the converter.");
}

void LumoConvert_thread::setOutput(const QString &destinationFolder)
{
    if (destinationFolder.isEmpty())
        return;
    // The name keeps its leading slash: "/rec/a.mov" into "/out" gives "/out/a.mov" before
    // encoding.
    const QString name = m_strSource.mid(m_strSource.lastIndexOf(QLatin1Char('/')));
    m_strOutput = lumoconv::encodePathArgument(destinationFolder + name);
}

QString LumoConvert_thread::program() const
{
    return gExePath + QStringLiteral("/LumoConverter");
}

QStringList LumoConvert_thread::arguments() const
{
    QStringList args{QStringLiteral("-u"), lumoconv::encodePathArgument(m_strSource)};
    if (!m_strOutput.isEmpty())
        args << QStringLiteral("-o") << m_strOutput;
    // The layout argument holds only "-l" and decimal numbers.
    args << m_strLayout.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    args << QStringLiteral("-s") << QString::number(m_nPort);
    if (m_nMemoryLimitMB > 0)
        args << QStringLiteral("--memory-limit") << QString::number(m_nMemoryLimitMB);
    // Seconds with the milliseconds: the converter's own time form.
    const auto seconds = [](qint64 ms) { return QStringLiteral("%1.%2").arg(ms / 1000).arg(ms % 1000, 3, 10, QLatin1Char('0')); };
    // 61005 ms becomes "61.005"; the zero padding keeps 5 ms from reading as half a second.
    if (m_nFromMs > 0)
        args << QStringLiteral("--from") << seconds(m_nFromMs);
    // 0 is a real end here; only a negative value leaves the option out.
    if (m_nToMs >= 0)
        args << QStringLiteral("--to") << seconds(m_nToMs);
    return args;
}

void LumoConvert_thread::run()
{
    m_bStartFailed = false;
    if (m_strSource.isEmpty()) {
        emit warning(tr("None file to be converted"));
        return;
    }
    qCDebug(lcFrontend) << "program" << program() << arguments();

    // No shell: the arguments reach the converter exactly as they are.
    QProcess process;
    process.setProgram(program());
    process.setArguments(arguments());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A value inherited from this program's own environment must not reach the converter when no
    // token is set.
    environment.remove(QString::fromLatin1(lumoconv::kProgressTokenVariable));
    if (!m_token.isEmpty())
        environment.insert(QString::fromLatin1(lumoconv::kProgressTokenVariable), QString::fromLatin1(m_token));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted(-1)) {
        qCDebug(lcFrontend) << "LumoConvert_thread::run" << "cannot start" << program() << process.errorString();
        // The exit code keeps its earlier value here, so startFailed() has to be read first.
        m_bStartFailed = true;
    } else {
        process.waitForFinished(-1);
        // exitCode() is meaningful only after a normal exit.
        if (process.exitStatus() == QProcess::CrashExit)
            m_nExitCode = kCrashed;
        else
            m_nExitCode = uint(process.exitCode());
    }
    m_strSource.clear();
    m_strOutput.clear();
}
