// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

// Addresses and limits of the library, read from its configuration file when the manager
// starts. The file is named by the environment variable ZELTSOCIAL_CONFIG, else it is
// "ZeltSocial/zeltsocial.ini" in the user's configuration folder. Addresses must be https;
// plain http is accepted only for loopback hosts (local test services).
struct SNSettings
{
    QUrl googleAuthUrl;
    QUrl googleTokenUrl;
    QUrl googleRevokeUrl;
    QUrl googleApiUrl;      // Drive and YouTube APIs, upload paths below it
    QUrl dropboxAuthUrl;
    QUrl dropboxTokenUrl;
    QUrl dropboxApiUrl;
    QUrl dropboxContentUrl;
    int timeoutMs = 30000;        // no byte moved for this long: time-out
    int authTimeoutMs = 300000;   // waiting for the user in the browser
    int retries = 5;              // for 429, 5xx and dropped connections
    int backoffMs = 1000;         // first pause, doubled each retry
    qint64 largeFileThreshold = 8 * 1024 * 1024; // above: upload session / resumable upload
    qint64 chunkSize = 8 * 1024 * 1024;

    static SNSettings load();
    static QString configPath();
    static bool acceptableUrl(const QUrl &url);
};
