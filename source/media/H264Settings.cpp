// SPDX-License-Identifier: GPL-3.0-or-later
#include "H264Settings.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/dict.h>
}

namespace media {

void applyH264Settings(AVCodecContext* c, int width, int height, int fps, AVDictionary** options)
{
    c->width = width;
    c->height = height;
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    c->time_base = AVRational{1, fps};
    c->framerate = AVRational{fps, 1};
    c->gop_size = fps;
    c->max_b_frames = 0;
    c->refs = 1;
    c->profile = FF_PROFILE_H264_BASELINE;
    c->bit_rate = kH264BitRate;
    c->rc_min_rate = kH264BitRate;
    c->rc_max_rate = kH264BitRate;
    c->rc_buffer_size = kH264BitRate;
    c->bit_rate_tolerance = kH264BitRate;
    c->rc_initial_buffer_occupancy = kH264InitialBufferOccupancy;
    c->qmin = 1;
    c->qmax = 31;
    c->max_qdiff = 30;
    // Buffer aggressivity 1.0 and initial complexity 0.5 are the defaults of the old rate
    // control; this FFmpeg has no fields for them and the encoder keeps its own.
    c->thread_count = 0;
    av_dict_set(options, "preset", "veryslow", 0);
    av_dict_set(options, "profile", "baseline", 0);
}

}  // namespace media
