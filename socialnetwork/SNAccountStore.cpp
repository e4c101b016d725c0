// SPDX-License-Identifier: GPL-3.0-or-later
#include "SNAccountStore.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QThread>

// Holds the accounts in a two-level hash and, for the file-based store, mirrors them to disk. A
// reader thread fetches the key, decodes the file and fills the hash, then setLoaded() wakes
// whoever waits. Until then account operations block in waitLoaded(), while this method answers at
// once. One mutex guards the hash, the loaded flag and the callback; each edit calls changed()
// with it held, so the file is rewritten before the next operation gets in.
bool BaseSNAccountStore::isLoaded() const
{
    QMutexLocker lock(&m_mutex);
    return m_bLoaded;
}

// The flag is tested and the callback stored under one lock, so setLoaded() cannot slip in between
// and miss it. There is a single slot: a second call before loading ends replaces the first
// callback.
void BaseSNAccountStore::whenLoaded(const std::function<void()> &callback)
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_bLoaded) {
            m_onLoaded = callback;
            return;
        }
    }
    callback();
}

void BaseSNAccountStore::waitLoaded() const
{
    // wait() releases the mutex while sleeping, which lets the reader thread fill the hash; the
    // loop covers wake-ups that come without the flag being set.
    while (!m_bLoaded)
        m_loadedCondition.wait(&m_mutex);
}

void BaseSNAccountStore::setLoading()
{
    QMutexLocker lock(&m_mutex);
    m_bLoaded = false;
}

void BaseSNAccountStore::setLoaded()
{
    std::function<void()> callback;
    {
        QMutexLocker lock(&m_mutex);
        m_bLoaded = true;
        m_loadedCondition.wakeAll();
        // Swapping empties the slot, so the callback runs once. It runs after the lock is released
        // because it may call account(), which takes the same non-recursive mutex.
        callback.swap(m_onLoaded);
    }
    if (callback)
        callback();
}

QVariantMap BaseSNAccountStore::account(const QString &service, const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    waitLoaded();
    return m_accounts.value(service).value(key);
}

QStringList BaseSNAccountStore::accountKeys(const QString &service) const
{
    QMutexLocker lock(&m_mutex);
    waitLoaded();
    QStringList keys = m_accounts.value(service).keys();
    // QHash has no stable order; sorting gives callers the same list each time.
    keys.sort();
    return keys;
}

void BaseSNAccountStore::setAccount(const QString &service, const QString &key, const QVariantMap &values)
{
    QMutexLocker lock(&m_mutex);
    waitLoaded();
    m_accounts[service][key] = values;
    changed();
}

void BaseSNAccountStore::removeAccount(const QString &service, const QString &key)
{
    QMutexLocker lock(&m_mutex);
    waitLoaded();
    auto it = m_accounts.find(service);
    // Removing an unknown account leaves the file untouched.
    if (it == m_accounts.end() || !it->remove(key))
        return;
    if (it->isEmpty())
        m_accounts.erase(it);
    changed();
}

// Takes no lock itself: the caller must hold m_mutex, as changed() does through its own callers.
QByteArray BaseSNAccountStore::serialize() const
{
    QJsonObject root;
    for (auto s = m_accounts.cbegin(); s != m_accounts.cend(); ++s) {
        QJsonObject accounts;
        for (auto a = s->cbegin(); a != s->cend(); ++a)
            accounts.insert(a.key(), QJsonObject::fromVariantMap(a.value()));
        root.insert(s.key(), accounts);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

void BaseSNAccountStore::deserialize(const QByteArray &data)
{
    m_accounts.clear();
    // Content that is not a JSON object yields an empty root, and so no accounts.
    const QJsonObject root = QJsonDocument::fromJson(data).object();
    for (auto s = root.begin(); s != root.end(); ++s) {
        const QJsonObject accounts = s.value().toObject();
        for (auto a = accounts.begin(); a != accounts.end(); ++a)
            m_accounts[s.key()][a.key()] = a.value().toObject().toVariantMap();
    }
}

void FileBasedSNAccountStore::load()
{
    // Read and opened without the mutex: the store answers isLoaded() meanwhile.
    QFile f(m_strPath);
    QByteArray bytes;
    // A missing file leaves bytes empty, which gives an empty store without a warning.
    if (f.open(QIODevice::ReadOnly))
        bytes = f.readAll();
    f.close();
    QByteArray plain;
    bool rewrite = false;
    // An empty file, or one written for another user or machine, is an empty store.
    const bool read = !bytes.isEmpty() && decode(bytes, plain, rewrite);
    if (!bytes.isEmpty() && !read)
        qWarning() << "zeltsocial: account store cannot be read, starting empty";
    // Held to the end, because changed() expects it. Nothing below may call account() or its
    // siblings, which would wait for a flag that is set only after load() returns.
    QMutexLocker lock(&m_mutex);
    m_accounts.clear();
    if (!read)
        return;
    deserialize(plain);
    if (rewrite)
        changed();
}

FileBasedSNAccountStore::~FileBasedSNAccountStore()
{
    finishLoad();
}

void FileBasedSNAccountStore::loadInBackground()
{
    // Set before the thread starts, so that an operation called right after construction waits
    // instead of seeing an empty store.
    setLoading();
    m_pLoader = QThread::create([this] {
        beforeLoad();
        load();
        // Reached even when the file could not be read; otherwise waiting callers would block for
        // good.
        setLoaded();
    });
    m_pLoader->setObjectName(QStringLiteral("zeltsocial-store"));
    m_pLoader->start();
}

void FileBasedSNAccountStore::finishLoad()
{
    if (!m_pLoader)
        return;
    // A store let go while its key is still awaited does not keep its owner waiting for an
    // answer nobody needs: the key's source sees the request and gives up.
    m_pLoader->requestInterruption();
    m_pLoader->wait();
    delete m_pLoader;
    // Makes a second call harmless: a derived destructor joins first, then the base destructor
    // calls this again.
    m_pLoader = nullptr;
}

void FileBasedSNAccountStore::changed()
{
    // Writes go to a temporary file that commit() renames over the old one, so a failed write
    // leaves the previous accounts in place.
    QSaveFile f(m_strPath);
    if (!f.open(QIODevice::WriteOnly)) {
        qWarning() << "zeltsocial: cannot write account store" << m_strPath;
        return;
    }
    const QByteArray bytes = encode(serialize());
    if (bytes.isEmpty()) {
        f.cancelWriting(); // no key: keep what is there
        return;
    }
    // Narrowed before the content is written, so the temporary file never holds it under wider
    // permissions.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(bytes);
    if (!f.commit())
        qWarning() << "zeltsocial: cannot write account store" << m_strPath;
    QFile::setPermissions(m_strPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
