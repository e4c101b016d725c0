// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderChecker.h"

#include "DumpLog.h"
#include "SNJob.h"
#include "SocialNetwork.h"

FolderChecker::FolderChecker(SocialNetwork *network, const SocialNetworkAccount &account, const QString &folder,
                             QWidget *parent)
    : QWidget(parent), m_pNetwork(network), m_account(account), m_strFolder(folder)
{
}

void FolderChecker::start()
{
    browse();
}

void FolderChecker::browse()
{
    const int rc = m_pNetwork->browseDir(m_account, m_strBrowsed, 1, 0, &m_pJob, this);
    if (rc < 0)
        fail(rc);
}

void FolderChecker::fail(int code)
{
    DUMP_LOG(LOG_TRACE, "folder check of %s failed: 0x%08X", qPrintable(m_strFolder), uint(code));
    emit checkFailed(code);
    deleteLater();
}

void FolderChecker::dirListed(SNJob *, const QList<DirEntry> &entries)
{
    // For "a/b", level 0 is "a" looked up in "/", level 1 is "b" in "/a/", and level 2 is empty,
    // which means that every level was found. An empty folder name ends the check at the first
    // listing.
    const QString level = m_strFolder.section(QLatin1Char('/'), m_nLevel, m_nLevel);
    bool found = level.isEmpty();
    for (int i = 0; !found && i < entries.size(); ++i)
        found = entries[i].isFolder && entries[i].name.compare(level, Qt::CaseInsensitive) == 0;
    if (!found) {
        const int rc = m_pNetwork->createDir(m_account, m_strFolder, &m_pJob, this);
        if (rc < 0)
            fail(rc);
    } else if (level.isEmpty()) {
        emit checkOver();
        deleteLater();
    } else {
        ++m_nLevel;
        m_strBrowsed += level + QLatin1Char('/');
        browse();
    }
}

void FolderChecker::jobFinished(SNJob *job, const QVariantMap &result)
{
    if (job)
        job->release();
    // Other finished jobs only get released; the walk goes on from dirListed().
    if (!result.value(QStringLiteral("FTP Error Code")).toString().isEmpty()
        || result.value(QStringLiteral("JobName")).toString() == QLatin1String("DirCreate")) {
        emit checkOver();
        deleteLater();
    }
}

void FolderChecker::jobFailed(SNJob *job, int code)
{
    if (job)
        job->release();
    fail(code);
}
