// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResumeStore.h"

#include "RecordingInfo.h"
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {
// Shorter than this from the start is no place worth coming back to.
constexpr quint32 kMinPositionMs = 1000;
}  // namespace

ResumeStore::ResumeStore(const QString &file)
    : m_strFile(file.isEmpty() ? QFileInfo(Settings::settingsFile()).absolutePath() + QStringLiteral("/resume.json")
                               : file)
{
    load();
}

QString ResumeStore::keyFor(const QString &path)
{
    const QFileInfo info(path);
    lumo::HeaderChunk header;
    // Without a readable first header there is no start time, so position() answers 0 and
    // remember() stores nothing.
    if (!info.isFile() || !lumo::readFirstHeader(path, header))
        return QString();
    return QStringLiteral("%1|%2|%3").arg(info.absoluteFilePath()).arg(info.size()).arg(header.startTime);
}

void ResumeStore::load()
{
    QFile file(m_strFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Text that is not valid JSON, or not an array, gives an empty list, and the store starts
    // empty.
    const QJsonArray list = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue &value : list) {
        const QJsonObject object = value.toObject();
        const QString key = object.value(QLatin1String("key")).toString();
        const qint64 position = object.value(QLatin1String("position")).toInteger();
        // The upper bound is the largest value a quint32 holds; a bigger one would be cut to a
        // wrong position by the cast below.
        if (!key.isEmpty() && position > 0 && position <= 0xFFFFFFFFLL && m_entries.size() < kMaxEntries)
            m_entries.append({key, quint32(position)});
    }
}

void ResumeStore::save() const
{
    QJsonArray list;
    for (const Entry &entry : m_entries)
        list.append(QJsonObject{{QStringLiteral("key"), entry.key}, {QStringLiteral("position"), qint64(entry.position)}});
    QDir().mkpath(QFileInfo(m_strFile).absolutePath());
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
    // leaves the previous store intact. The folder must exist before open().
    QSaveFile file(m_strFile);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(list).toJson(QJsonDocument::Compact));
    file.commit();
}

quint32 ResumeStore::position(const QString &path) const
{
    // Worked out afresh from the file at each call, so a changed size or start time no longer
    // matches the old entry.
    const QString key = keyFor(path);
    if (key.isEmpty())
        return 0;
    for (const Entry &entry : m_entries) {
        if (entry.key == key)
            return entry.position;
    }
    return 0;
}

void ResumeStore::remember(const QString &path, quint32 positionMs, quint32 durationMs)
{
    const QString key = keyFor(path);
    if (key.isEmpty())
        return;
    // Removing the old entry first covers both outcomes: the recording is put back at the front,
    // or it stays forgotten.
    m_entries.removeIf([&key](const Entry &entry) { return entry.key == key; });
    // With a duration of 60000 ms, 50000 counts as watched and 49999 is kept. An unknown duration
    // of 0 never counts as watched.
    const bool watched = durationMs > 0 && positionMs + kEndMarginMs >= durationMs;
    if (!watched && positionMs >= kMinPositionMs) {
        // Since each update moves to the front, the entry cut from the end is the one left longest
        // ago.
        m_entries.prepend({key, positionMs});
        while (m_entries.size() > kMaxEntries)
            m_entries.removeLast();
    }
    // Also needed when nothing was added, so that a removed entry leaves the file too.
    save();
}
