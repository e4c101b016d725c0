// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoadFailure.h"

#include "ChunkWalker.h"
#include "LumoFormat.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cstring>

namespace LoadFailure {

namespace {

// Offset of the first chunk that cannot be read, or -1 when every chunk reads.
qint64 damagedAt(QFile &file)
{
    lumo::ChunkWalker walker(&file);
    // A walk that cannot start counts as damage at byte 0.
    if (!walker.begin())
        return 0;
    lumo::Chunk chunk;
    for (;;) {
        switch (walker.next(chunk)) {
        case lumo::ChunkType::Header:
        case lumo::ChunkType::Element:
            // Applies to the for loop, not the switch, and moves on to the next chunk.
            continue;
        case lumo::ChunkType::End:
            return -1;
        default:
            return qint64(chunk.offset);
        }
    }
}

}  // namespace

// The checks run from the path to the content and the first match returns, so each message can
// rely on the earlier checks having passed.
QString describe(const QString &path, int scanResult)
{
    const QFileInfo info(path);
    // A path ending in a slash has no file name, so "a/b/" is shown whole.
    const QString name = info.fileName().isEmpty() ? path : info.fileName();
    if (!info.exists())
        return QCoreApplication::translate("dazidaz_player", "\"%1\" was not found in %2.").arg(name, info.absolutePath());
    if (!info.isFile())
        return QCoreApplication::translate("dazidaz_player", "\"%1\" is not a file.").arg(name);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("dazidaz_player", "\"%1\" cannot be read: %2.").arg(name, file.errorString());
    char tag[4] = {0, 0, 0, 0};
    // A file shorter than four bytes lands here too, and a scanResult of 2 does so even when the
    // tag matches.
    if (file.read(tag, 4) != 4 || std::memcmp(tag, lumo::kHeaderTag, 4) != 0 || scanResult == 2)
        return QCoreApplication::translate("dazidaz_player", "\"%1\" is not a recording: it does not begin with a recording header.").arg(name);
    const qint64 damage = damagedAt(file);
    // Zero is a real position; only -1 means that the whole file reads.
    if (damage >= 0)
        return QCoreApplication::translate("dazidaz_player", "\"%1\" is damaged: it cannot be read past byte %2 of %3.")
            .arg(name, QLocale().toString(damage), QLocale().toString(file.size()));
    // Reached when the scan could not read the file but the walk just now could.
    if (scanResult == 1)
        return QCoreApplication::translate("dazidaz_player", "\"%1\" cannot be read.").arg(name);
    return QCoreApplication::translate("dazidaz_player", "\"%1\" could not be played.").arg(name);
}

}  // namespace LoadFailure
