// SPDX-License-Identifier: GPL-3.0-or-later
// The account store's key: desktop keyring or key file, and stores of the earlier form.
#include "RC4SimpleSNAccountFileStore.h"
#include "StoreKey.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

#include <sodium.h>

namespace {

// The service and account names under which the tests here file their token. Writing and reading
// must use the same pair, because the store's JSON is nested by service and then by account.
const QString kService = QStringLiteral("youtube");
const QString kAccount = QStringLiteral("youtube-account");

// Opens the store afresh from disk and returns the refresh token, or an empty string when the
// account is absent. The tests take that empty string as the sign that a key does not open the
// file.
QString refreshTokenIn(const QString &storePath, const QByteArray &key, const QByteArray &legacy = QByteArray())
{
    auto *store = new RC4SimpleSNAccountFileStore(storePath, key, legacy);
    const QString token = store->account(kService, kAccount).value(QStringLiteral("refresh_token")).toString();
    // The store is reference counted, so the helper gives up its reference instead of deleting the
    // object.
    store->decRef();
    return token;
}

void writeStore(const QString &storePath, const QByteArray &key, const QString &token)
{
    auto *store = new RC4SimpleSNAccountFileStore(storePath, key);
    store->setAccount(kService, kAccount, {{QStringLiteral("refresh_token"), token}});
    store->decRef();
}

// A file that cannot be opened yields an empty array, so a comparison with expected content fails
// instead of the helper stopping the test.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A store as earlier versions wrote it: "ZSNSTORE1", salt, nonce, and the JSON sealed under a
// key stretched with Argon2id from the old key text.
void writeLegacyStore(const QString &path, const QByteArray &oldKey, const QJsonObject &content)
{
    // sodium_init() returns 1 when the library is already initialised, so only a negative value is
    // a failure. A failing check here leaves this helper, not the calling test.
    QVERIFY(sodium_init() >= 0);
    const QByteArray magic("ZSNSTORE1");
    QByteArray salt(crypto_pwhash_SALTBYTES, Qt::Uninitialized);
    randombytes_buf(salt.data(), size_t(salt.size()));
    unsigned char key[crypto_aead_xchacha20poly1305_ietf_KEYBYTES];
    QCOMPARE(crypto_pwhash(key, sizeof key, oldKey.constData(), quint64(oldKey.size()),
                           reinterpret_cast<const unsigned char *>(salt.constData()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                           crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13),
             0);
    // The header stays readable in the file but is authenticated: a reader has to pass the same
    // magic and salt, or decryption fails.
    const QByteArray ad = magic + salt;
    QByteArray nonce(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES, Qt::Uninitialized);
    randombytes_buf(nonce.data(), size_t(nonce.size()));
    const QByteArray plain = QJsonDocument(content).toJson(QJsonDocument::Compact);
    // The sealed text is the JSON plus a 16-byte tag, so 60 bytes of JSON need a buffer of 76.
    QByteArray sealed(plain.size() + int(crypto_aead_xchacha20poly1305_ietf_ABYTES), Qt::Uninitialized);
    unsigned long long sealedLen = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(reinterpret_cast<unsigned char *>(sealed.data()), &sealedLen,
                                               reinterpret_cast<const unsigned char *>(plain.constData()), quint64(plain.size()),
                                               reinterpret_cast<const unsigned char *>(ad.constData()), quint64(ad.size()),
                                               nullptr, reinterpret_cast<const unsigned char *>(nonce.constData()), key);
    sealed.resize(int(sealedLen));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Layout on disk: 9 bytes of magic, 16 of salt, 24 of nonce, then the sealed JSON from byte
    // 49. Salt and nonce are random for each file, so the reader must take both from here.
    f.write(ad + nonce + sealed);
}

// StoreKey::obtain on a thread of its own, as the account store's reader asks it.
struct ObtainElsewhere
{
    QByteArray key;
    StoreKey::Source source = StoreKey::Unavailable;
    std::unique_ptr<QThread> thread{QThread::create([this] { key = StoreKey::obtain(&source); })};
    ObtainElsewhere() { thread->start(); }
    ~ObtainElsewhere() { thread->wait(); }
};

} // namespace

class TestStoreKey : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keyFileWithoutKeyring();
    void legacyStoreMigrated();
    void keyringHoldsKey();
    void reopenInNewProcess();
    void interruptedWaitGivesUp();

private:
    // Only the presence of the variable counts; an empty value also selects the keyring tests.
    bool keyringSession() const { return qEnvironmentVariableIsSet("ZD_KEYRING_TEST"); }
    QTemporaryDir *m_dir = nullptr;
};

// Runs before each test function, so each one starts with an empty folder and, outside a keyring
// session, without a key file.
void TestStoreKey::init()
{
    m_dir = new QTemporaryDir;
    // The key file goes to a configuration folder of the test's own.
    if (!keyringSession())
        qputenv("XDG_CONFIG_HOME", m_dir->filePath(QStringLiteral("config")).toLocal8Bit());
}

void TestStoreKey::cleanup()
{
    // Deleting the QTemporaryDir also removes the folder and what the test left in it.
    delete m_dir;
}

void TestStoreKey::keyFileWithoutKeyring()
{
    if (keyringSession())
        QSKIP("a Secret Service is running");
    // Starts as the opposite of the expected source, so the comparison below proves that obtain()
    // set it.
    StoreKey::Source source = StoreKey::Keyring;
    const QByteArray key = StoreKey::obtain(&source);
    QCOMPARE(source, StoreKey::File);
    QCOMPARE(key.size(), StoreKey::kBytes);
    const QString path = StoreKey::filePath();
    QVERIFY(path.startsWith(m_dir->path()));
    // On Unix, Qt reports the current user's rights in the User bits as well as the Owner bits.
    // With the User bits masked out, equality means owner read and write and nothing for group or
    // others.
    QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(fileBytes(path), key);

    // Made once: the next start finds the same key, and the store opens with it.
    const QString store = m_dir->filePath(QStringLiteral("upload.dat"));
    writeStore(store, key, QStringLiteral("refresh-1"));
    QCOMPARE(StoreKey::obtain(&source), key);
    QCOMPARE(source, StoreKey::File);
    QCOMPARE(refreshTokenIn(store, StoreKey::obtain()), QStringLiteral("refresh-1"));
    // The account file alone opens nothing.
    QVERIFY(refreshTokenIn(store, StoreKey::legacy()).isEmpty());
}

void TestStoreKey::legacyStoreMigrated()
{
    const QString store = m_dir->filePath(QStringLiteral("upload.dat"));
    const QByteArray oldKey = "SOMEONE00:00:00:00:00:00";
    writeLegacyStore(store, oldKey, {{kService, QJsonObject{{kAccount, QJsonObject{{QStringLiteral("refresh_token"),
                                                                                     QStringLiteral("old-refresh")}}}}}});
    // A fixed key in place of StoreKey::obtain(), which keeps this test independent of any keyring
    // or key file.
    const QByteArray newKey(StoreKey::kBytes, 'k');
    // This first opening does the migration: the new key does not fit the old file, so the legacy
    // key has to. The checks below look at the file it leaves behind and depend on this call
    // coming first.
    QCOMPARE(refreshTokenIn(store, newKey, oldKey), QStringLiteral("old-refresh"));
    // Rewritten under the new key at once: the old key no longer opens it.
    QVERIFY(fileBytes(store).startsWith("ZSNSTORE2"));
    QVERIFY(!fileBytes(store).contains("old-refresh"));
    QCOMPARE(refreshTokenIn(store, newKey), QStringLiteral("old-refresh"));
    // The old key is offered both as the current and as the legacy key, so neither way in may
    // accept it.
    QVERIFY(refreshTokenIn(store, oldKey, oldKey).isEmpty());
    QCOMPARE(QFile::permissions(store) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestStoreKey::keyringHoldsKey()
{
    if (!keyringSession())
        QSKIP("needs a Secret Service (run by the tst_storekey_keyring test)");
    // Asked from another thread, as the store's reader does, while this one runs its events.
    ObtainElsewhere elsewhere;
    QTRY_VERIFY_WITH_TIMEOUT(elsewhere.thread->isFinished(), 30000);
    const StoreKey::Source source = elsewhere.source;
    const QByteArray key = elsewhere.key;
    QCOMPARE(source, StoreKey::Keyring);
    QCOMPARE(key.size(), StoreKey::kBytes);
    QVERIFY(!QFile::exists(StoreKey::filePath())); // nothing on disk beside the store
    StoreKey::Source again = StoreKey::File;
    QCOMPARE(StoreKey::obtain(&again), key); // and from this thread
    QCOMPARE(again, StoreKey::Keyring);
    const QString store = m_dir->filePath(QStringLiteral("upload.dat"));
    writeStore(store, key, QStringLiteral("refresh-in-keyring"));

    // Another process finds the key in the keyring and opens the store.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZD_KEYRING_CHILD"), store);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("reopenInNewProcess")});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

void TestStoreKey::reopenInNewProcess()
{
    const QString store = qEnvironmentVariable("ZD_KEYRING_CHILD");
    if (store.isEmpty())
        QSKIP("started by keyringHoldsKey");
    StoreKey::Source source = StoreKey::File;
    const QByteArray key = StoreKey::obtain(&source);
    QCOMPARE(source, StoreKey::Keyring);
    QCOMPARE(refreshTokenIn(store, key), QStringLiteral("refresh-in-keyring"));
}

void TestStoreKey::interruptedWaitGivesUp()
{
    if (keyringSession())
        QSKIP("run without a Secret Service");
    // This thread runs no events, so the keyring's answer never comes: a reader asked to stop
    // gives the wait up long before the keyring's time-out and falls back to the key file.
    ObtainElsewhere elsewhere;
    elsewhere.thread->requestInterruption();
    QVERIFY(elsewhere.thread->wait(5000));
    QCOMPARE(elsewhere.source, StoreKey::File);
    QCOMPARE(elsewhere.key.size(), StoreKey::kBytes);
    QCOMPARE(StoreKey::obtain(), elsewhere.key);
}

QTEST_MAIN(TestStoreKey)
#include "tst_storekey.moc"
