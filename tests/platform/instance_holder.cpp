// SPDX-License-Identifier: GPL-3.0-or-later
// zd_instance_holder KEY [lock-only]
// Settles a single instance for KEY and prints its role ("first", "second",
// "attach-failed"). As the first instance it then serves commands from stdin until "quit"
// or end of input: "take" prints the segment in hex and zero-fills it, "write HEX" stores
// bytes at its start. With "lock-only" it holds just the lock file and prints "locked".
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QLockFile>

#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString key = QString::fromLocal8Bit(argv[1]);

    if (argc >= 3 && std::string(argv[2]) == "lock-only") {
        QLockFile lock(SingleInstance::lockFilePathFor(key));
        lock.setStaleLockTime(0);
        std::cout << (lock.tryLock(0) ? "locked" : "not-locked") << std::endl;
        std::string line;
        while (std::getline(std::cin, line) && line != "quit") {
        }
        return 0;
    }

    SingleInstance instance(key, 200);
    switch (instance.settle()) {
    case SingleInstance::FirstInstance:
        std::cout << "first" << std::endl;
        break;
    case SingleInstance::SecondInstance:
        std::cout << "second" << std::endl;
        return 0;
    default:
        std::cout << "attach-failed" << std::endl;
        return 0;
    }

    std::string line;
    while (std::getline(std::cin, line) && line != "quit") {
        if (line == "take") {
            std::cout << instance.take().toHex().toStdString() << std::endl;
        } else if (line.rfind("write ", 0) == 0) {
            const QByteArray bytes = QByteArray::fromHex(QByteArray::fromStdString(line.substr(6)));
            std::cout << (instance.write(bytes) ? "written" : "write-failed") << std::endl;
        }
    }
    return 0;
}
