#include "ServiceRow.h"

#include "IfUploadManager.h"
#include "LinkedAccount.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

void ServiceRow::showState(UploadIntf *upload) const
{
    QString account;
    const bool linked = linkedAccount(upload, site, &account);
    row->setEnabled(linked);
    // The tick box has no text of its own: a screen reader names it after its service.
    check->setAccessibleName(IfUploadManager::displayName(site));
    // An account name is shown as it is, never read as markup.
    state->setTextFormat(Qt::PlainText);
    state->setText(stateText(linked, account));
}

QString ServiceRow::stateText(bool linked, const QString &account)
{
    if (!linked)
        return QCoreApplication::translate("ServiceRow", "Not linked");
    // A YouTube account linked by its token alone has no name yet.
    if (account.isEmpty())
        return QCoreApplication::translate("ServiceRow", "Linked");
    return QCoreApplication::translate("ServiceRow", "Linked: %1").arg(account);
}
