// SPDX-License-Identifier: GPL-3.0-or-later
// The secret a conversion's progress server and its converter share, so that the server takes
// the converter's connections and no other local process's. It travels in the converter's
// environment, which other users cannot read, unlike a command line.
#pragma once

#include <QByteArray>

namespace lumoconv {

// Environment variable that hands the token to the converter.
inline constexpr char kProgressTokenVariable[] = "ZD_PROGRESS_TOKEN";
// Hex characters of a token; the converter sends them first on both connections.
constexpr int kProgressTokenSize = 32;

// A fresh token of kProgressTokenSize hex characters from the system's random source.
QByteArray makeProgressToken();

// Equal bytes, compared in a time that does not depend on where they differ.
bool sameToken(const QByteArray& a, const QByteArray& b);

}  // namespace lumoconv
