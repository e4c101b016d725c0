// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ServiceEmulator.h"

#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QUrl>

// Stands in for the system browser: every address opened is approved at the emulator, as a
// user granting access would, and the browser follows the redirect back to the program.
class TestBrowser : public QObject
{
    Q_OBJECT
public:
    explicit TestBrowser(ServiceEmulator &emulator) : m_emulator(emulator)
    {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    }
    ~TestBrowser() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    QList<QUrl> opened;
    bool approveAll = true;

public slots:
    void open(const QUrl &url)
    {
        opened.append(url);
        if (!approveAll)
            return;
        QNetworkReply *reply = m_nam.get(QNetworkRequest(m_emulator.approve(url)));
        connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    }

private:
    ServiceEmulator &m_emulator;
    QNetworkAccessManager m_nam;
};
