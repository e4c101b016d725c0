// The millisecond tick count the playback clock runs on.
#pragma once

#include <QtGlobal>

quint32 playbackTicks();
