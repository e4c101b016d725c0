// SPDX-License-Identifier: GPL-3.0-or-later
// The playback speed the window offers: seven steps from 0.5 to 2.0, one step faster or
// slower, back to normal, the label shown beside the time, and the speed remembered between
// starts. The manager makes pictures and sound follow it.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class CManager;
class PlayerPreferences;
class QMenu;

class PlaybackSpeed : public QObject
{
    Q_OBJECT

public:
    // Percent.
    static const QList<int> &steps();
    static constexpr int kNormal = 100;

    // Applies the remembered speed to the manager.
    PlaybackSpeed(CManager *manager, PlayerPreferences *preferences, QObject *parent = nullptr);

    int percent() const { return m_nPercent; }
    // Takes the nearest step.
    void set(int percent);
    void faster();
    void slower();
    void normal() { set(kNormal); }

    // "1.5×", or empty at normal speed.
    static QString label(int percent);
    // The list of speeds, the current one checked.
    void addMenu(QMenu *menu);

signals:
    void changed(int percent);

private:
    CManager *m_pManager;
    PlayerPreferences *m_pPreferences;
    int m_nPercent = kNormal;
};
