// SPDX-License-Identifier: GPL-3.0-or-later
// The chapters and the length of a media file (MP4, MOV and whatever else the libraries read
// chapters from), read from its header.
#pragma once

#include "Chapters.h"

#include <QString>
#include <QVector>

namespace media {

// False when the file cannot be opened or read as media; a file without chapters gives true
// and an empty list.
bool readFileChapters(const QString& fileName, QVector<lumo::Chapter>* chapters, qint64* lengthMs);

}  // namespace media
