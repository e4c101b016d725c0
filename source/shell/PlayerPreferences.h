// SPDX-License-Identifier: GPL-3.0-or-later
// What the player remembers between starts, in settings.ini beside the stored settings:
// the volume, the playback speed, the folder of the last open dialog and the recently opened recordings.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class PlayerPreferences
{
public:
    static constexpr int kMaxRecent = 10;

    // Reads the values from the settings file (Settings::settingsFile() by default).
    explicit PlayerPreferences(const QString &file = QString());

    int volume() const { return m_nVolume; }
    void setVolume(int volume);

    // Playback speed in percent.
    int speed() const { return m_nSpeed; }
    void setSpeed(int percent);

    QString lastFolder() const { return m_strLastFolder; }
    void setLastFolder(const QString &folder);

    // Newest first, only files that still exist.
    QStringList recentFiles() const;
    // Puts file first, removing an older entry of it, and keeps at most kMaxRecent.
    void addRecentFile(const QString &file);

private:
    void write(const char *key, const QVariant &value) const;

    QString m_strFile;
    int m_nVolume = 100;
    int m_nSpeed = 100;
    QString m_strLastFolder;
    QStringList m_recent;
};
