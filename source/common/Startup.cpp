// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup.h"

#include "Branding.h"
#include "CommonLog.h"
#include "DumpLog.h"
#include "Globals.h"
#include "Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QtDebug>

namespace {
// Decides whether this process becomes the player or ends after passing its argument to the one
// already running. run() settles the shared segment first; only the first instance goes on to set
// its application name, the two global paths and the log file, which is placed by those paths. A
// later start writes a request into the segment and shows a message only when that fails.
// gFirstInstance lets other code reach the segment for as long as the owning Startup object lives.
Startup *gFirstInstance = nullptr;
}

Startup::Startup(const QString &segmentKey) : m_instance(segmentKey, kHandOverSize)
{
}

Startup::~Startup()
{
    // Only the registered object clears the pointer, so handOverSegment() cannot return a member
    // of a destroyed Startup, and a second one going away leaves it alone.
    if (gFirstInstance == this)
        gFirstInstance = nullptr;
}

SingleInstance *Startup::handOverSegment()
{
    return gFirstInstance ? &gFirstInstance->m_instance : nullptr;
}

bool Startup::run(const QStringList &arguments)
{
    switch (m_instance.settle()) {
    case SingleInstance::FirstInstance:
        break;
    case SingleInstance::AttachFailed:
        qCDebug(lcCommon, "Unable to attach to shared memory segment.\n");
        return false;
    // Every other result counts as a second start: the argument is passed on and the caller ends.
    default:
        secondInstance(arguments);
        return false;
    }

    gFirstInstance = this;
    settleApplicationName();
    initPaths(QCoreApplication::applicationDirPath());
    // Has to follow initPaths(), because the place of the log is chosen from gExePath and
    // gDataPath.
    setDumpLogFile(logFileFor(gExePath, gDataPath));
    return true;
}

void Startup::secondInstance(const QStringList &arguments)
{
    qCDebug(lcCommon, "Attach to shared memory segment.\n");
    if (arguments.size() == 2) {
        // A long path goes by way of a file; only when that fails too is it said, never
        // dropped in silence.
        if (!handOverPath(m_instance, arguments.at(1))
            && serialiseHandOverPath(arguments.at(1)).size() > kHandOverSize)
            QMessageBox::warning(nullptr, tr("Warning"),
                                 tr("The file path is too long to be handed to the running program:\n%1")
                                     .arg(arguments.at(1)));
    } else if (arguments.size() == 1) {
        // The running window comes to the front; the warning only when it cannot be asked to.
        if (!handOverRaiseRequest(m_instance))
            QMessageBox::warning(nullptr, tr("Warning"), tr("You've already opened this application!"));
    }
    // Two or more arguments: nothing to do.
}

void Startup::initPaths(const QString &exeDir)
{
    gExePath = exeDir;
    gExePath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The size test keeps a bare "/" whole; "C:/Player//" becomes "C:/Player".
    while (gExePath.size() > 1 && gExePath.endsWith(QLatin1Char('/')))
        gExePath.chop(1);
    qCDebug(lcCommon).noquote() << "gExePath:" << gExePath;

    const Branding branding = readBranding(gExePath);
    gDataPath = platform::dataLocation() + QLatin1Char('/') + branding.vendorName
                + QLatin1Char('/') + branding.productName;
    gDataPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    qCDebug(lcCommon).noquote() << "gDataPath:" << gDataPath;
}

QStringList Startup::absoluteFileArguments(const QStringList &arguments, const QString &currentDir)
{
    QStringList result = arguments;
    // Starts at 1, since element 0 is the program name. An empty argument stays empty instead of
    // turning into the folder itself; "../a.lumo" seen from "/home/u/rec" becomes
    // "/home/u/a.lumo".
    for (qsizetype i = 1; i < result.size(); ++i) {
        if (!result.at(i).isEmpty() && QFileInfo(result.at(i)).isRelative())
            result[i] = QDir::cleanPath(QDir(currentDir).absoluteFilePath(result.at(i)));
    }
    return result;
}

QString Startup::logFileFor(const QString &exeDir, const QString &dataDir)
{
    if (platform::programFolderTakesUserFiles(exeDir))
        return exeDir + QStringLiteral("/dumpLog.txt");
    QDir().mkpath(dataDir);
    return dataDir + QStringLiteral("/dumpLog.txt");
}

QString Startup::applicationNameFor(const QString &current, const QString &exeFilePath)
{
    if (!current.isEmpty())
        return current;
    QString name = exeFilePath;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    // Only the last extension goes: "C:\Apps\Play.er.exe" gives "Play.er", and a name without a
    // dot stays whole.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return name;
}

void Startup::settleApplicationName()
{
    // Qt fills a name nobody set with the whole file name of the executable; that counts
    // as unset, so the extension is cut off as for an empty name.
    QString current = QCoreApplication::applicationName();
    const QString exeFilePath = QCoreApplication::applicationFilePath();
    const QString argv0 = QCoreApplication::arguments().value(0);
    // Both names are compared because they can differ, for example when the program is started
    // through a symbolic link.
    if (current == QFileInfo(exeFilePath).fileName() || current == QFileInfo(argv0).fileName())
        current.clear();
    QCoreApplication::setApplicationName(applicationNameFor(current, exeFilePath));
}
