// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the player before its main window exists: settles the single instance,
// hands a second start's file over to the first one, and sets gExePath and gDataPath.
//
//   QApplication app(argc, argv);
//   Startup startup;
//   if (!startup.run(app.arguments()))
//       return startup.exitCode();
//   ... create the main window, show it, app.exec() ...
//   return startup.exitCode();
#pragma once

#include "HandOver.h"
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class Startup
{
    Q_DECLARE_TR_FUNCTIONS(Startup)

public:
    explicit Startup(const QString &segmentKey = QString::fromLatin1(kHandOverSegmentKey));
    ~Startup();
    Startup(const Startup &) = delete;
    Startup &operator=(const Startup &) = delete;

    // arguments: program name first. True for the first instance, which goes on to its
    // main window; false when this process is a second instance and is done.
    bool run(const QStringList &arguments);
    // The process exits with 0 in every case.
    int exitCode() const { return 0; }

    SingleInstance &segment() { return m_instance; }
    // The segment of the first instance that is running in this process, else nullptr;
    // the main window polls it with takeHandOver().
    static SingleInstance *handOverSegment();

    // Sets gExePath from exeDir and gDataPath from the data location and about.ini there.
    static void initPaths(const QString &exeDir);
    // The arguments after the program name made absolute against currentDir: the program
    // changes into its own folder, and the running instance that may receive a file has
    // another current folder too.
    static QStringList absoluteFileArguments(const QStringList &arguments, const QString &currentDir);
    // Where the diagnostic log goes: the program folder when files can be made there (an
    // installed program's cannot), else the data folder, which is then created.
    static QString logFileFor(const QString &exeDir, const QString &dataDir);
    // The executable's file name without its extension; current when that is set.
    static QString applicationNameFor(const QString &current, const QString &exeFilePath);

private:
    void secondInstance(const QStringList &arguments);
    static void settleApplicationName();

    SingleInstance m_instance;
};
