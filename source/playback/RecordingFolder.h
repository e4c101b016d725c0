// SPDX-License-Identifier: GPL-3.0-or-later
// Where recordings and exports made during playback are written.
#pragma once

#include <QString>

namespace playback {

// The program's folder when files can be created in it, else the user's videos folder (made
// if missing). Forward slashes, no trailing slash.
QString recordingFolder(const QString& programFolder);

}  // namespace playback
