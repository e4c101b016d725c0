/*
 * Defines the category with warnings as its lowest enabled level, which keeps debug lines quiet by
 * default.
 */
#include "CommonLog.h"

Q_LOGGING_CATEGORY(lcCommon, "zd.common", QtWarningMsg)
