// Standard per-user folders.
#pragma once

#include <QString>

namespace platform {

// Per-user application-data folder (~/.local/share here), forward slashes, no trailing slash.
QString dataLocation();
// The user's pictures folder.
QString picturesLocation();
// The user's videos folder.
QString moviesLocation();
// Whether a file can be made in folder, found by trying: permissions alone do not tell
// (read-only mounts, the superuser).
bool canCreateFilesIn(const QString &folder);

}  // namespace platform
