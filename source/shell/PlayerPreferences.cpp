// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerPreferences.h"

#include "Settings.h"

#include <QFileInfo>
#include <QSettings>

namespace {
// These names are the format of the stored file: after renaming one, the value saved under the old
// name is no longer found.
const char kVolumeKey[] = "PLAYER/VOLUME";
const char kSpeedKey[] = "PLAYER/SPEED";
const char kLastFolderKey[] = "PLAYER/LAST_FOLDER";
const char kRecentKey[] = "PLAYER/RECENT_FILES";
}  // namespace

PlayerPreferences::PlayerPreferences(const QString &file)
    : m_strFile(file.isEmpty() ? Settings::settingsFile() : file)
{
    const QSettings stored(m_strFile, QSettings::IniFormat);
    bool ok = false;
    const int volume = stored.value(QLatin1String(kVolumeKey)).toInt(&ok);
    // A missing or non-numeric entry leaves ok false and keeps the default of 100; without the
    // test the volume would become 0.
    if (ok)
        m_nVolume = qBound(0, volume, 100);
    const int speed = stored.value(QLatin1String(kSpeedKey)).toInt(&ok);
    if (ok)
        m_nSpeed = qBound(50, speed, 200);
    m_strLastFolder = stored.value(QLatin1String(kLastFolderKey)).toString();
    m_recent = stored.value(QLatin1String(kRecentKey)).toStringList();
}

void PlayerPreferences::write(const char *key, const QVariant &value) const
{
    // The object lives only for this call and writes its change out when destroyed, so each setter
    // saves at once.
    QSettings stored(m_strFile, QSettings::IniFormat);
    stored.setValue(QLatin1String(key), value);
}

void PlayerPreferences::setVolume(int volume)
{
    m_nVolume = qBound(0, volume, 100);
    write(kVolumeKey, m_nVolume);
}

void PlayerPreferences::setSpeed(int percent)
{
    m_nSpeed = qBound(50, percent, 200);
    write(kSpeedKey, m_nSpeed);
}

void PlayerPreferences::setLastFolder(const QString &folder)
{
    m_strLastFolder = folder;
    write(kLastFolderKey, folder);
}

QStringList PlayerPreferences::recentFiles() const
{
    QStringList existing;
    for (const QString &file : m_recent) {
        // m_recent keeps the missing files, so one that reappears is listed again, unless
        // addRecentFile() has run in between.
        if (QFileInfo(file).isFile())
            existing << file;
    }
    return existing;
}

void PlayerPreferences::addRecentFile(const QString &file)
{
    // Missing files go first so that they take no places. With ten present, reopening one keeps
    // ten, while a new one makes eleven and the oldest is dropped.
    m_recent = recentFiles();
    m_recent.removeAll(file);
    m_recent.prepend(file);
    while (m_recent.size() > kMaxRecent)
        m_recent.removeLast();
    write(kRecentKey, m_recent);
}
