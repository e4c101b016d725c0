// SPDX-License-Identifier: GPL-3.0-or-later
#include "AudioStretch.h"

#include "FFmpegPtr.h"

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include <cmath>
#include <cstring>
#include <string>

namespace media {

// Runs samples through a small libavfilter graph of source, atempo and sink, which exists only
// while the tempo differs from 1. setTempo builds or discards the graph, reset rebuilds it, and
// process pushes a block in and drains whatever comes out. Samples held back live inside the
// graph, so a rebuild loses them. The source and sink contexts belong to the graph too and are
// valid only as long as it is.
void AudioStretch::GraphDeleter::operator()(AVFilterGraph* graph) const
{
    avfilter_graph_free(&graph);
}

AudioStretch::AudioStretch(int sampleRate) : m_nSampleRate(sampleRate) {}

AudioStretch::~AudioStretch() = default;

bool AudioStretch::setTempo(double tempo)
{
    if (tempo < 0.5 || tempo > 2.0)
        return false;
    // build() reads m_tempo, so the new value is stored first and put back on failure. The second
    // build then sets up a graph for the earlier tempo, empty of held samples.
    const double before = m_tempo;
    m_tempo = tempo;
    if (tempo == 1.0) {
        m_graph.reset();
        return true;
    }
    if (!build()) {
        m_tempo = before;
        if (before != 1.0)
            build();
        return false;
    }
    return true;
}

void AudioStretch::reset()
{
    // Without a graph nothing is held back, so there is nothing to drop.
    if (m_graph)
        build();
}

bool AudioStretch::build()
{
    m_graph.reset(avfilter_graph_alloc());
    m_pSource = m_pSink = nullptr;
    if (!m_graph)
        return false;
    const std::string sourceArgs = "sample_rate=" + std::to_string(m_nSampleRate) +
                                   ":sample_fmt=s16:channel_layout=mono:time_base=1/" + std::to_string(m_nSampleRate);
    const AVFilter* source = avfilter_get_by_name("abuffer");
    const AVFilter* tempo = avfilter_get_by_name("atempo");
    const AVFilter* sink = avfilter_get_by_name("abuffersink");
    AVFilterContext* stretch = nullptr;
    // Written by hand: the C library would follow the user's locale (a decimal comma).
    const long hundredths = std::lround(m_tempo * 100);
    // Adding 100 and cutting the first digit keeps a leading zero: tempo 1.05 is 105 hundredths,
    // 100 + 5 gives "105", then "05", and the argument reads tempo=1.05.
    const std::string fraction = std::to_string(100 + hundredths % 100).substr(1);
    const std::string tempoArgs = "tempo=" + std::to_string(hundredths / 100) + "." + fraction;
    bool ok = source && tempo && sink &&
              avfilter_graph_create_filter(&m_pSource, source, "in", sourceArgs.c_str(), nullptr, m_graph.get()) >= 0 &&
              avfilter_graph_create_filter(&stretch, tempo, "tempo", tempoArgs.c_str(), nullptr, m_graph.get()) >= 0 &&
              avfilter_graph_create_filter(&m_pSink, sink, "out", nullptr, nullptr, m_graph.get()) >= 0;
    if (ok) {
        const AVSampleFormat formats[] = {AV_SAMPLE_FMT_S16, AV_SAMPLE_FMT_NONE};
        // Restricting the sink to packed 16-bit output lets process() read data[0] as int16_t.
        ok = av_opt_set_int_list(m_pSink, "sample_fmts", formats, AV_SAMPLE_FMT_NONE, AV_OPT_SEARCH_CHILDREN) >= 0 &&
             avfilter_link(m_pSource, 0, stretch, 0) >= 0 && avfilter_link(stretch, 0, m_pSink, 0) >= 0 &&
             avfilter_graph_config(m_graph.get(), nullptr) >= 0;
    }
    if (!ok) {
        m_graph.reset();
        m_pSource = m_pSink = nullptr;
    }
    // Time stamps count input samples, matching the time base of 1/sample rate, and start again
    // with each new graph.
    m_nPts = 0;
    return ok;
}

bool AudioStretch::process(const int16_t* samples, int count, std::vector<int16_t>& out)
{
    if (count <= 0)
        return true;
    if (!m_graph) {
        // No graph at another tempo means that building it failed; passing the samples on would
        // play them at the wrong speed.
        if (m_tempo != 1.0)
            return false;
        out.insert(out.end(), samples, samples + count);
        return true;
    }
    FramePtr frame = makeFrame();
    if (!frame)
        return false;
    frame->format = AV_SAMPLE_FMT_S16;
    frame->sample_rate = m_nSampleRate;
    frame->nb_samples = count;
    frame->pts = m_nPts;
    av_channel_layout_default(&frame->ch_layout, 1);
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return false;
    std::memcpy(frame->data[0], samples, size_t(count) * sizeof(int16_t));
    m_nPts += count;
    // With KEEP_REF the filter takes its own reference, and the frame here is still freed by its
    // FramePtr.
    if (av_buffersrc_add_frame_flags(m_pSource, frame.get(), AV_BUFFERSRC_FLAG_KEEP_REF) < 0)
        return false;
    FramePtr stretched = makeFrame();
    if (!stretched)
        return false;
    for (;;) {
        const int got = av_buffersink_get_frame(m_pSink, stretched.get());
        // EAGAIN is the normal end of draining: the filter needs more input before it can give
        // another frame.
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
            return true;
        if (got < 0)
            return false;
        const auto* data = reinterpret_cast<const int16_t*>(stretched->data[0]);
        out.insert(out.end(), data, data + stretched->nb_samples);
        av_frame_unref(stretched.get());
    }
}

}  // namespace media
