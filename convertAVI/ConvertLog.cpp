// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConvertLog.h"

// Defines the conversion's log category, silent below warnings unless a filter rule enables more.
Q_LOGGING_CATEGORY(lcConvert, "zd.convert", QtWarningMsg)
