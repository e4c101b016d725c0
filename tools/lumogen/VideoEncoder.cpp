// SPDX-License-Identifier: GPL-3.0-or-later
#include "VideoEncoder.h"

#include "Picture.h"

extern "C" {
#include <libavutil/error.h>
#include <libavutil/opt.h>
}

#include <cmath>

// Opens one FFmpeg encoder per object and turns drawn pictures into coded payloads. open() must
// succeed before encode(), which reuses the context, frame and packet allocated there and draws
// each picture from the stored spec. Both report failure by returning false with a text in error.
bool VideoEncoder::open(const VideoSpec &spec, QString *error)
{
    m_spec = spec;
    const char *name = spec.codecName == QLatin1String("h261") ? "h261"
                       : spec.codecName == QLatin1String("h263") ? "h263"
                                                                  : "libx264";
    const AVCodec *codec = avcodec_find_encoder_by_name(name);
    if (!codec) {
        *error = QStringLiteral("encoder %1 is not available").arg(QLatin1String(name));
        return false;
    }
    m_context.reset(avcodec_alloc_context3(codec));
    m_frame.reset(av_frame_alloc());
    m_packet.reset(av_packet_alloc());
    if (!m_context || !m_frame || !m_packet) {
        *error = QStringLiteral("out of memory");
        return false;
    }
    AVCodecContext *c = m_context.get();
    c->width = spec.width;
    c->height = spec.height;
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    // Picture numbers are the time stamps; whole rates keep H.263 picture headers simple.
    const int rate = int(std::lround(spec.fps));
    // 25 gives 1/25 and 29.97 gives 1000/29970, so one tick is always one picture, matching the
    // step of one that encode() adds to the pts.
    c->time_base = std::fabs(spec.fps - rate) < 1e-6 ? AVRational{1, rate}
                                                     : AVRational{1000, int(std::lround(spec.fps * 1000))};
    c->framerate = av_inv_q(c->time_base);
    c->gop_size = 1 << 20;  // intra pictures only where a header chunk asks for one
    c->max_b_frames = 0;
    c->thread_count = 1;
    AVDictionary *opts = nullptr;
    if (codec->id == AV_CODEC_ID_H264) {
        av_dict_set(&opts, "preset", "ultrafast", 0);
        av_dict_set(&opts, "tune", "zerolatency", 0);
        av_dict_set(&opts, "profile", "baseline", 0);
        av_dict_set(&opts, "forced-idr", "1", 0);
        av_dict_set(&opts, "x264-params", "scenecut=0:repeat-headers=1:annexb=1", 0);
        av_dict_set_int(&opts, "crf", spec.quality ? spec.quality : 28, 0);
    } else {
        c->flags |= AV_CODEC_FLAG_QSCALE;
        // The quantiser is scaled to lambda units and capped at 31; a quality of 0 selects 6.
        c->global_quality = FF_QP2LAMBDA * (spec.quality ? qMin(spec.quality, 31) : 6);
    }
    const int ret = avcodec_open2(c, codec, &opts);
    // avcodec_open2 leaves unused entries in the dictionary, so it is freed before the result is
    // tested, on both paths.
    av_dict_free(&opts);
    if (ret < 0) {
        *error = QStringLiteral("cannot open %1 encoder: %2").arg(QLatin1String(name), media::errorString(ret));
        return false;
    }
    m_frame->format = c->pix_fmt;
    m_frame->width = c->width;
    m_frame->height = c->height;
    // Needs the format and size set just above to work out the plane sizes.
    const int got = av_frame_get_buffer(m_frame.get(), 0);
    if (got < 0) {
        *error = QStringLiteral("cannot allocate a picture: %1").arg(media::errorString(got));
        return false;
    }
    return true;
}

bool VideoEncoder::encode(qint64 label, bool key, QByteArray *payload, QString *error)
{
    // The encoder may still hold a reference to the last picture's buffer; this gives the frame
    // its own copy before it is drawn over.
    int ret = av_frame_make_writable(m_frame.get());
    if (ret < 0) {
        *error = QStringLiteral("picture not writable: %1").arg(media::errorString(ret));
        return false;
    }
    drawPicture(m_frame.get(), m_spec, label);
    m_frame->pts = m_pts++;
    m_frame->quality = m_context->global_quality;
    // Set on every call because the frame is reused: a key picture's type would otherwise carry
    // over to the next one.
    m_frame->pict_type = key ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    m_frame->key_frame = key ? 1 : 0;
    ret = avcodec_send_frame(m_context.get(), m_frame.get());
    if (ret < 0) {
        *error = QStringLiteral("encoding failed: %1").arg(media::errorString(ret));
        return false;
    }
    // The encoders are set up without delay: each picture comes back at once.
    ret = avcodec_receive_packet(m_context.get(), m_packet.get());
    if (ret < 0) {
        *error = QStringLiteral("encoder returned no picture: %1").arg(media::errorString(ret));
        return false;
    }
    // Appends, so bytes the caller already placed in payload stay in front.
    payload->append(reinterpret_cast<const char *>(m_packet->data), m_packet->size);
    av_packet_unref(m_packet.get());
    return true;
}
