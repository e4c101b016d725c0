// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkedAccount.h"

// Asks getAccount for the site's strings and judges by which are filled; a null upload leaves them
// empty, giving false.
bool linkedAccount(UploadIntf *upload, UploadIntf::SOCIALSITE site, QString *name)
{
    QString account, accountData, folder, spare;
    if (upload)
        upload->getAccount(site, account, accountData, folder, spare);
    if (name)
        *name = account;
    return !account.isEmpty() || (site == UploadIntf::YOUTUBE && !accountData.isEmpty());
}
