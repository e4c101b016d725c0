// SPDX-License-Identifier: GPL-3.0-or-later
#include "IfUploadImpl.h"

#include "IfUploadManager.h"

namespace {
QMutex gInstanceMutex;
IfUploadImpl *gInstance = nullptr;
} // namespace

UploadIntf *UploadIntf::getInstance()
{
    return IfUploadImpl::getInstance();
}

IfUploadImpl *IfUploadImpl::getInstance()
{
    QMutexLocker lock(&gInstanceMutex);
    if (!gInstance)
        gInstance = new IfUploadImpl;
    else
        ++gInstance->m_nRefs;
    return gInstance;
}

int IfUploadImpl::instanceCount()
{
    QMutexLocker lock(&gInstanceMutex);
    return gInstance ? gInstance->m_nRefs : 0;
}

void IfUploadImpl::releaseInstance()
{
    QMutexLocker lock(&gInstanceMutex);
    // With two holders the first release takes the count from 2 to 1 and returns, leaving the
    // engine running for the other.
    if (--m_nRefs > 0)
        return;
    // Cleared before the deferred deletion, so that the next getInstance() builds a new object
    // instead of reviving this one. The mutex stays locked through shutdown(), which keeps another
    // thread from creating that object before the library has stopped.
    if (gInstance == this)
        gInstance = nullptr;
    // A window may call this from inside one of the engine's signals: stop the library now
    // (a new instance may start it again at once) and delete once the signal has returned.
    m_pEngine->shutdown();
    // Between here and the deletion, nothing the engine still emits may reach the windows through
    // this object.
    disconnect(m_pEngine, nullptr, this, nullptr);
    deleteLater();
}

IfUploadImpl::IfUploadImpl() : m_pEngine(new IfUploadManager(this))
{
    // Validation is the one signal whose name changes on the way out: validateDone leaves as
    // verifyCompleted.
    connect(m_pEngine, &IfUploadManager::validateDone, this, &UploadIntf::verifyCompleted);
    connect(m_pEngine, &IfUploadManager::startUploadProgress, this, &UploadIntf::startUploadProgress);
    connect(m_pEngine, &IfUploadManager::updateUploadProgress, this, &UploadIntf::updateUploadProgress);
    connect(m_pEngine, &IfUploadManager::uploadCompleted, this, &UploadIntf::uploadCompleted);
}

IfUploadImpl::~IfUploadImpl() = default;

void IfUploadImpl::uploadItems(int mask, const QList<UploadItemData> &items)
{
    m_pEngine->uploadItems(mask, items);
}

void IfUploadImpl::uploadFiles(int mask, const QStringList &paths)
{
    m_pEngine->uploadFiles(mask, paths);
}

void IfUploadImpl::stopUpload()
{
    m_pEngine->stopUpload();
}

int IfUploadImpl::getAccount(SOCIALSITE site, QString &account, QString &accountData, QString &folder, QString &spare)
{
    return m_pEngine->getAccount(site, account, accountData, folder, spare);
}

int IfUploadImpl::setAccountName(SOCIALSITE site, const QString &name, const QString &a, const QString &b)
{
    return m_pEngine->setAccountName(site, name, a, b);
}

int IfUploadImpl::validate(SOCIALSITE site, const QString &user, const QString &password, const QString &extra)
{
    return m_pEngine->validate(site, user, password, extra);
}

int IfUploadImpl::setPath(SOCIALSITE site, const QString &folder, const QString &a, const QString &b)
{
    return m_pEngine->setPath(site, folder, a, b);
}

void IfUploadImpl::link(SOCIALSITE site)
{
    m_pEngine->link(site);
}

void IfUploadImpl::unlink(SOCIALSITE site)
{
    m_pEngine->unlink(site);
}

void IfUploadImpl::openAccounts()
{
    m_pEngine->openStore();
}
