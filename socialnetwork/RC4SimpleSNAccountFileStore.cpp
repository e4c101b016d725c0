// SPDX-License-Identifier: GPL-3.0-or-later
#include "RC4SimpleSNAccountFileStore.h"

#include <QDebug>

#include <sodium.h>

namespace {
// Current form: magic, salt, nonce, sealed JSON; the key is BLAKE2b of the key bytes keyed
// with the salt. Magic and salt are the additional data.
const QByteArray kMagic("ZSNSTORE2", 9);
const int kSaltBytes = int(crypto_generichash_KEYBYTES_MIN);
// Earlier form: the same layout, the key stretched with Argon2id (interactive limits).
const QByteArray kLegacyMagic("ZSNSTORE1", 9);
const int kLegacySaltBytes = int(crypto_pwhash_SALTBYTES);
const int kKeyBytes = int(crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
const int kNonceBytes = int(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
} // namespace

// The key bytes are at hand here, so m_keySource stays empty and beforeLoad() leaves m_keyBytes as
// given. start() belongs in the body, after the base and the members are built, because the reader
// thread it launches uses them at once.
RC4SimpleSNAccountFileStore::RC4SimpleSNAccountFileStore(const QString &path, const QByteArray &keyBytes,
                                                         const QByteArray &legacyKey)
    : FileBasedSNAccountStore(path), m_keyBytes(keyBytes), m_legacyKey(legacyKey)
{
    start();
}

RC4SimpleSNAccountFileStore::RC4SimpleSNAccountFileStore(const QString &path, std::function<QByteArray()> keySource,
                                                         const QByteArray &legacyKey)
    : FileBasedSNAccountStore(path), m_keySource(std::move(keySource)), m_legacyKey(legacyKey)
{
    start();
}

// Key memory comes before loadInBackground(), since the reader thread derives into m_pKey. If
// libsodium cannot start, nothing is loaded and m_pKey stays null: encode() then returns no bytes,
// so accounts live in memory only and the file on disk is left as it is.
void RC4SimpleSNAccountFileStore::start()
{
    if (sodium_init() < 0) {
        qWarning() << "zeltsocial: libsodium cannot start";
        return;
    }
    m_pKey = static_cast<unsigned char *>(sodium_malloc(size_t(kKeyBytes)));
    loadInBackground();
}

void RC4SimpleSNAccountFileStore::beforeLoad()
{
    // Every other use of the key waits until the store is loaded, which comes after this.
    if (m_keySource)
        m_keyBytes = m_keySource();
}

RC4SimpleSNAccountFileStore::~RC4SimpleSNAccountFileStore()
{
    // Must come first: the reader thread calls this class's overrides and writes to m_pKey, which
    // is freed just below.
    finishLoad();
    if (m_pKey)
        sodium_free(m_pKey);
    sodium_memzero(m_keyBytes.data(), size_t(m_keyBytes.size()));
    sodium_memzero(m_legacyKey.data(), size_t(m_legacyKey.size()));
}

bool RC4SimpleSNAccountFileStore::deriveKey(const QByteArray &salt)
{
    if (!m_pKey || m_keyBytes.isEmpty())
        return false;
    // The salt goes in as the hash's key argument, so its length must lie within the range BLAKE2b
    // accepts; kSaltBytes is the lower end of it.
    return crypto_generichash(m_pKey, size_t(kKeyBytes), reinterpret_cast<const unsigned char *>(m_keyBytes.constData()),
                              quint64(m_keyBytes.size()), reinterpret_cast<const unsigned char *>(salt.constData()),
                              size_t(salt.size()))
           == 0;
}

bool RC4SimpleSNAccountFileStore::deriveLegacyKey(const QByteArray &secret, const QByteArray &salt)
{
    // Runs on the store's loader thread, never on the caller's.
    if (!m_pKey)
        return false;
    // The limits and the algorithm are part of the file format: with other values the same secret
    // gives another key and earlier files no longer open.
    return crypto_pwhash(m_pKey, size_t(kKeyBytes), secret.constData(), quint64(secret.size()),
                         reinterpret_cast<const unsigned char *>(salt.constData()),
                         crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                         crypto_pwhash_ALG_ARGON2ID13)
           == 0;
}

QByteArray RC4SimpleSNAccountFileStore::encode(const QByteArray &plain)
{
    if (!m_pKey)
        return {};
    // A salt of full length means that m_pKey was derived from it, so later writes reuse both and
    // skip the derivation.
    if (m_salt.size() != kSaltBytes) {
        // A new store, or one just read in the earlier form: a fresh salt and key.
        m_salt.resize(kSaltBytes);
        randombytes_buf(m_salt.data(), size_t(m_salt.size()));
        if (!deriveKey(m_salt)) {
            // Without this the next call would take the salt as proof of a derived key and seal
            // with whatever m_pKey holds.
            m_salt.clear();
            return {};
        }
    }
    const QByteArray ad = kMagic + m_salt;
    QByteArray nonce(kNonceBytes, Qt::Uninitialized);
    // The key stays the same from one write to the next, so each write needs a nonce of its own.
    randombytes_buf(nonce.data(), size_t(nonce.size()));
    QByteArray sealed(plain.size() + int(crypto_aead_xchacha20poly1305_ietf_ABYTES), Qt::Uninitialized);
    unsigned long long sealedLen = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        reinterpret_cast<unsigned char *>(sealed.data()), &sealedLen,
        reinterpret_cast<const unsigned char *>(plain.constData()), quint64(plain.size()),
        reinterpret_cast<const unsigned char *>(ad.constData()), quint64(ad.size()), nullptr,
        reinterpret_cast<const unsigned char *>(nonce.constData()), m_pKey);
    sealed.resize(int(sealedLen));
    // For 100 bytes of JSON: 9 magic + 16 salt + 24 nonce + 100 + 16 tag = 165 bytes.
    return ad + nonce + sealed;
}

// Serves both forms, which differ only in magic, salt and key. The matching derive method must
// have succeeded first, because m_pKey is used unchecked.
bool RC4SimpleSNAccountFileStore::open(const QByteArray &file, int magicSize, int saltSize, QByteArray &plain) const
{
    const int head = magicSize + saltSize + kNonceBytes;
    // With a 9-byte magic and a 16-byte salt, head is 49, so anything under 65 bytes cannot even
    // hold the tag.
    if (file.size() < head + int(crypto_aead_xchacha20poly1305_ietf_ABYTES))
        return false;
    const QByteArray ad = file.left(magicSize + saltSize);
    const QByteArray nonce = file.mid(ad.size(), kNonceBytes);
    const QByteArray sealed = file.mid(head);
    // Larger than needed by the tag; cut to the real length after decryption.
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
    return true;
}

bool RC4SimpleSNAccountFileStore::decode(const QByteArray &file, QByteArray &plain, bool &rewrite)
{
    if (file.startsWith(kMagic)) {
        const QByteArray salt = file.mid(kMagic.size(), kSaltBytes);
        // mid() returns fewer bytes when the file is cut short, hence the length test before the
        // salt is used.
        if (salt.size() != kSaltBytes || !deriveKey(salt) || !open(file, kMagic.size(), kSaltBytes, plain))
            return false;
        // Kept only once the file has opened, so that encode() never pairs this salt with a key
        // that failed.
        m_salt = salt;
        return true;
    }
    if (!file.startsWith(kLegacyMagic))
        return false;
    const QByteArray salt = file.mid(kLegacyMagic.size(), kLegacySaltBytes);
    // With no separate legacy key, the current key bytes are taken as the stretched secret.
    const QByteArray secret = m_legacyKey.isEmpty() ? m_keyBytes : m_legacyKey;
    if (salt.size() != kLegacySaltBytes || !deriveLegacyKey(secret, salt)
        || !open(file, kLegacyMagic.size(), kLegacySaltBytes, plain))
        return false;
    // At this point m_pKey still holds the stretched key, which must not seal a file in the
    // current form.
    m_salt.clear(); // encode() makes a new salt and the current key
    // Makes load() call changed(), which writes the accounts back through encode().
    rewrite = true;
    return true;
}
