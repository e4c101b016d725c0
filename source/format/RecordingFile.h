// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a recording for reading. Only regular files are opened: a pipe or a device would
// block the opener (or never end), so it is refused at once, as a file that cannot be read.
#pragma once

#include <QFile>
#include <QString>

namespace lumo {

// Opens name read-only in file. False, with file closed, for anything that is not a regular
// file (after following links) or cannot be opened.
bool openRecordingFile(QFile& file, const QString& name);

}  // namespace lumo
