// SPDX-License-Identifier: GPL-3.0-or-later
// Plays sound faster or slower without changing its pitch: signed 16-bit mono samples go
// through the time-stretch filter of libavfilter (atempo). At tempo 1 the samples pass
// unchanged, with no filter in the way.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct AVFilterContext;
struct AVFilterGraph;

namespace media {

class AudioStretch {
public:
    explicit AudioStretch(int sampleRate);
    ~AudioStretch();
    AudioStretch(const AudioStretch&) = delete;
    AudioStretch& operator=(const AudioStretch&) = delete;

    // 0.5 to 2.0. False (tempo unchanged) when the filter cannot be set up for it.
    bool setTempo(double tempo);
    // Drops what the filter holds (after a jump).
    void reset();

    // Appends the stretched form of count samples to out; the filter may hold some back for
    // the next call. False when the filter failed (nothing appended).
    bool process(const int16_t* samples, int count, std::vector<int16_t>& out);

private:
    struct GraphDeleter {
        void operator()(AVFilterGraph* graph) const;
    };
    bool build();

    int m_nSampleRate;
    double m_tempo = 1.0;
    int64_t m_nPts = 0;
    std::unique_ptr<AVFilterGraph, GraphDeleter> m_graph;
    AVFilterContext* m_pSource = nullptr;
    AVFilterContext* m_pSink = nullptr;
};

}  // namespace media
