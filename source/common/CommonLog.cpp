// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommonLog.h"

// Logging category of the common code; debug and info messages are off unless logging rules enable
// them.
Q_LOGGING_CATEGORY(lcCommon, "zd.common", QtWarningMsg)
