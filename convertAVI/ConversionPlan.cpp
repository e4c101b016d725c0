// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConversionPlan.h"

#include <QtMath>

namespace conversionplan {

namespace {

// Measured with the program's preset on 1280 x 720 pictures (peak resident memory of whole
// runs, one lane against several): libraries, decoders and the reading window; each output's
// canvas, waiting pictures, sound encoder and file, and per item of its composer queue (a
// decoded picture and its scaled copy).
constexpr qint64 kRunMB = 70;
constexpr qint64 kOutputMB = 24;
constexpr qint64 kQueueItemMB = 1;
// A single output's composer keeps this many items: half as many make the composition itself
// a fifth slower; many outputs share it, at least kComposerQueueMin each.
constexpr int kComposerQueue = 32;
constexpr int kComposerQueueMin = 8;
// A segment lane holds its segment's pictures in the encoder's lookahead, and a few more per
// thread; a single encoder a longer lookahead and more per frame thread.
constexpr qint64 kLaneMB = 100;
constexpr qint64 kLaneThreadMB = 6;
constexpr qint64 kSingleMB = 100;
constexpr qint64 kSingleThreadMB = 10;
constexpr qint64 kModelPixels = 1280 * 720;

// Threads of a lane when the memory is there for enough lanes.
constexpr int kThreadsPerLane = 2;
// Raw pictures that may wait per lane: a whole segment when the budget has room, so that the
// next segment goes to another lane at once; a few when it is tight. Over a long run full
// queues cost each lane about this much beyond the model (an hour's peak against a minute's).
constexpr int kShortLaneQueue = 8;
constexpr qint64 kFullQueueGrowthMB = 20;
// Freed blocks kept by the allocator: the peak of a minute is an eighth above the model, of an
// hour a third above it (one layout, eleven lanes).
constexpr qint64 kKeptBlocksPercent = 60;

qint64 scaled(qint64 mb, int width, int height)
{
    const qint64 pixels = qint64(qMax(1, width)) * qMax(1, height);
    return qMax<qint64>(1, (mb * pixels + kModelPixels - 1) / kModelPixels);
}

// The frame threads the library takes when left to choose: one and a half per core, at most
// one per two rows of macroblocks.
int libraryThreads(int cores, int height)
{
    return qBound(1, cores * 3 / 2, qMax(1, (height + 15) / 16 / 2));
}

}  // namespace

int defaultBudgetMB(qint64 memoryMB)
{
    return int(qBound(qint64(kDefaultMinMB), memoryMB / 4, qint64(kDefaultMaxMB)));
}

qint64 laneMB(int threads, int width, int height)
{
    return scaled(kLaneMB + kLaneThreadMB * (qMax(1, threads) - 1), width, height);
}

qint64 singleEncoderMB(int threads, int width, int height)
{
    return scaled(kSingleMB + kSingleThreadMB * (qMax(1, threads) - 1), width, height);
}

ConversionPlan plan(const PlanInput& input)
{
    const int outputs = qMax(1, input.outputs);
    const int cores = qMax(1, input.cores);
    const int w = input.width;
    const int h = input.height;
    ConversionPlan p;
    p.budgetMB = input.limitMB > 0 ? input.limitMB : defaultBudgetMB(input.memoryMB);
    const bool segmented = cores > 2;

    // Outputs of a pass: as many as fit with the smallest encoder and queue each, in passes of
    // equal size. A pass reads and decodes the recording once for all its outputs.
    const qint64 smallest = segmented ? laneMB(1, w, h) : singleEncoderMB(1, w, h);
    const qint64 most =
        qMax<qint64>(1, (p.budgetMB - kRunMB) / (kOutputMB + kComposerQueueMin * kQueueItemMB + smallest));
    p.passes = int((outputs + most - 1) / most);
    const int k = (outputs + p.passes - 1) / p.passes;
    p.outputsPerPass = k;
    // One encoder per output: alone it may take the machine (the library's choice), beside
    // others a share of it.
    const int singleThreads = k > 1 ? qMax(1, cores * 5 / 4 / k) : 0;
    const qint64 leastEncoderMB =
        segmented ? smallest : singleEncoderMB(k > 1 ? singleThreads : libraryThreads(cores, h), w, h);
    // What keeps the encoders fed: pictures scaled well ahead of their placing, a few composed
    // pictures in front of the encoders; the shortest queue when the budget is tight.
    p.composerQueue = qMax(kComposerQueueMin, kComposerQueue / k);
    if (kRunMB + k * (kOutputMB + p.composerQueue * kQueueItemMB + leastEncoderMB) > p.budgetMB)
        p.composerQueue = kComposerQueueMin;
    const qint64 outputMB = kOutputMB + p.composerQueue * kQueueItemMB;
    p.oneEncoderMB = kRunMB + kOutputMB + kComposerQueueMin * kQueueItemMB + leastEncoderMB;
    p.belowOneEncoder = p.budgetMB < p.oneEncoderMB;

    if (!segmented) {
        p.encoder.threads = singleThreads;
        p.estimateMB = kRunMB + k * (outputMB + leastEncoderMB);
        return p;
    }

    // Enough lanes of two threads that the machine stays full while fresh encoders run their
    // lookahead on one thread: one and a half threads per core in all. Fewer when the budget
    // says so; those then take more threads each, as far as the budget allows (a lane gains
    // little beyond a few threads, so lanes come first). Below one encoder (nothing fits): one
    // lane of one thread, the least memory there is.
    const int wanted = qMax(1, (cores * 3 / 2 + kThreadsPerLane - 1) / kThreadsPerLane / k);
    int lanes = 1;
    int threads = 1;
    const auto fitLanes = [&](qint64 perOutputMB) {
        const qint64 available = p.budgetMB - kRunMB - k * perOutputMB;
        const auto fits = [&](int n, int t) { return qint64(n) * k * laneMB(t, w, h) <= available; };
        lanes = int(qBound(qint64(1), available / (k * laneMB(kThreadsPerLane, w, h)), qint64(wanted)));
        threads = 1;
        if (fits(lanes, kThreadsPerLane)) {
            threads = kThreadsPerLane;
            const int mostThreads = qMax(kThreadsPerLane, cores * 5 / 4 / (lanes * k));
            while (threads < mostThreads && fits(lanes, threads + 1))
                ++threads;
        }
    };
    qint64 perOutputMB = outputMB;
    fitLanes(perOutputMB);
    if (lanes < wanted && p.composerQueue > kComposerQueueMin) {
        // The budget, not the cores, limits the lanes: the composition is far ahead of them
        // anyway, and the memory of a long queue goes to their threads.
        p.composerQueue = kComposerQueueMin;
        perOutputMB = kOutputMB + kComposerQueueMin * kQueueItemMB;
        fitLanes(perOutputMB);
    }
    p.encoder.lanes = lanes;
    p.encoder.threads = threads;
    p.encoder.segmentPictures = kSegmentPictures;
    p.estimateMB = kRunMB + k * (perOutputMB + lanes * laneMB(threads, w, h));
    p.encoder.queuePictures =
        p.estimateMB + qint64(k) * lanes * kFullQueueGrowthMB <= p.budgetMB ? kSegmentPictures : kShortLaneQueue;
    p.keepFreedBlocks = lanes > 1 && p.estimateMB * (100 + kKeptBlocksPercent) / 100 <= p.budgetMB;
    return p;
}

}  // namespace conversionplan
