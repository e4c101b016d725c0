// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressToken.h"

#include <QRandomGenerator>

namespace lumoconv {

QByteArray makeProgressToken()
{
    // 32 / 8 = 4 words of 4 bytes make 16 random bytes, and toHex() doubles them to 32 characters.
    quint32 words[kProgressTokenSize / 8];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
}

bool sameToken(const QByteArray& a, const QByteArray& b)
{
    // Also keeps b[i] in range below, where the loop gathers differing bits without leaving early.
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

}  // namespace lumoconv
