/*
 * Defines the shell's log category, with warnings and above on by default.
 */
#include "ShellLog.h"

Q_LOGGING_CATEGORY(lcShell, "zd.shell", QtWarningMsg)
