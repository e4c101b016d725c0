// SPDX-License-Identifier: GPL-3.0-or-later
// The one check of a source before anything opens it, for every command: it must exist and be
// a readable regular file (opening a FIFO would block for ever, a device would be read for ever).
#pragma once

#include <QString>

namespace lumoconv {

// ExitSuccess, or ExitBadInput with *error set.
int checkSource(const QString& fileName, QString* error);

}  // namespace lumoconv
