// SPDX-License-Identifier: GPL-3.0-or-later
// Paths on the converter's command line travel as Base64 of their UTF-16LE code units, so that
// any character survives the trip through a Windows command line.
#pragma once

#include <QString>

namespace lumoconv {

// Strict decoding: a null string when the text is not Base64 or does not hold whole UTF-16
// code units. Backslashes become "/".
QString decodePathArgument(const QString& base64);

QString encodePathArgument(const QString& path);

}  // namespace lumoconv
