// SPDX-License-Identifier: GPL-3.0-or-later
#include "SNSettings.h"

#include <QDebug>
#include <QHostAddress>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Builds the settings from an INI file, checking each entry on its own so that a bad one affects
// only itself. load() reads addresses through readUrl() and numbers through readNumber(), and both
// return a default when the entry is missing or fails its check. Addresses must pass
// acceptableUrl(), which admits plain http only for loopback hosts.
QUrl readUrl(QSettings &ini, const char *key, const char *fallback)
{
    const QString text = ini.value(QLatin1String(key)).toString();
    if (text.isEmpty())
        return QUrl(QLatin1String(fallback));
    const QUrl url(text);
    if (!SNSettings::acceptableUrl(url)) {
        qWarning() << "zeltsocial: ignoring address" << key << "(https, or http on loopback only)";
        return QUrl(QLatin1String(fallback));
    }
    return url;
}

qint64 readNumber(QSettings &ini, const char *key, qint64 fallback, qint64 minimum)
{
    bool ok = false;
    const qint64 v = ini.value(QLatin1String(key)).toLongLong(&ok);
    // A missing key fails the conversion just as text does. A value below the minimum gives the
    // fallback, not the minimum: with a minimum of 1, an entry of 0 yields the default.
    return ok && v >= minimum ? v : fallback;
}

} // namespace

QString SNSettings::configPath()
{
    // A non-empty variable replaces the whole file path, not just the directory.
    const QString env = qEnvironmentVariable("ZELTSOCIAL_CONFIG");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/ZeltSocial/zeltsocial.ini");
}

bool SNSettings::acceptableUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    if (url.host() == QLatin1String("localhost"))
        return true;
    return QHostAddress(url.host()).isLoopback();
}

SNSettings SNSettings::load()
{
    QSettings ini(configPath(), QSettings::IniFormat);
    SNSettings s;
    s.googleAuthUrl = readUrl(ini, "google/authUrl", "https://accounts.google.com/o/oauth2/v2/auth");
    s.googleTokenUrl = readUrl(ini, "google/tokenUrl", "https://oauth2.googleapis.com/token");
    s.googleRevokeUrl = readUrl(ini, "google/revokeUrl", "https://oauth2.googleapis.com/revoke");
    s.googleApiUrl = readUrl(ini, "google/apiUrl", "https://www.googleapis.com");
    s.dropboxAuthUrl = readUrl(ini, "dropbox/authUrl", "https://www.dropbox.com/oauth2/authorize");
    s.dropboxTokenUrl = readUrl(ini, "dropbox/tokenUrl", "https://api.dropboxapi.com/oauth2/token");
    s.dropboxApiUrl = readUrl(ini, "dropbox/apiUrl", "https://api.dropboxapi.com");
    s.dropboxContentUrl = readUrl(ini, "dropbox/contentUrl", "https://content.dropboxapi.com");
    // Passing the member as its own fallback keeps the default that a new SNSettings starts with.
    s.timeoutMs = int(readNumber(ini, "network/timeoutMs", s.timeoutMs, 1));
    s.authTimeoutMs = int(readNumber(ini, "network/authTimeoutMs", s.authTimeoutMs, 1));
    s.retries = int(readNumber(ini, "network/retries", s.retries, 0));
    s.backoffMs = int(readNumber(ini, "network/backoffMs", s.backoffMs, 0));
    s.largeFileThreshold = readNumber(ini, "upload/largeFileThreshold", s.largeFileThreshold, 0);
    // Resumable uploads take chunks in multiples of 256 KiB.
    const qint64 unit = 256 * 1024;
    const qint64 chunk = readNumber(ini, "upload/chunkSize", s.chunkSize, 1);
    // Rounds down to a whole unit: 1,000,000 holds 3 units of 262,144 and becomes 786,432. A value
    // under one unit would round to 0 and is raised to 262,144.
    s.chunkSize = qMax(unit, chunk / unit * unit);
    return s;
}
