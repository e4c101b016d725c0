/*
 * Defines the shared values; both paths are empty until Startup::initPaths runs, and the volume
 * starts at full.
 */
#include "Globals.h"

QString gExePath;
QString gDataPath;
std::atomic<int> gVolume{100};
QWidget *gMainWindow = nullptr;
