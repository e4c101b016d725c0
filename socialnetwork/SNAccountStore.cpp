#include "SNAccountStore.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

QVariantMap BaseSNAccountStore::account(const QString &service, const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    return m_accounts.value(service).value(key);
}

QStringList BaseSNAccountStore::accountKeys(const QString &service) const
{
    QMutexLocker lock(&m_mutex);
    QStringList keys = m_accounts.value(service).keys();
    keys.sort();
    return keys;
}

void BaseSNAccountStore::setAccount(const QString &service, const QString &key, const QVariantMap &values)
{
    QMutexLocker lock(&m_mutex);
    m_accounts[service][key] = values;
    changed();
}

void BaseSNAccountStore::removeAccount(const QString &service, const QString &key)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_accounts.find(service);
    if (it == m_accounts.end() || !it->remove(key))
        return;
    if (it->isEmpty())
        m_accounts.erase(it);
    changed();
}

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
    const QJsonObject root = QJsonDocument::fromJson(data).object();
    for (auto s = root.begin(); s != root.end(); ++s) {
        const QJsonObject accounts = s.value().toObject();
        for (auto a = accounts.begin(); a != accounts.end(); ++a)
            m_accounts[s.key()][a.key()] = a.value().toObject().toVariantMap();
    }
}

void FileBasedSNAccountStore::load()
{
    QMutexLocker lock(&m_mutex);
    m_accounts.clear();
    QFile f(m_strPath);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = f.readAll();
    QByteArray plain;
    // An empty file, or one written for another user or machine, is an empty store.
    if (bytes.isEmpty() || !decode(bytes, plain)) {
        if (!bytes.isEmpty())
            qWarning() << "zeltsocial: account store cannot be read, starting empty";
        return;
    }
    deserialize(plain);
}

void FileBasedSNAccountStore::changed()
{
    QSaveFile f(m_strPath);
    if (!f.open(QIODevice::WriteOnly)) {
        qWarning() << "zeltsocial: cannot write account store" << m_strPath;
        return;
    }
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(encode(serialize()));
    if (!f.commit())
        qWarning() << "zeltsocial: cannot write account store" << m_strPath;
    QFile::setPermissions(m_strPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
