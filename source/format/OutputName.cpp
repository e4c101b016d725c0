// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutputName.h"

#include <QFileInfo>

namespace lumoconv {

// Only the last suffix is dropped: "rec/a.b.lumo" with "Wide" and "mp4" gives "rec/a.b_Wide.mp4".
// A pattern without a folder gets "./" in front, because path() returns "." for it.
QString outputName(const QString& namePattern, const QString& description, const QString& suffix)
{
    const QFileInfo info(namePattern);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('_') + description
        + QLatin1Char('.') + suffix;
}

QString soundOutputName(const QString& namePattern, const QString& suffix)
{
    const QFileInfo info(namePattern);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('.') + suffix;
}

}  // namespace lumoconv
