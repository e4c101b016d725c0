// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UploadIntf.h"

#include <QString>

// Whether SITE has a linked account, and its name for the service rows of the windows. A
// YouTube account can be linked by its token alone, before its name is known.
bool linkedAccount(UploadIntf *upload, UploadIntf::SOCIALSITE site, QString *name);
