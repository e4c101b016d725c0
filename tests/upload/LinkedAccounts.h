// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IfUploadManager.h"
#include "RC4SimpleSNAccountFileStore.h"
#include "ServiceEmulator.h"

#include <QDir>
#include <QSettings>
#include <QStringList>

// Client credentials of the right form and accounts linked at the service emulator, as a
// previous session would leave them in the data folder.
namespace linkedaccounts {
const QString kClientNumber = QStringLiteral("123456789012-abcdefghijklmnopqrstuvwxyz012345");
const QString kClientSecret = QStringLiteral("AbCdEfGhIjKlMnOpQrStUv12");
const QString kBoxKey = QStringLiteral("abcdefghijklmno");
const QString kBoxSecret = QStringLiteral("pqrstuvwxyz0123");

// Puts the credentials into the environment of the whole test process, where they stay after the
// call, so it has to run before the code under test reads these variables.
inline void setClientCredentials()
{
    qputenv("ZD_GOOGLE_CLIENT_NUMBER", kClientNumber.toLatin1());
    qputenv("ZD_GOOGLE_CLIENT_SECRET", kClientSecret.toLatin1());
    qputenv("ZD_DROPBOX_APP_KEY", kBoxKey.toLatin1());
    qputenv("ZD_DROPBOX_APP_SECRET", kBoxSecret.toLatin1());
    // Points at a path that should not exist, so that no credentials file on the machine is picked
    // up through this variable.
    qputenv("ZD_CREDENTIALS_FILE", "/nonexistent/credentials.ini");
}

// services: the library's names, "youtube", "dropboxOAuth", "googledrive". Returns each
// service's refresh token.
inline QMap<QString, QString> seed(ServiceEmulator &emulator, const QString &dataDir, const QStringList &services)
{
    QMap<QString, QString> refresh;
    // Released with decRef() after the loop instead of delete, so the pointer must not be used
    // past that point.
    auto *store = new RC4SimpleSNAccountFileStore(QDir(dataDir).filePath(QStringLiteral("upload.dat")),
                                                  IfUploadManager::makeStoreKey());
    QSettings ini(QDir(dataDir).filePath(QStringLiteral("upload.ini")), QSettings::IniFormat);
    for (const QString &s : services) {
        // Both Google services draw tokens from the "google" provider, but each pass of the loop
        // gets a grant of its own: revoking the YouTube token leaves the Drive one working.
        const bool box = s == QLatin1String("dropboxOAuth");
        const auto t = emulator.issueTokens(box ? QStringLiteral("dropbox") : QStringLiteral("google"));
        // A name that is neither "youtube" nor "dropboxOAuth" ends up under "googledrive-account".
        const QString key = s == QLatin1String("youtube") ? QStringLiteral("youtube-account")
                            : box ? QStringLiteral("dropbox-account") : QStringLiteral("googledrive-account");
        store->setAccount(s, key, {{QStringLiteral("access_token"), t.value(QStringLiteral("access_token"))},
                                   {QStringLiteral("refresh_token"), t.value(QStringLiteral("refresh_token"))}});
        refresh.insert(s, t.value(QStringLiteral("refresh_token")));
    }
    store->decRef();
    // The display names and folders are written for the three services whatever the list holds;
    // what makes a service linked is its entry in the store. QSettings flushes them when ini is
    // destroyed on return.
    ini.setValue(QStringLiteral("YoutubeAccount"), QStringLiteral("Emulated Channel"));
    ini.setValue(QStringLiteral("DropboxAccount"), QStringLiteral("box.user@example.org"));
    ini.setValue(QStringLiteral("DropboxPath"), QStringLiteral("public/RodedoVovuze"));
    ini.setValue(QStringLiteral("GoogledriveAccount"), QStringLiteral("drive.user@example.org"));
    ini.setValue(QStringLiteral("GoogledrivePath"), QStringLiteral("RodedoVovuze"));
    return refresh;
}
} // namespace linkedaccounts
