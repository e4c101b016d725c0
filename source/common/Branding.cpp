// SPDX-License-Identifier: GPL-3.0-or-later
#include "Branding.h"

#include <QSettings>

// Reads the product's names, web address and about text from two INI files into a Branding.
// readBranding passes the about text through decodeAboutText, which restores its commas: "A'comma'
// B" becomes "A, B".
QString decodeAboutText(const QByteArray &raw)
{
    QString text = QString::fromUtf8(raw);
    text.replace(QStringLiteral("'comma'"), QStringLiteral(","));
    return text;
}

Branding readBranding(const QString &exePath)
{
    Branding branding;
    // exePath is the folder, without a slash at its end.
    QSettings about(exePath + QStringLiteral("/about.ini"), QSettings::IniFormat);
    branding.vendorName = about.value(QStringLiteral("BRAND/VENDOR_NAME")).toString();
    branding.productName = about.value(QStringLiteral("BRAND/PRODUCT_NAME")).toString();
    branding.uiPrefixString = about.value(QStringLiteral("BRAND/UI_PREFIX_STRING")).toString();
    branding.webSite = about.value(QStringLiteral("BRAND/WEB_SITE")).toString();
    branding.regAppPath = about.value(QStringLiteral("BRAND/REG_APP_PATH")).toString();
    // QSettings would split a value with a plain comma into a list, which is why the text needs
    // decoding.
    branding.aboutText = decodeAboutText(about.value(QStringLiteral("ABOUT/TEXT_WORD")).toByteArray());

    QSettings version(exePath + QStringLiteral("/Version.ini"), QSettings::IniFormat);
    branding.uiTagString = version.value(QStringLiteral("VERSION/UI_TAG_STRING")).toString();
    return branding;
}
