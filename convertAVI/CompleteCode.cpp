// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompleteCode.h"

extern "C" {
#include <libavcodec/packet.h>
#include <libavutil/frame.h>
}

// Makes the completion code and the FFmpeg pointers known to Qt by name, so that queued signals
// can carry them between threads.
Q_DECLARE_METATYPE(AVFrame*)
Q_DECLARE_METATYPE(AVPacket*)

void registerConvertMetaTypes()
{
    qRegisterMetaType<COMPLETE_CODE>("COMPLETE_CODE");
    qRegisterMetaType<AVFrame*>("AVFrame*");
    qRegisterMetaType<AVPacket*>("AVPacket*");
}
