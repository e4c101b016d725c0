// SPDX-License-Identifier: GPL-3.0-or-later
// Produces the recording described by the options: header chunks at the header period, and
// between them the elements of all streams interleaved by time.
#pragma once

#include "Options.h"
#include "RecordingWriter.h"

bool generateRecording(const Options &options, RecordingWriter *writer, QString *error);
