// SPDX-License-Identifier: GPL-3.0-or-later
// The plain form's commands that only look at a recording.
#pragma once

#include <QString>

namespace lumoconv {

class LayoutFile;

// One JSON object on standard output; returns the exit code.
int printRecordingInfo(const QString& fileName);

// The layouts that fit the recording, one per line; returns the exit code.
int printFittingLayouts(const QString& fileName, const LayoutFile& layouts);

}  // namespace lumoconv
