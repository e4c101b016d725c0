// SPDX-License-Identifier: GPL-3.0-or-later
#include "SourceFile.h"

#include "ExitCodes.h"

#include <QFileInfo>

namespace lumoconv {

int checkSource(const QString& fileName, QString* error)
{
    const QFileInfo source(fileName);
    if (!source.exists()) {
        *error = QStringLiteral("%1: no such file").arg(fileName);
        return ExitBadInput;
    }
    // isFile() is true for regular files (and links to them) only.
    if (!source.isFile() || !source.isReadable()) {
        *error = QStringLiteral("%1: not a readable file").arg(fileName);
        return ExitBadInput;
    }
    return ExitSuccess;
}

}  // namespace lumoconv
