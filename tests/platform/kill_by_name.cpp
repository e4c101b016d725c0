// SPDX-License-Identifier: GPL-3.0-or-later
// zd_kill_by_name NAME
// Ends the processes named NAME and exits with 0: a copy run under the probes' own name
// shows that the caller is spared.
#include "Process.h"

#include <QString>

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    killLeftoverProcesses(QString::fromLocal8Bit(argv[1]), QStringLiteral("zdNoHolder"));
    return 0;
}
