// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServiceRow.h"

#include "IfUploadManager.h"
#include "LinkedAccount.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {

QString linkButtonName(UploadIntf::SOCIALSITE site)
{
    return QStringLiteral("btnLink%1").arg(int(site));
}

// The grid among layout and its nested layouts that holds widget.
QGridLayout *gridOf(QLayout *layout, QWidget *widget)
{
    if (!layout)
        return nullptr;
    auto *grid = qobject_cast<QGridLayout *>(layout);
    if (grid && grid->indexOf(widget) >= 0)
        return grid;
    for (int i = 0; i < layout->count(); ++i) {
        if (QGridLayout *found = gridOf(layout->itemAt(i)->layout(), widget))
            return found;
    }
    return nullptr;
}

void applyLinkTexts(QPushButton *button, UploadIntf::SOCIALSITE site)
{
    button->setText(QCoreApplication::translate("ServiceRow", "Link…"));
    const QString name = IfUploadManager::displayName(site);
    button->setToolTip(QCoreApplication::translate("ServiceRow", "Link a %1 account in the settings window").arg(name));
    button->setAccessibleName(QCoreApplication::translate("ServiceRow", "Link %1").arg(name));
}

}  // namespace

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
    if (auto *link = state->parentWidget()->findChild<QPushButton *>(linkButtonName(site))) {
        applyLinkTexts(link, site);
        link->setVisible(!linked);
    }
}

QPushButton *ServiceRow::linkButton() const
{
    QWidget *parent = state->parentWidget();
    if (auto *existing = parent->findChild<QPushButton *>(linkButtonName(site)))
        return existing;
    auto *button = new QPushButton(parent);
    button->setObjectName(linkButtonName(site));
    applyLinkTexts(button, site);
    // Beside the state, in the row's own line of the page's grid.
    QGridLayout *grid = gridOf(parent->layout(), state);
    int line = 0, column = 0, lines = 1, columns = 1;
    if (grid) {
        grid->getItemPosition(grid->indexOf(state), &line, &column, &lines, &columns);
        grid->addWidget(button, line, column + columns);
    }
    button->hide();
    return button;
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
