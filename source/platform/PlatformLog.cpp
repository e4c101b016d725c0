/*
 * Defines the platform layer's logging category, with warnings and above on by default.
 */
#include "PlatformLog.h"

Q_LOGGING_CATEGORY(lcPlatform, "zd.platform", QtWarningMsg)
