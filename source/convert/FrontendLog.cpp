// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrontendLog.h"

// Defines the conversion page's log category, which by default passes warnings and worse.
Q_LOGGING_CATEGORY(lcFrontend, "zd.frontend", QtWarningMsg)
