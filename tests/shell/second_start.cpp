// SPDX-License-Identifier: GPL-3.0-or-later
// zd_second_start KEY [ARGS...]: starts like the player does, on the instance segment KEY,
// with the program arguments ARGS. Used as the real second process of hand-over tests.
// Exits 0 as a second instance; 3 if it found itself the first instance.
#include "Startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2)
        return 2;
    const QString key = arguments.takeAt(1);
    Startup startup(key);
    if (!startup.run(arguments))
        return startup.exitCode();
    return 3;
}
