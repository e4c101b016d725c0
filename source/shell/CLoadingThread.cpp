// SPDX-License-Identifier: GPL-3.0-or-later
#include "CLoadingThread.h"

#include "CManager.h"
#include "Process.h"
#include "RecordingInfo.h"
#include "ShellLog.h"
#include "SingleInstance.h"
#include "dazidaz_player.h"

#include <QCoreApplication>
#include <QFile>

CLoadingThread::CLoadingThread(dazidaz_player *owner) : QThread(owner), m_pOwner(owner)
{
}

void CLoadingThread::run()
{
    CManager *manager = m_pOwner->manager();
    emit setTextLabel(tr("Loading file,please wait..."));

    const int result = manager->scanRecording();
    if (result != 0) {
        emit loadFailed(QCoreApplication::translate("QObject", "Warning"),
                        result == 1 ? tr("Can't open the file !") : tr("Error file !"),
                        manager->currentFileName(), result);
        if (m_pOwner->m_strFileName.isEmpty()) {
            emit setTextLabel(QString());
            emit setTextLabelToolTip(QString());
            m_bForConvert = false;
            return;
        }
        // The recording loaded before becomes current again.
        manager->addFile(m_pOwner->m_strFileName);
    }

    const quint32 duration = manager->duration();
    const QString name = manager->currentFileName();
    const QString base = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    emit setTimeLabel(base, 0, quint32((quint64(duration) + 500) / 1000));

    m_pOwner->m_strFileName = name;
    // A damaged recording plays past its damage; the file's tool tip says how much was lost.
    const quint64 skipped = lumo::lastScanSkippedBytes(name);
    // The plural form follows the count's last digits, which survive where the whole count
    // would not fit an int.
    const int pluralCount = int(skipped <= 999999999u ? skipped : skipped % 1000000000u + 1000000000u);
    emit setTextLabelToolTip(skipped == 0 ? name
                                          : name + QLatin1Char('\n')
                                                + tr("Damaged: %1 bytes skipped", nullptr, pluralCount).arg(skipped));

    if (!QFile::exists(name)) {
        m_bForConvert = false;
        return;
    }
    if (!m_bForConvert)
        return;

    qCDebug(lcShell, "QSharedMemory sm_find(SMForLumoConvert)");
    // Settled like the single instance, so that the segment of a converter that died is
    // taken as free instead of blocking conversions until the next reboot.
    const dazidaz_player::ConverterGuard guard = m_pOwner->converterGuard();
    SingleInstance converter(guard.segmentKey, 1);
    if (converter.settle() != SingleInstance::FirstInstance) {
        emit warning(QCoreApplication::translate("QObject", "Warning"),
                     tr("LumoConvert.exe has been called by other application!"));
        return;
    }
    killLeftoverProcesses(guard.converterImage, guard.segmentKey);
}
