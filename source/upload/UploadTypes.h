// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SocialNetworkAccount.h"

#include <QMetaType>
#include <QString>

class SNJob;
class SocialNetwork;

// Outcome of an upload run.
enum UPLOAD_COMPLETE_CODE {
    UPLOAD_COMPLETED = 0,             // every file reached every chosen service
    UPLOAD_CANCELED = 1,              // stopped, or a job ended without result
    UPLOAD_CANCELED_BEFORE_START = 2, // details dialog cancelled (raised by the upload page)
    UPLOAD_FAILED = 3
};
Q_DECLARE_METATYPE(UPLOAD_COMPLETE_CODE)

// Outcome reported by the upload process for one file.
enum PROCESS_STATE { PROCESS_FAILED = 2, PROCESS_FINISHED = 3 };
Q_DECLARE_METATYPE(PROCESS_STATE)

// One file to upload.
struct UploadItemData
{
    QString path;
    QString title;
    QString keywords;
    int permission = 0; // 0 public, else private
    QString description;
    QString folder;
    QString spare;
    bool skipYouTube = false;
};
Q_DECLARE_METATYPE(UploadItemData)

// The context of one file's upload.
struct UploadInfo
{
    int service = 7;
    SocialNetwork *network = nullptr;
    SocialNetworkAccount *account = nullptr; // the engine's current account record
    SNJob *job = nullptr;
    QString text;
};
Q_DECLARE_METATYPE(UploadInfo)
