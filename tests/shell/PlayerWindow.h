// SPDX-License-Identifier: GPL-3.0-or-later
// The player window as the window tests drive it: opened on a recording (or none), its
// playback state, and the texts of its menus.
#pragma once

#include "CManager.h"
#include "dazidaz_player.h"

#include <QAction>
#include <QMenu>
#include <QStringList>

#include <memory>

inline std::unique_ptr<dazidaz_player> openWindow(const QString &file = QString())
{
    QStringList arguments{QStringLiteral("zidadarero")};
    if (!file.isEmpty())
        arguments << file;
    auto window = std::make_unique<dazidaz_player>(arguments);
    window->show();
    return window;
}

inline int stateOf(dazidaz_player &window)
{
    return int(window.manager()->state());
}

// The submenu of menu under the entry titled text; null when there is none.
inline QMenu *subMenu(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->menu() && action->text() == text)
            return action->menu();
    }
    return nullptr;
}

// The texts of a menu's entries, separators left out.
inline QStringList actionTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}
