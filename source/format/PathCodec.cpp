// SPDX-License-Identifier: GPL-3.0-or-later
#include "PathCodec.h"

#include <QByteArray>

namespace lumoconv {

QString decodePathArgument(const QString& base64)
{
    QString text = base64.trimmed();
    // A caller that quotes the value inside one argument leaves the quotes in place.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2);
    if (text.isEmpty())
        return QString();
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // An odd byte count would leave half a code unit, and the loop below would read past the end.
    if (!decoded || decoded.decoded.isEmpty() || decoded.decoded.size() % 2 != 0)
        return QString();
    const QByteArray& bytes = decoded.decoded;
    QString path;
    path.reserve(bytes.size() / 2);
    for (int i = 0; i < bytes.size(); i += 2) {
        // Low byte first: 0x41 0x00 becomes 0x0041, "A". The uchar casts stop bytes from 0x80 up
        // being sign-extended into the other half.
        const char16_t unit = char16_t(uchar(bytes[i]) | (uchar(bytes[i + 1]) << 8));
        path.append(QChar(unit));
    }
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

// The inverse of decodePathArgument(), except that backslashes are sent as they are and come back
// as "/". "A" becomes the bytes 0x41 0x00 and then "QQA=".
QString encodePathArgument(const QString& path)
{
    QByteArray bytes;
    bytes.reserve(path.size() * 2);
    for (const QChar c : path) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return QString::fromLatin1(bytes.toBase64());
}

}  // namespace lumoconv
