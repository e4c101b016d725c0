// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaybackSpeed.h"

#include "CManager.h"
#include "PlayerPreferences.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMenu>

#include <cstdlib>

// Keeps the playback speed on one of a fixed list of steps and passes each change to the manager,
// the preferences and the listeners of changed(). Every request, from the menu or from a step up
// or down, goes through set(), which rounds it with nearestStep(). The constructor rounds the
// stored speed the same way, so m_nPercent is in the list from the start.
const QList<int> &PlaybackSpeed::steps()
{
    static const QList<int> list = {50, 75, 100, 125, 150, 175, 200};
    return list;
}

namespace {

int nearestStep(int percent)
{
    int nearest = PlaybackSpeed::kNormal;
    for (int step : PlaybackSpeed::steps()) {
        // 130 gives 125 (5 away, against 20 for 150); values outside the list end at its edge, so
        // 300 gives 200.
        if (std::abs(step - percent) < std::abs(nearest - percent))
            nearest = step;
    }
    return nearest;
}

}  // namespace

// The remembered speed is only read here: nothing is written at start-up.
PlaybackSpeed::PlaybackSpeed(CManager *manager, PlayerPreferences *preferences, QObject *parent)
    : QObject(parent), m_pManager(manager), m_pPreferences(preferences), m_nPercent(nearestStep(preferences->speed()))
{
    m_pManager->setSpeed(m_nPercent);
}

void PlaybackSpeed::set(int percent)
{
    const int nearest = nearestStep(percent);
    // At 100, a request for 110 rounds to 100 and stops here, without a write or a signal.
    if (nearest == m_nPercent)
        return;
    m_nPercent = nearest;
    m_pManager->setSpeed(nearest);
    m_pPreferences->setSpeed(nearest);
    emit changed(nearest);
}

void PlaybackSpeed::faster()
{
    const int index = int(steps().indexOf(m_nPercent));
    if (index + 1 < steps().size())
        set(steps().at(index + 1));
}

void PlaybackSpeed::slower()
{
    const int index = int(steps().indexOf(m_nPercent));
    if (index > 0)
        set(steps().at(index - 1));
}

QString PlaybackSpeed::label(int percent)
{
    if (percent == kNormal)
        return QString();
    return QLocale().toString(percent / 100.0, 'g', 3) + QChar(0x00D7);
}

void PlaybackSpeed::addMenu(QMenu *menu)
{
    QMenu *speeds = menu->addMenu(QCoreApplication::translate("dazidaz_player", "Speed"));
    for (int step : steps()) {
        QAction *action = speeds->addAction(QLocale().toString(step / 100.0, 'g', 3) + QChar(0x00D7), this,
                                            [this, step] { set(step); });
        action->setCheckable(true);
        action->setChecked(step == m_nPercent);
    }
}
