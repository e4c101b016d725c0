/*
 * Defines the conversion's logging category, which lets through warnings and worse by default.
 */
#include "ConvertLog.h"

Q_LOGGING_CATEGORY(lcConvert, "zd.convert", QtWarningMsg)
