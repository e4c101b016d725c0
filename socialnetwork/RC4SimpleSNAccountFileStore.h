#pragma once

#include "SNAccountStore.h"

// The account file, sealed with authenticated encryption under a key derived from the given
// key bytes and a random salt kept in the file. Owner-only, replaced atomically.
class RC4SimpleSNAccountFileStore : public FileBasedSNAccountStore
{
public:
    RC4SimpleSNAccountFileStore(const QString &path, const QByteArray &keyBytes);
    ~RC4SimpleSNAccountFileStore() override;

protected:
    QByteArray encode(const QByteArray &plain) override;
    bool decode(const QByteArray &file, QByteArray &plain) override;

private:
    bool deriveKey(const QByteArray &salt);

    QByteArray m_keyBytes;
    QByteArray m_salt;
    unsigned char *m_pKey = nullptr; // derived key, in guarded memory
};
