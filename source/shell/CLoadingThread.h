// SPDX-License-Identifier: GPL-3.0-or-later
// Checks and scans a newly chosen recording away from the GUI thread, reports its name and
// length and, for a conversion, makes sure no external converter holds on to it.
#pragma once

#include <QString>
#include <QThread>

#include <atomic>

class dazidaz_player;

class CLoadingThread : public QThread
{
    Q_OBJECT

public:
    explicit CLoadingThread(dazidaz_player *owner);

    std::atomic<bool> m_bForConvert{false};

signals:
    void setTextLabel(QString str);
    void setTextLabelToolTip(QString str);
    void setTimeLabel(QString strFileName, quint32 nElapsedTime, quint32 nTotalTime);
    // A warning box for the GUI thread to show (without parent).
    void warning(QString title, QString text);
    // The scan of file failed with result (1 cannot read, 2 not a recording).
    void loadFailed(QString title, QString text, QString file, int result);

protected:
    void run() override;

private:
    dazidaz_player *m_pOwner;
};
