/*
 * Defines the category with a threshold that keeps debug output quiet.
 */
#include "FrontendLog.h"

Q_LOGGING_CATEGORY(lcFrontend, "zd.frontend", QtWarningMsg)
