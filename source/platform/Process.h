#pragma once

#include <QString>

// Ends every running process whose image name matches name: case-insensitive, a trailing
// ".exe" ignored on both sides ("lumoconverter.exe" matches LumoConverter). Processes that
// cannot be signalled are skipped; this process is never ended. Reports nothing.
void killProcessByName(const QString &name);

namespace platform {

// True when imageName is the image the caller named.
bool imageNameMatches(const QString &imageName, const QString &name);

}  // namespace platform
