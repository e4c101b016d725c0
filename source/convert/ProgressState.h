// SPDX-License-Identifier: GPL-3.0-or-later
// What the shared progress dialog is showing.
#pragma once

#include <QMetaType>

enum PROGRESS_STATE {
    PROGRESS_IDLE = 0,
    PROGRESS_CONVERT = 1,
    PROGRESS_UPLOAD = 2,
};

Q_DECLARE_METATYPE(PROGRESS_STATE)
