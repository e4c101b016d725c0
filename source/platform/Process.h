// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Ends the leftovers among the running processes whose image name matches name:
// case-insensitive, a trailing ".exe" ignored on both sides ("lumoconverter.exe" matches
// LumoConverter). Only processes of this user are considered, and one that holds the lock of
// a single-instance segment whose key begins with holderKey (a converter that is still at
// work) is spared. This process is never ended; processes that cannot be signalled are
// skipped. Reports nothing.
void killLeftoverProcesses(const QString &name, const QString &holderKey);

namespace platform {

// True when imageName is the image the caller named.
bool imageNameMatches(const QString &imageName, const QString &name);

}  // namespace platform
