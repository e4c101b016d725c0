// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellLog.h"

// Messages below warning level stay off unless logging rules enable them.
Q_LOGGING_CATEGORY(lcShell, "zd.shell", QtWarningMsg)
