// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QString>

// Three texts; the second is the account key under which the library keeps the account.
class SocialNetworkAccount
{
public:
    // All three texts are empty. SocialNetwork takes such an account, by its empty key, to mean
    // the current one.
    SocialNetworkAccount() = default;
    SocialNetworkAccount(const QString &user, const QString &key, const QString &data)
        : m_strUser(user), m_strKey(key), m_strData(data) {}

    QString user() const { return m_strUser; }
    QString key() const { return m_strKey; }
    // SocialNetwork::currentAccount puts the stored "account_id" here and the stored "account"
    // into the user text.
    QString data() const { return m_strData; }
    void setUser(const QString &s) { m_strUser = s; }
    void setKey(const QString &s) { m_strKey = s; }
    void setData(const QString &s) { m_strData = s; }

    // Compares all three texts, so two objects with the same key but different user names are
    // unequal.
    bool operator==(const SocialNetworkAccount &o) const
    {
        return m_strUser == o.m_strUser && m_strKey == o.m_strKey && m_strData == o.m_strData;
    }

private:
    QString m_strUser;
    QString m_strKey;
    QString m_strData;
};
Q_DECLARE_METATYPE(SocialNetworkAccount)
