// SPDX-License-Identifier: GPL-3.0-or-later
// The player: one instance per user session; a second start hands its file over and ends.
#include "Globals.h"
#include "PlayerCommandLine.h"
#include "Startup.h"
#include "dazidaz_player.h"

#include <QApplication>
#include <QDir>
#include <QStringList>

#include <memory>

int main(int argc, char *argv[])
{
    // Answered on the terminal, before any window or display is needed.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (const int answered = shell::answerInfoOption(args); answered >= 0)
        return answered;

    std::unique_ptr<QApplication> app = std::make_unique<QApplication>(argc, argv);

    // The program works in its own folder ("./img", "./language"): relative paths are made
    // absolute while the start folder is still current.
    const QStringList arguments = Startup::absoluteFileArguments(QCoreApplication::arguments(), QDir::currentPath());

    Startup startup;
    if (!startup.run(arguments))
        return startup.exitCode();
    QDir::setCurrent(gExePath);

    auto window = std::make_unique<dazidaz_player>(arguments);
    window->show();
    app->exec();
    window.reset();
    app.reset();
    return startup.exitCode();
}
