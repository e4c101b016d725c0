// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerCommandLine.h"

#include <QTextStream>

namespace shell {

// Holds the help and version texts and prints one of them when it is the only thing asked for.
// answerInfoOption() compares the single argument with the known options, and its result tells the
// caller whether to end or to go on.
QString playerHelpText()
{
    return QStringLiteral(
        "Usage:\n"
        "  zidadarero [RECORDING.lumo]\n"
        "  zidadarero --help | --version\n"
        "\n"
        "Plays .lumo recordings of video conferences, converts them into video files (through\n"
        "LumoConverter) and uploads them. One player runs per user session: a second start\n"
        "hands its recording to the running player and ends.\n"
        "\n"
        "Options:\n"
        "  --help     this text\n"
        "  --version  the program's version\n"
        "\n"
        "Environment:\n"
        "  QT_LOGGING_RULES     \"zd.*.debug=true\" prints the program's traces\n"
        "  XDG_DATA_HOME        the user's data folder (default ~/.local/share): Zelt/ZidaDarero there\n"
        "                       holds settings.ini, the account store and the diagnostic log\n"
        "  XDG_CONFIG_HOME      the user's configuration folder (default ~/.config): ZeltSocial/\n"
        "                       zeltsocial.ini there holds the upload services' addresses\n"
        "  ZELTSOCIAL_CONFIG    another file in place of zeltsocial.ini\n"
        "  ZD_CREDENTIALS_FILE  the file of the upload services' client credentials\n"
        "                       (default: credentials.ini in the program folder)\n");
}

QString playerVersionText()
{
    // ZD_VERSION must be a string literal: it is joined to its neighbours at compile time.
    return QStringLiteral("zidadarero " ZD_VERSION "\n"
                          "License GPL-3.0-or-later: <https://www.gnu.org/licenses/gpl-3.0.html>\n");
}

int answerInfoOption(const QStringList &args)
{
    // Also keeps first() below from meeting an empty list. "--help" followed by a file name is not
    // answered either.
    if (args.size() != 1)
        return -1;
    const QString &arg = args.first();
    if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
        // The temporary stream flushes its buffer when it is destroyed at the end of this
        // statement.
        QTextStream(stdout) << playerHelpText();
        return 0;
    }
    if (arg == QLatin1String("--version")) {
        QTextStream(stdout) << playerVersionText();
        return 0;
    }
    // A file name and an unknown option both end here, so the caller has to deal with either.
    return -1;
}

}  // namespace shell
