// SPDX-License-Identifier: GPL-3.0-or-later
// Process-wide values shared by the whole program.
#pragma once

#include <QString>

#include <atomic>

class QWidget;

// Folder of the running executable: forward slashes, no trailing slash.
extern QString gExePath;
// Per-user data folder: data location + "/" + vendor + "/" + product, forward slashes.
extern QString gDataPath;
// Audio volume in percent (0..100): set by the window's slider, read by the audio callback.
extern std::atomic<int> gVolume;
// The one main window, set by its constructor.
extern QWidget *gMainWindow;
