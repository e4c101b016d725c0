#include "RC4SimpleSNAccountFileStore.h"

#include <QDebug>

#include <sodium.h>

namespace {
const QByteArray kMagic("ZSNSTORE1", 9);
}

// File layout: magic, salt, nonce, sealed JSON (XChaCha20-Poly1305, magic and salt as
// additional data).

RC4SimpleSNAccountFileStore::RC4SimpleSNAccountFileStore(const QString &path, const QByteArray &keyBytes)
    : FileBasedSNAccountStore(path), m_keyBytes(keyBytes)
{
    if (sodium_init() < 0) {
        qWarning() << "zeltsocial: libsodium cannot start";
        return;
    }
    m_pKey = static_cast<unsigned char *>(sodium_malloc(crypto_aead_xchacha20poly1305_ietf_KEYBYTES));
    load();
    if (m_salt.isEmpty()) {
        m_salt.resize(crypto_pwhash_SALTBYTES);
        randombytes_buf(m_salt.data(), size_t(m_salt.size()));
        if (!deriveKey(m_salt))
            m_salt.clear();
    }
}

RC4SimpleSNAccountFileStore::~RC4SimpleSNAccountFileStore()
{
    if (m_pKey)
        sodium_free(m_pKey);
    sodium_memzero(m_keyBytes.data(), size_t(m_keyBytes.size()));
}

bool RC4SimpleSNAccountFileStore::deriveKey(const QByteArray &salt)
{
    if (!m_pKey)
        return false;
    return crypto_pwhash(m_pKey, crypto_aead_xchacha20poly1305_ietf_KEYBYTES,
                         m_keyBytes.constData(), quint64(m_keyBytes.size()),
                         reinterpret_cast<const unsigned char *>(salt.constData()),
                         crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                         crypto_pwhash_ALG_ARGON2ID13) == 0;
}

QByteArray RC4SimpleSNAccountFileStore::encode(const QByteArray &plain)
{
    if (!m_pKey || m_salt.isEmpty())
        return {};
    const QByteArray ad = kMagic + m_salt;
    QByteArray nonce(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES, Qt::Uninitialized);
    randombytes_buf(nonce.data(), size_t(nonce.size()));
    QByteArray sealed(plain.size() + int(crypto_aead_xchacha20poly1305_ietf_ABYTES), Qt::Uninitialized);
    unsigned long long sealedLen = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        reinterpret_cast<unsigned char *>(sealed.data()), &sealedLen,
        reinterpret_cast<const unsigned char *>(plain.constData()), quint64(plain.size()),
        reinterpret_cast<const unsigned char *>(ad.constData()), quint64(ad.size()), nullptr,
        reinterpret_cast<const unsigned char *>(nonce.constData()), m_pKey);
    sealed.resize(int(sealedLen));
    return ad + nonce + sealed;
}

bool RC4SimpleSNAccountFileStore::decode(const QByteArray &file, QByteArray &plain)
{
    const int saltLen = int(crypto_pwhash_SALTBYTES);
    const int nonceLen = int(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
    const int head = kMagic.size() + saltLen + nonceLen;
    if (file.size() < head + int(crypto_aead_xchacha20poly1305_ietf_ABYTES) || !file.startsWith(kMagic))
        return false;
    const QByteArray salt = file.mid(kMagic.size(), saltLen);
    if (!deriveKey(salt))
        return false;
    const QByteArray ad = file.left(kMagic.size() + saltLen);
    const QByteArray nonce = file.mid(ad.size(), nonceLen);
    const QByteArray sealed = file.mid(head);
    plain.resize(sealed.size());
    unsigned long long plainLen = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char *>(plain.data()), &plainLen, nullptr,
            reinterpret_cast<const unsigned char *>(sealed.constData()), quint64(sealed.size()),
            reinterpret_cast<const unsigned char *>(ad.constData()), quint64(ad.size()),
            reinterpret_cast<const unsigned char *>(nonce.constData()), m_pKey) != 0) {
        plain.clear();
        return false;
    }
    plain.resize(int(plainLen));
    m_salt = salt;
    return true;
}
