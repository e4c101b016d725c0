// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatformLog.h"

// Defines the logging category; messages below warning level are off by default.
Q_LOGGING_CATEGORY(lcPlatform, "zd.platform", QtWarningMsg)
