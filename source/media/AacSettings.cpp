// SPDX-License-Identifier: GPL-3.0-or-later
#include "AacSettings.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

namespace media {

// Fills an encoder context with fixed mono AAC parameters and builds a resampler whose output side
// is read back from such a context, so the settings must be applied before the resampler is made.
void applyAacSettings(AVCodecContext* c, const AVOutputFormat* container)
{
    // The native encoder takes planar float; decoded 16-bit samples are converted for it.
    c->sample_fmt = AV_SAMPLE_FMT_FLTP;
    c->sample_rate = kAacSampleRate;
    av_channel_layout_default(&c->ch_layout, 1);
    c->bit_rate = kAacBitRate;
    c->profile = FF_PROFILE_AAC_LOW;
    c->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
    c->time_base = AVRational{1, kAacSampleRate};
    // Containers with this flag keep the codec parameters in their own header, so the encoder must
    // hand them over separately; it reads the flag when it is opened.
    if (container && (container->flags & AVFMT_GLOBALHEADER))
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
}

SwrContext* makeS16MonoResampler(const AVCodecContext* c)
{
    SwrContext* swr = nullptr;
    AVChannelLayout mono;
    av_channel_layout_default(&mono, 1);
    AVChannelLayout out;
    if (av_channel_layout_copy(&out, &c->ch_layout) < 0)
        return nullptr;
    // After applyAacSettings both sides are mono at 16000 Hz, so only the sample format changes.
    const int ret = swr_alloc_set_opts2(&swr, &out, c->sample_fmt, c->sample_rate, &mono,
                                        AV_SAMPLE_FMT_S16, kAacSampleRate, 0, nullptr);
    av_channel_layout_uninit(&out);
    if (ret < 0) {
        swr_free(&swr);
        return nullptr;
    }
    if (swr_init(swr) < 0) {
        swr_free(&swr);
        return nullptr;
    }
    return swr;
}

}  // namespace media
