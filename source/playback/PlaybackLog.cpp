// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaybackLog.h"

// Defines the logging category with warnings and above enabled by default.
Q_LOGGING_CATEGORY(lcPlayback, "zd.playback", QtWarningMsg)
