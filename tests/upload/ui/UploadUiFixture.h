// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Globals.h"
#include "IfUploadImpl.h"
#include "LinkedAccounts.h"
#include "ServiceEmulator.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

// A data folder of its own with accounts linked at a fresh service emulator.
struct UploadUiFixture
{
    UploadUiFixture()
    {
        gDataPath = dir.path();
        gExePath = dir.path();
        qputenv("ZELTSOCIAL_CONFIG", emulator.writeConfig(dir.path(), 30000, 64 * 1024).toLocal8Bit());
    }

    void link(const QStringList &services) { tokens += linkedaccounts::seed(emulator, dir.path(), services).values(); }

    QString makeFile(const QString &name, const QByteArray &content)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    static QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // What a file manager hands over when files are dropped.
    static void drop(QWidget *target, const QList<QUrl> &urls)
    {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
    }

    // Under a real display (ZD_SHOT_DIR set) keeps a picture of the screen to look at.
    static void shot(const QString &name)
    {
        const QString dir = qEnvironmentVariable("ZD_SHOT_DIR");
        if (dir.isEmpty())
            return;
        QTest::qWait(300);
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    QTemporaryDir dir;
    ServiceEmulator emulator;
    QStringList tokens; // the linked accounts' refresh tokens
};

inline void setUpUploadUiTests()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zidadarero"));
    linkedaccounts::setClientCredentials();
}
