// SPDX-License-Identifier: GPL-3.0-or-later
// layout.ini next to the program, read by the conversion page and by LumoConverter: which streams each layout needs, its picture, its
// description (also the suffix of the output names) and the default layout per stream mask.
#pragma once

#include <QList>
#include <QString>

struct RecordingInfo;

namespace lumoconv {

struct LayoutEntry {
    int number = 0;
    int types = 0;          // stream mask the layout needs
    QString fileName;       // picture: img/<fileName>.png
    QString description;
};

class LayoutFile {
public:
    // False when the file cannot be opened for reading.
    bool load(const QString& path);

    const QList<LayoutEntry>& layouts() const { return m_layouts; }
    // Null when sections 0..Num-1 hold no such number.
    const LayoutEntry* find(int number) const;
    // The layouts whose Types are all present in mask, in file order.
    QList<LayoutEntry> fitting(int mask) const;
    int defaultFor(int mask) const;

private:
    QString m_path;
    QList<LayoutEntry> m_layouts;
};

// Size estimates in units of 1,000,000 bytes, as the conversion page lists them.
quint64 movEstimate(const LayoutEntry& layout, const RecordingInfo& info);
quint64 mp4Estimate(const RecordingInfo& info);
quint64 mp4Estimate(qint64 durationSeconds);

}  // namespace lumoconv
