// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SNAccountStore.h"

#include <functional>

// The account file, sealed with authenticated encryption (XChaCha20-Poly1305) under a key made
// from the given key bytes and a random salt kept in the file. The key bytes are meant to be a
// random key (32 bytes), so no stretching is needed. A file of the earlier form, whose key was
// stretched with Argon2id from legacyKey, is read once and written again in the current form.
// The file is read on a thread of its own. Owner-only, replaced atomically.
class RC4SimpleSNAccountFileStore : public FileBasedSNAccountStore
{
public:
    RC4SimpleSNAccountFileStore(const QString &path, const QByteArray &keyBytes,
                                const QByteArray &legacyKey = QByteArray());
    // The key bytes are asked of keySource on the store's reader thread, so that a key kept
    // by a slow or prompting keyring never holds up the caller.
    RC4SimpleSNAccountFileStore(const QString &path, std::function<QByteArray()> keySource,
                                const QByteArray &legacyKey = QByteArray());
    ~RC4SimpleSNAccountFileStore() override;

protected:
    void beforeLoad() override;
    QByteArray encode(const QByteArray &plain) override;
    bool decode(const QByteArray &file, QByteArray &plain, bool &rewrite) override;

private:
    bool deriveKey(const QByteArray &salt);
    bool deriveLegacyKey(const QByteArray &secret, const QByteArray &salt);
    bool open(const QByteArray &file, int magicSize, int saltSize, QByteArray &plain) const;

    void start();

    std::function<QByteArray()> m_keySource;
    QByteArray m_keyBytes;
    QByteArray m_legacyKey;
    QByteArray m_salt;
    unsigned char *m_pKey = nullptr; // derived key, in guarded memory
};
