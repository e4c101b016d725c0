#include "Settings.h"

#include "Branding.h"
#include "Globals.h"
#include "Paths.h"
#include "RegistryValues.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace {
constexpr int kDefaultLanguage = 1033;
}

Settings::Settings(QWidget *parent) : QFrame(parent)
{
    load();
    hide();
}

QString Settings::settingsFile()
{
    return gDataPath + QStringLiteral("/settings.ini");
}

QString Settings::defaultImagePath(const QString &vendor, const QString &product)
{
    QString pictures = platform::picturesLocation();
    pictures.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return pictures + QLatin1Char('/') + vendor + QLatin1Char('/') + product
           + QStringLiteral("/screenshot");
}

void Settings::load()
{
    const Branding branding = readBranding(gExePath);
    m_strProductName = branding.uiPrefixString;
    m_strWebSite = branding.webSite;
    m_strAboutText = branding.aboutText;
    m_strVersion = branding.uiTagString;

    m_nLanguage = kDefaultLanguage;
    if (!branding.regAppPath.isEmpty()) {
        const QVariantMap values = platform::readRegistryValues(branding.regAppPath, gExePath);
        bool ok = false;
        const int language = values.value(QStringLiteral("Language")).toInt(&ok);
        if (ok)
            m_nLanguage = language;
    }

    if (!QDir(gDataPath).exists()) {
        appendFirstRunLine(branding.regAppPath);
        QDir().mkpath(gDataPath);
    }

    QSettings stored(settingsFile(), QSettings::IniFormat);
    m_strImagePath = stored.value(QStringLiteral("IMAGE/PATH")).toString();
    m_nImageFormat = stored.value(QStringLiteral("IMAGE/FORMAT"), 0).toInt();

    if (m_strImagePath.isEmpty()) {
        m_strImagePath = defaultImagePath(branding.vendorName, branding.productName);
        QDir().mkpath(m_strImagePath);
    }
    if (!QDir(m_strImagePath).exists())
        QDir().mkdir(m_strImagePath);
}

void Settings::appendFirstRunLine(const QString &regAppPath)
{
    const QVariantMap values = platform::readRegistryValues(regAppPath, gExePath);
    const QString folder = values.value(QStringLiteral("Install User Folder")).toString();
    const QString fileName = values.value(QStringLiteral("UnUserFile")).toString();
    if (folder.isEmpty() || fileName.isEmpty())
        return;
    // The installer names the file as folder + backslash + name; the platform layer takes
    // either separator here.
    QString path = folder + QLatin1Char('\\') + fileName;
#ifndef Q_OS_WIN
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(folder.toUtf8() + "\r\n");
}

void Settings::storeImageSettings(const QString &path, int format)
{
    m_strImagePath = path;
    m_nImageFormat = format;
    QSettings stored(settingsFile(), QSettings::IniFormat);
    stored.setValue(QStringLiteral("IMAGE/PATH"), m_strImagePath);
    stored.setValue(QStringLiteral("IMAGE/FORMAT"), m_nImageFormat);
}
