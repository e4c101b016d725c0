// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayoutFile.h"

#include "RecordingInfo.h"

#include <QFile>
#include <QSettings>

namespace lumoconv {

// The old entries go first, so a failed load leaves the list empty, with m_path already naming the
// new file.
bool LayoutFile::load(const QString& path)
{
    m_layouts.clear();
    m_path = path;
    // QSettings reads a missing file as an empty one; the caller must know.
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        return false;
    probe.close();

    QSettings ini(path, QSettings::IniFormat);
    // A missing or non-numeric count reads as 0: the list stays empty and the load still succeeds.
    const int count = ini.value(QStringLiteral("LayoutNum/Num")).toInt();
    for (int i = 0; i < count; ++i) {
        LayoutEntry entry;
        entry.number = i;
        entry.types = ini.value(QStringLiteral("%1/Types").arg(i)).toInt();
        entry.fileName = ini.value(QStringLiteral("%1/fileName").arg(i)).toString();
        entry.description = ini.value(QStringLiteral("%1/description").arg(i)).toString();
        m_layouts.append(entry);
    }
    return true;
}

// The pointer refers into m_layouts and is invalid once load() runs again.
const LayoutEntry* LayoutFile::find(int number) const
{
    for (const LayoutEntry& entry : m_layouts) {
        if (entry.number == number)
            return &entry;
    }
    return nullptr;
}

QList<LayoutEntry> LayoutFile::fitting(int mask) const
{
    QList<LayoutEntry> result;
    for (const LayoutEntry& entry : m_layouts) {
        // Types 5 fits mask 7 but not mask 3, which lacks bit 4. An entry with types 0 fits any
        // mask.
        if ((entry.types & mask) == entry.types)
            result.append(entry);
    }
    return result;
}

// Reads the file again through m_path, so load() must come first. A missing key gives 0, which is
// also the number of the first layout.
int LayoutFile::defaultFor(int mask) const
{
    QSettings ini(m_path, QSettings::IniFormat);
    return ini.value(QStringLiteral("default/%1").arg(mask)).toInt();
}

quint64 movEstimate(const LayoutEntry& layout, const RecordingInfo& info)
{
    quint64 bytes = quint64(info.audioValue);
    if (layout.types & 1)
        bytes += quint64(info.localBytes);
    if (layout.types & 2)
        bytes += quint64(info.remoteBytes);
    if (layout.types & 4)
        bytes += quint64(info.contentBytes);
    return bytes / 1000000;
}

quint64 mp4Estimate(const RecordingInfo& info)
{
    return mp4Estimate(info.durationSeconds);
}

// Multiplying before dividing keeps the fraction until the end: 3600 s gives 1728000 / 1024 =
// 1687. Negative durations count as 0 before the unsigned cast.
quint64 mp4Estimate(qint64 durationSeconds)
{
    // A damaged header can claim 136 years: the product needs more than 32 bits.
    return quint64(qMax<qint64>(durationSeconds, 0)) * 480 / 1024;
}

}  // namespace lumoconv
