// The player: one instance per user session; a second start hands its file over and ends.
#include "Globals.h"
#include "Startup.h"
#include "dazidaz_player.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>

int main(int argc, char *argv[])
{
    std::unique_ptr<QApplication> app = std::make_unique<QApplication>(argc, argv);

    // The program works in its own folder ("./img", "./language"), so a relative recording
    // path is made absolute while the start folder is still current; the running instance
    // that may receive it has another current folder too.
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 2 && QFileInfo(arguments.at(1)).isRelative())
        arguments[1] = QFileInfo(arguments.at(1)).absoluteFilePath();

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
