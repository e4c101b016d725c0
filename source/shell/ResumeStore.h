// SPDX-License-Identifier: GPL-3.0-or-later
// Where each recording was left: a small store in the settings folder (resume.json), keyed
// by the file's path, size and start time, so that a file replaced under the same name starts
// afresh. It keeps the newest kMaxEntries; a recording left near its end starts again from
// the beginning.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class ResumeStore
{
public:
    static constexpr int kMaxEntries = 200;
    // Left within this of the end counts as watched.
    static constexpr quint32 kEndMarginMs = 10000;

    // The store file; by default resume.json beside the settings file.
    explicit ResumeStore(const QString &file = QString());

    // Empty when the file cannot be read as a recording.
    static QString keyFor(const QString &path);

    // Where to start: 0 when the recording was not left part-way.
    quint32 position(const QString &path) const;
    // Keeps where the recording was left, or forgets it when that is near the end or the start.
    void remember(const QString &path, quint32 positionMs, quint32 durationMs);
    int size() const { return int(m_entries.size()); }

private:
    struct Entry
    {
        QString key;
        quint32 position = 0;
    };
    void load();
    void save() const;

    QString m_strFile;
    // Newest first.
    QList<Entry> m_entries;
};
