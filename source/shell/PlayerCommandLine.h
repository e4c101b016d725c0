// SPDX-License-Identifier: GPL-3.0-or-later
// The options the player answers on the terminal without starting its window: --help and
// --version. Anything else is a recording to open.
#pragma once

#include <QString>
#include <QStringList>

namespace shell {

QString playerHelpText();
QString playerVersionText();

// args excludes the program name. -1: start the player; otherwise the text was printed to
// standard output and the process ends with the returned code.
int answerInfoOption(const QStringList &args);

}  // namespace shell
