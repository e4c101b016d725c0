// SPDX-License-Identifier: GPL-3.0-or-later
// Branding files next to the executable: about.ini and Version.ini. Missing files or keys
// read as empty strings.
#pragma once

#include <QString>

struct Branding
{
    QString vendorName;      // BRAND/VENDOR_NAME
    QString productName;     // BRAND/PRODUCT_NAME
    QString uiPrefixString;  // BRAND/UI_PREFIX_STRING, the product's display name
    QString webSite;         // BRAND/WEB_SITE
    QString aboutText;       // ABOUT/TEXT_WORD, UTF-8, "'comma'" turned into ","
    QString regAppPath;      // BRAND/REG_APP_PATH, where the installer's values are
    QString uiTagString;     // VERSION/UI_TAG_STRING of Version.ini
};

// Reads exePath + "/about.ini" and exePath + "/Version.ini".
Branding readBranding(const QString &exePath);

// INI values cannot hold a plain comma; the about text spells it "'comma'".
QString decodeAboutText(const QByteArray &raw);
