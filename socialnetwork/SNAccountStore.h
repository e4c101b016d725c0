// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAtomicInt>
#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWaitCondition>

#include <functional>

class QThread;

// Keeps the accounts of every service: per service key ("youtube", ...) and account key
// ("youtube-account", ...) a map of values (tokens, account name). Reference counted: the
// creator holds one reference, the manager takes its own.
class SNAccountStore
{
public:
    virtual ~SNAccountStore() = default;

    void incRef() { m_nRefs.ref(); }
    void decRef()
    {
        if (!m_nRefs.deref())
            delete this;
    }

    virtual QVariantMap account(const QString &service, const QString &key) const = 0;
    virtual QStringList accountKeys(const QString &service) const = 0;
    virtual void setAccount(const QString &service, const QString &key, const QVariantMap &values) = 0;
    virtual void removeAccount(const QString &service, const QString &key) = 0;

private:
    QAtomicInt m_nRefs{1};
};

// Accounts in memory, guarded for use from any thread.
class BaseSNAccountStore : public SNAccountStore
{
public:
    QVariantMap account(const QString &service, const QString &key) const override;
    QStringList accountKeys(const QString &service) const override;
    void setAccount(const QString &service, const QString &key, const QVariantMap &values) override;
    void removeAccount(const QString &service, const QString &key) override;

    // False while a store is still being read; every operation waits for it.
    bool isLoaded() const;
    // Called once the accounts are read (at once when they are), on whatever thread read them.
    void whenLoaded(const std::function<void()> &callback);

protected:
    // Called after every change, with the mutex held.
    virtual void changed() {}
    QByteArray serialize() const;
    void deserialize(const QByteArray &data);
    // With the mutex held: waits until the accounts are read.
    void waitLoaded() const;
    void setLoading();
    void setLoaded();

    mutable QMutex m_mutex;
    QHash<QString, QHash<QString, QVariantMap>> m_accounts;

private:
    bool m_bLoaded = true;
    mutable QWaitCondition m_loadedCondition;
    std::function<void()> m_onLoaded;
};

// Accounts kept in one file: read when built, written after every change.
class FileBasedSNAccountStore : public BaseSNAccountStore
{
public:
    explicit FileBasedSNAccountStore(const QString &path) : m_strPath(path) {}
    ~FileBasedSNAccountStore() override;
    QString path() const { return m_strPath; }

protected:
    void load();
    // Reads the file on a thread of its own (key derivation can take a while); operations
    // wait for it. A derived class's destructor calls finishLoad() first.
    void loadInBackground();
    // Joins the reader, asking it to stop first (QThread::isInterruptionRequested), so that a
    // key source still waiting for a keyring can give up.
    void finishLoad();
    // On the reader thread, before the file is read (a key that takes a while to fetch).
    virtual void beforeLoad() {}
    void changed() override;
    // The file's bytes from the plain content and back; decode returns false for a file
    // it cannot read. rewrite: the file is in an older form and is written again at once.
    virtual QByteArray encode(const QByteArray &plain) = 0;
    virtual bool decode(const QByteArray &file, QByteArray &plain, bool &rewrite) = 0;

private:
    QString m_strPath;
    QThread *m_pLoader = nullptr;
};
