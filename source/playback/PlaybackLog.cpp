/*
 * Defines the category with warnings as the lowest level enabled by default.
 */
#include "PlaybackLog.h"

Q_LOGGING_CATEGORY(lcPlayback, "zd.playback", QtWarningMsg)
