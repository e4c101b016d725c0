// SPDX-License-Identifier: GPL-3.0-or-later
#include "Globals.h"

// Gives the shared globals their one definition and their starting values.
QString gExePath;
QString gDataPath;
std::atomic<int> gVolume{100};
QWidget *gMainWindow = nullptr;
