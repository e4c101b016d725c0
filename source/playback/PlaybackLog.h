// Debug output of the playback threads; silence it with QT_LOGGING_RULES="zd.playback=false".
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPlayback)
