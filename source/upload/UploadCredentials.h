// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The application's client identifiers and secrets for the services. They are configuration,
// not code: read from the environment (ZD_GOOGLE_CLIENT_NUMBER, ZD_GOOGLE_CLIENT_SUFFIX,
// ZD_GOOGLE_CLIENT_SECRET, ZD_DROPBOX_APP_KEY, ZD_DROPBOX_APP_SECRET), else from the INI file
// named by ZD_CREDENTIALS_FILE or "credentials.ini" beside the executable. A value of the
// wrong form is dropped (and left empty).
struct UploadCredentials
{
    QString clientNumber;  // 12 digits, "-", 32 lower-case letters and digits
    QString clientSuffix;  // the provider's fixed client-identifier suffix
    QString clientSecret;  // "GOCSPX-" and 28 letters, digits, "-" or "_"; older ones 24 letters and digits
    QString dropboxKey;    // 15 lower-case letters and digits
    QString dropboxSecret; // 15 lower-case letters and digits

    QString clientId() const { return clientNumber.isEmpty() ? QString() : clientNumber + clientSuffix; }

    static UploadCredentials load(const QString &exePath);
    static QString filePath(const QString &exePath);
};
