// SPDX-License-Identifier: GPL-3.0-or-later
// How a conversion run uses the machine: how many outputs encode at once (the rest wait for
// another pass over the recording), how many H.264 encoders (lanes) code each output's
// segments and with how many threads, and what the run may hold in memory. A pure function
// of the cores, the physical memory, the picture size, the number of outputs and the memory
// budget, so that the choice can be checked for any machine.
//
// Memory is a budget: by default a quarter of the physical memory, at least 400 MB and at
// most 4 GB. Within it the plan takes as many lanes as keep every core busy: a fresh segment
// encoder first runs its lookahead on one thread, so there are more lanes than the cores
// divided by the threads of a lane. On two cores or fewer each output has one encoder.
#pragma once

#include <QtGlobal>

// How an output's pictures are coded: by `lanes` H.264 encoders at the same time, each coding
// segments of `segmentPictures` pictures (a multiple of the key-frame interval) with
// `threads` threads (0: the library chooses). One lane and no segment length: one encoder.
struct EncoderPlan {
    int lanes = 1;
    int threads = 0;
    int segmentPictures = 0;
    int queuePictures = 4;     // raw pictures that may wait per lane
    int bufferPictures = 8;    // composed pictures the encoder stage may hold
};

struct ConversionPlan {
    int budgetMB = 0;
    int outputsPerPass = 1;
    int passes = 1;
    int composerQueue = 16;    // items each output's composer may hold
    EncoderPlan encoder;       // the same for every output
    qint64 estimateMB = 0;     // modelled peak of a pass
    // The allocator keeps freed blocks for the next segment encoders (it then holds more than
    // the model, and more the longer the run): only when the budget has room for that.
    bool keepFreedBlocks = false;
    // The budget is smaller than one encoder and the run's fixed part need: one lane anyway.
    bool belowOneEncoder = false;
    qint64 oneEncoderMB = 0;   // what the run needs at least
};

struct PlanInput {
    int outputs = 1;
    int cores = 1;
    qint64 memoryMB = 0;       // physical memory
    int width = 1280;          // of the coded pictures
    int height = 720;
    int limitMB = 0;           // the user's budget; 0: the default
};

namespace conversionplan {

constexpr int kSegmentPictures = 25;  // one key-frame interval
constexpr int kDefaultMinMB = 400;
constexpr int kDefaultMaxMB = 4096;

// A quarter of the physical memory, within kDefaultMinMB..kDefaultMaxMB.
int defaultBudgetMB(qint64 memoryMB);

ConversionPlan plan(const PlanInput& input);

// What the model expects one segment lane with `threads` threads to hold (its lookahead keeps
// the segment's pictures), and a single encoder; for pictures of the given size.
qint64 laneMB(int threads, int width, int height);
qint64 singleEncoderMB(int threads, int width, int height);

}  // namespace conversionplan
