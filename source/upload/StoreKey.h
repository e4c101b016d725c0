// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The key of the account store (upload.dat): 32 random bytes made once. It lives in the
// desktop's Secret Service when one answers; otherwise in an owner-only file in the user's
// configuration folder, so that the account file alone opens nothing.
class StoreKey
{
public:
    enum Source { Keyring, File, Unavailable };

    static QByteArray obtain(Source *source = nullptr);
    // <configuration folder>/zidadarero/upload.key
    static QString filePath();
    // The key of stores written by earlier versions: the upper-case user name followed by the
    // first non-empty hardware address. Only used to read such a store once.
    static QByteArray legacy();

    static constexpr int kBytes = 32;
};
