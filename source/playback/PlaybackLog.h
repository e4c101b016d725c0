// SPDX-License-Identifier: GPL-3.0-or-later
// Debug output of the playback threads; off unless QT_LOGGING_RULES turns it on (for
// example QT_LOGGING_RULES="zd.playback.debug=true").
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPlayback)
