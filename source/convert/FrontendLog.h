// SPDX-License-Identifier: GPL-3.0-or-later
// Debug output of the conversion page and its threads; off unless QT_LOGGING_RULES turns it on
// (for example QT_LOGGING_RULES="zd.frontend.debug=true").
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcFrontend)
