// SPDX-License-Identifier: GPL-3.0-or-later
#include "AudioEncoder.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <cmath>

// Produces a continuous sine tone as G.722, one element per call. open() builds the encoder and
// one reusable frame and packet sized for a single element; it has to succeed before encode() is
// called. Each encode() refills that frame, trades it for one packet and appends the packet's
// bytes to the caller's payload. The running sample count is kept between calls.
bool AudioEncoder::open(int elementBytes, int toneHz, QString *error)
{
    m_toneHz = toneHz;
    const AVCodec *codec = avcodec_find_encoder(AV_CODEC_ID_ADPCM_G722);
    if (!codec) {
        *error = QStringLiteral("G.722 encoder is not available");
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
    c->sample_rate = 16000;
    c->sample_fmt = AV_SAMPLE_FMT_S16;
    c->ch_layout = AV_CHANNEL_LAYOUT_MONO;
    c->bit_rate = 64000;
    // G.722 codes two samples into one byte.
    c->frame_size = elementBytes * 2;
    int ret = avcodec_open2(c, codec, nullptr);
    if (ret < 0) {
        *error = QStringLiteral("cannot open G.722 encoder: %1").arg(media::errorString(ret));
        return false;
    }
    m_frame->format = c->sample_fmt;
    m_frame->nb_samples = elementBytes * 2;
    m_frame->sample_rate = c->sample_rate;
    ret = av_channel_layout_copy(&m_frame->ch_layout, &c->ch_layout);
    if (ret >= 0)
        ret = av_frame_get_buffer(m_frame.get(), 0);
    if (ret < 0) {
        *error = QStringLiteral("cannot allocate audio: %1").arg(media::errorString(ret));
        return false;
    }
    return true;
}

bool AudioEncoder::encode(QByteArray *payload, QString *error)
{
    // The encoder may still hold a reference to the buffer of the previous call; the frame then
    // gets its own copy before it is refilled.
    int ret = av_frame_make_writable(m_frame.get());
    if (ret < 0) {
        *error = QStringLiteral("audio not writable: %1").arg(media::errorString(ret));
        return false;
    }
    auto *samples = reinterpret_cast<int16_t *>(m_frame->data[0]);
    // m_sample runs on from call to call, so the sine has no phase jump where two elements meet.
    for (int i = 0; i < m_frame->nb_samples; ++i, ++m_sample)
        samples[i] = int16_t(8000 * std::sin(2 * M_PI * m_toneHz * double(m_sample) / 16000.0));
    // The loop has already moved m_sample past this frame, so the length is taken off again: with
    // 320 samples, the second call ends at 640 and gets pts 320.
    m_frame->pts = m_sample - m_frame->nb_samples;
    ret = avcodec_send_frame(m_context.get(), m_frame.get());
    if (ret >= 0)
        ret = avcodec_receive_packet(m_context.get(), m_packet.get());
    if (ret < 0) {
        *error = QStringLiteral("G.722 encoding failed: %1").arg(media::errorString(ret));
        return false;
    }
    payload->append(reinterpret_cast<const char *>(m_packet->data), m_packet->size);
    av_packet_unref(m_packet.get());
    return true;
}
