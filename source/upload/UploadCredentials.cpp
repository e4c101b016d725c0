// SPDX-License-Identifier: GPL-3.0-or-later
#include "UploadCredentials.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSettings>

namespace {

// Fills a credentials record field by field, each from the environment or the INI file. A variable
// that is set and not empty wins over the INI key, and the fallback serves when the key is absent.
// The trimmed text must then match the field's pattern, or the field stays empty while the others
// still load.
QString readChecked(QSettings &ini, const char *key, const char *env, const char *pattern, const QString &fallback = QString())
{
    QString value = qEnvironmentVariable(env);
    if (value.isEmpty())
        value = ini.value(QLatin1String(key), fallback).toString();
    // Trimming follows the choice of source, so a variable of spaces alone still displaces the INI
    // value and ends up empty.
    value = value.trimmed();
    if (value.isEmpty())
        return value;
    if (!QRegularExpression(QLatin1String(pattern)).match(value).hasMatch()) {
        // Never print the value itself.
        qWarning() << "upload: credential" << key << "has the wrong form and is ignored";
        return QString();
    }
    return value;
}

} // namespace

QString UploadCredentials::filePath(const QString &exePath)
{
    const QString path = qEnvironmentVariable("ZD_CREDENTIALS_FILE");
    // exePath is a folder without a trailing slash: "/opt/app" gives "/opt/app/credentials.ini".
    return path.isEmpty() ? exePath + QStringLiteral("/credentials.ini") : path;
}

UploadCredentials UploadCredentials::load(const QString &exePath)
{
    QSettings ini(filePath(exePath), QSettings::IniFormat);
    UploadCredentials c;
    c.clientNumber = readChecked(ini, "google/clientNumber", "ZD_GOOGLE_CLIENT_NUMBER", "^[0-9]{12}-[a-z0-9]{32}$");
    c.clientSuffix = readChecked(ini, "google/clientSuffix", "ZD_GOOGLE_CLIENT_SUFFIX", "^[A-Za-z0-9.-]+$",
                                 QStringLiteral(".apps.googleusercontent.com"));
    c.clientSecret = readChecked(ini, "google/clientSecret", "ZD_GOOGLE_CLIENT_SECRET", "^(GOCSPX-[A-Za-z0-9_-]{28}|[A-Za-z0-9]{24})$");
    c.dropboxKey = readChecked(ini, "dropbox/appKey", "ZD_DROPBOX_APP_KEY", "^[a-z0-9]{15}$");
    c.dropboxSecret = readChecked(ini, "dropbox/appSecret", "ZD_DROPBOX_APP_SECRET", "^[a-z0-9]{15}$");
    return c;
}
