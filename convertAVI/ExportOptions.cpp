// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportOptions.h"

// Decides by the suffix alone, in either letter case, without opening the file.
bool isSoundOnlyOutput(const QString& fileName)
{
    return fileName.endsWith(QLatin1String(".m4a"), Qt::CaseInsensitive)
        || fileName.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive);
}
