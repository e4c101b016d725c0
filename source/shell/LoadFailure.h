// SPDX-License-Identifier: GPL-3.0-or-later
// Why a recording could not be opened or played, in words for the informative text of the
// window's message boxes: the file's name and the reason (not found, not a file, unreadable,
// not a recording, damaged at a position).
#pragma once

#include <QString>

namespace LoadFailure {

// Looks at the file itself; scanResult is the manager's scanRecording() result (1 cannot
// read, 2 not a recording), 0 when only playing failed.
QString describe(const QString &path, int scanResult);

}  // namespace LoadFailure
