// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line progress bar for people watching a terminal.
#pragma once

#include "ProgressReport.h"

#include <QString>

namespace lumoconv {

class TerminalProgress : public ProgressReport {
public:
    // True when standard output is a terminal.
    static bool wanted();

    explicit TerminalProgress(const QString& title);

    void progress(int value) override;
    void secondsLeft(int seconds) override;
    void finished() override;

private:
    void draw();

    QString m_title;
    int m_nValue = 0;
    int m_nSecondsLeft = -1;
    bool m_bDone = false;
};

}  // namespace lumoconv
