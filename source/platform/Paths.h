// SPDX-License-Identifier: GPL-3.0-or-later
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
// Whether the program may keep the user's files (log, recordings) in its own folder: only a
// writable folder that is not an installed one. The install rules mark an installed folder
// with kInstalledMarker, so that even the superuser's runs write nothing under the prefix.
constexpr const char *kInstalledMarker = "installed.ini";
bool programFolderTakesUserFiles(const QString &programFolder);

}  // namespace platform
