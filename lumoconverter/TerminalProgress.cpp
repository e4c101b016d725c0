// SPDX-License-Identifier: GPL-3.0-or-later
#include "TerminalProgress.h"

#include <cstdio>
#include <unistd.h>

namespace lumoconv {

namespace {
// Redraws one terminal line in place when the progress value or the remaining time changes, and
// ends it with a single newline. Values up to 100 fill the bar for parsing; higher ones fill it
// again for converting and writing.
constexpr int kBarWidth = 30;
}

bool TerminalProgress::wanted()
{
    return isatty(STDOUT_FILENO) == 1;
}

TerminalProgress::TerminalProgress(const QString& title)
    : m_title(title)
{
}

void TerminalProgress::progress(int value)
{
    // The stored value starts at 0, so a first report of 0 draws nothing.
    if (value == m_nValue)
        return;
    m_nValue = value;
    draw();
}

void TerminalProgress::secondsLeft(int seconds)
{
    if (seconds == m_nSecondsLeft)
        return;
    m_nSecondsLeft = seconds;
    draw();
}

void TerminalProgress::finished()
{
    if (m_bDone)
        return;
    m_bDone = true;
    draw();
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void TerminalProgress::draw()
{
    const bool parsing = m_nValue <= 100;
    // 150 shows as 50% converting, 195 as 95% writing.
    const int percent = parsing ? m_nValue : m_nValue - 100;
    const char* phase = parsing ? "parsing" : m_nValue >= 195 ? "writing" : "converting";
    const int filled = percent * kBarWidth / 100;
    QString bar(kBarWidth, QLatin1Char(' '));
    for (int i = 0; i < filled; ++i)
        bar[i] = QLatin1Char('#');
    QString line = QStringLiteral("\r%1 [%2] %3% %4").arg(m_title, bar).arg(percent, 3).arg(QLatin1String(phase));
    if (!parsing && m_nValue < 195 && m_nSecondsLeft >= 0)
        line += QStringLiteral(", %1 s left").arg(m_nSecondsLeft);
    // Clears what a longer earlier line left behind, such as the seconds.
    line += QStringLiteral("\x1b[K");
    std::fputs(line.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

}  // namespace lumoconv
