// SPDX-License-Identifier: GPL-3.0-or-later
// One service's row in the conversion and upload pages: the row, its tick box and the label
// that says whether an account is linked. The row can be ticked only with a linked account.
#pragma once

#include "UploadIntf.h"

#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

struct ServiceRow
{
    UploadIntf::SOCIALSITE site;
    QWidget *row;
    QCheckBox *check;
    QLabel *state;

    // Enables the row and writes its state for the account linked now; the tick is kept, so
    // that a language change can call it again. An unlinked row shows its "Link…" button.
    void showState(UploadIntf *upload) const;
    // The "Link…" button beside the state, made on the first call in the state's grid row:
    // the page connects it to where accounts are linked.
    QPushButton *linkButton() const;

    // "Not linked", or "Linked: NAME".
    static QString stateText(bool linked, const QString &account);
};
