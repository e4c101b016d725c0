// SPDX-License-Identifier: GPL-3.0-or-later
// The ZeltSocial library against the local service emulator.
#include "RC4SimpleSNAccountFileStore.h"
#include "SNErrors.h"
#include "SNHttp.h"
#include "SNJob.h"
#include "SNListeners.h"
#include "ServiceEmulator.h"
#include "SocialNetwork.h"
#include "SocialNetworkManager.h"
#include "TestBrowser.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Records every callback of a job, from whatever thread it comes.
class Recorder : public SNAccessJobListener, public SNUploadJobListener, public SNDirBrowseJobHandler
{
public:
    // The three void(SNJob *) style callbacks only log their name; the order of the names in
    // events is what the tests later check.
    void jobConnecting(SNJob *) override { add(QStringLiteral("connecting")); }
    void jobRunning(SNJob *) override { add(QStringLiteral("running")); }
    // Either end callback sets ended last among the recorded state and under the mutex, so a test
    // that sees isEnded() return true also finds failCode, result and the earlier events in place.
    void jobFailed(SNJob *job, int code) override
    {
        QMutexLocker l(&m);
        failCode = code;
        events.append(QStringLiteral("failed"));
        ended = true;
        // The job is released in its own end callback, so a test must not use its job pointer once
        // the recorder has ended. A null job is tolerated.
        if (job && release)
            job->release();
    }
    void jobFinished(SNJob *job, const QVariantMap &r) override
    {
        QMutexLocker l(&m);
        result = r;
        events.append(QStringLiteral("finished"));
        ended = true;
        if (job && release)
            job->release();
    }
    // This does not set ended: an upload reports its outcome here first and ends with jobFinished,
    // so tests that wait for isEnded() can read uploadResult as well.
    void uploadFinished(SNJob *, const QString &, const QString &, const QVariantMap &r) override
    {
        QMutexLocker l(&m);
        uploadResult = r;
        events.append(QStringLiteral("uploadFinished"));
    }
    // Percentages are appended without filtering, so a repeated, skipped or backward step stays
    // visible to the test. The byte count is ignored.
    void uploadProgress(SNJob *, int percentage, qint64) override
    {
        QMutexLocker l(&m);
        percents.append(percentage);
    }
    // A listing does not set ended either, and it arrives after jobFinished. A test for a listing
    // has to wait for the "listed" event instead of isEnded().
    void dirListed(SNJob *, const QList<DirEntry> &e) override
    {
        QMutexLocker l(&m);
        entries = e;
        events.append(QStringLiteral("listed"));
    }
    void add(const QString &e)
    {
        QMutexLocker l(&m);
        events.append(e);
    }
    // Polled from the test's thread while callbacks may come from another one, hence the lock
    // around a plain bool.
    bool isEnded()
    {
        QMutexLocker l(&m);
        return ended;
    }

    // Guards all the fields below that callbacks write. It is not recursive, so add() must not be
    // called from a callback that already holds it; those append to events directly.
    QMutex m;
    bool release = true;
    bool ended = false;
    // Stays 0 unless jobFailed ran, which lets the table-driven tests use 0 as the expected code
    // for a job that succeeds.
    int failCode = 0;
    QVariantMap result;
    QVariantMap uploadResult;
    QList<int> percents;
    QList<DirEntry> entries;
    QStringList events;
};

// Random content makes a lost, repeated or misplaced chunk show up when the stored bytes are
// compared with the file. A size of 0 gives an empty array, which the empty-file upload relies on.
QByteArray randomBytes(int n)
{
    // Leaving the buffer uninitialised is fine because the loop overwrites each byte; bounded(256)
    // yields 0 to 255.
    QByteArray b(n, Qt::Uninitialized);
    for (char &c : b)
        c = char(QRandomGenerator::global()->bounded(256));
    return b;
}

} // namespace

class TestZeltSocial : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init and cleanup around each test function and each data row, so every row
    // starts with its own directory and its own emulator, whose request counters and stored
    // uploads belong to that row alone.
    void init();
    void cleanup();

    void storeSurvivesReopen();
    void storeUnreadableWithoutKey();
    void plainHttpOnlyOnLoopback_data();
    void plainHttpOnlyOnLoopback();
    void redirectsKeepTheToken_data();
    void redirectsKeepTheToken();

    void accountChecks_data();
    void accountChecks();
    void uploadsArriveWhole_data();
    void uploadsArriveWhole();
    void droppedUploadResumes_data();
    void droppedUploadResumes();
    void transientStatusRetried();
    void retryAfterHonoured();
    void quotaAndRateLimits_data();
    void quotaAndRateLimits();
    void lostAnswerStoresOnce_data();
    void lostAnswerStoresOnce();
    void removeAccountRevokes_data();
    void removeAccountRevokes();
    void revocationOfflineStillForgets();
    void forgedRedirectRefused();
    void youTubeDetailsAndPhotoRefused();
    void revokedAuthorisation();
    void timeOutAndNetworkError();
    void cancelEndsWithoutResult();
    void dropboxFolders();
    void browserAuthorisation();
    void dropboxTokenRequest();

private:
    // The defaults give a time-out long enough not to interfere and a threshold of 64 * 1024 =
    // 65536 bytes. Dropbox files above it go through an upload session, smaller ones in a single
    // request.
    void startManager(int timeoutMs = 30000, qint64 threshold = 64 * 1024);
    void link(const QString &service, const QString &key, const QString &provider);
    // Links the service's usual account; returns its key.
    QString linkService(const QString &service);
    QString makeFile(int size);
    // Looks the service up in the manager on each call, so it is only useful once startManager()
    // has run.
    SocialNetwork *net(const QString &key) { return SocialNetworkManager::getSocialNetworkManager()->getSocialNetwork(key); }

    // Created in init() and deleted in cleanup(); it holds the configuration, the account store
    // and the files to upload.
    QTemporaryDir *m_dir = nullptr;
    // Owned by the test. Two tests delete it halfway and put a new one in its place to make the
    // configured service unreachable.
    ServiceEmulator *m_emu = nullptr;
    // Borrowed: startManager() gives up its own reference, so this is valid only while the manager
    // holds the store. It is null in tests that do not start the manager.
    RC4SimpleSNAccountFileStore *m_store = nullptr;
    // Numbers the generated files. It is not reset between tests, which is harmless because each
    // test has a new directory.
    int m_files = 0;
};

void TestZeltSocial::init()
{
    m_dir = new QTemporaryDir;
    m_emu = new ServiceEmulator;
}

// The manager goes first, while the service and the directory its jobs and store use still exist.
// It also drops the store, so m_store is merely cleared and not released a second time. This runs
// after the tests that never started the manager too.
void TestZeltSocial::cleanup()
{
    SocialNetworkManager::getSocialNetworkManager()->cleanup();
    m_store = nullptr;
    delete m_emu;
    delete m_dir;
}

// Brings up the library against the emulator. It has to come before link(), linkService() and
// net(), and the emulator must already exist because it writes the configuration with its own
// address, the time-out and the threshold.
void TestZeltSocial::startManager(int timeoutMs, qint64 threshold)
{
    // The variable has to be set before startup(), so that the manager starts with this test's
    // configuration and not with that of an earlier row.
    qputenv("ZELTSOCIAL_CONFIG", m_emu->writeConfig(m_dir->path(), timeoutMs, threshold).toLocal8Bit());
    SocialNetworkManager *m = SocialNetworkManager::getSocialNetworkManager();
    m->startup(-1, 1);
    m_store = new RC4SimpleSNAccountFileStore(m_dir->filePath(QStringLiteral("upload.dat")), "KEY");
    m->setAccountStore(m_store);
    // Drops the reference from new. The manager's hold keeps the store alive from here on, and
    // m_store remains as a plain pointer for the tests to look through.
    m_store->decRef();
    // Both Google services get the same client. The out-of-band redirect set here is deliberately
    // not what ends up in the request: browserAuthorisation() checks that a loopback address takes
    // its place.
    for (const char *k : {"youtube", "googledrive"}) {
        net(QLatin1String(k))->setParameter(QStringLiteral("clientID"), QStringLiteral("123456789012-abc.apps.example"));
        net(QLatin1String(k))->setParameter(QStringLiteral("clientSecret"), QStringLiteral("secretsecretsecret123456"));
        net(QLatin1String(k))->setParameter(QStringLiteral("redirectURI"), QStringLiteral("urn:ietf:wg:oauth:2.0:oob"));
    }
    net(QStringLiteral("dropboxOAuth"))->setParameter(QStringLiteral("consumer_key"), QStringLiteral("abcdefghijklmno"));
    net(QStringLiteral("dropboxOAuth"))->setParameter(QStringLiteral("consumer_secrete"), QStringLiteral("pqrstuvwxyz0123"));
}

// Links an account without any browser: the emulator issues a token pair, which is written
// straight into the store under the service and key. The user name is left empty, so a test can
// see an account check fill it in.
void TestZeltSocial::link(const QString &service, const QString &key, const QString &provider)
{
    const auto t = m_emu->issueTokens(provider);
    m_store->setAccount(service, key, {{QStringLiteral("access_token"), t.value(QStringLiteral("access_token"))},
                                       {QStringLiteral("refresh_token"), t.value(QStringLiteral("refresh_token"))}});
    // Selecting the account lets later calls pass an empty SocialNetworkAccount() and still act on
    // this one.
    net(service)->selectAccount(SocialNetworkAccount(QString(), key, QString()));
}

// YouTube and Drive have separate account keys but share the "google" token provider. Any service
// other than dropboxOAuth and youtube is treated as Drive.
QString TestZeltSocial::linkService(const QString &service)
{
    const bool box = service == QLatin1String("dropboxOAuth");
    const QString key = box ? QStringLiteral("dropbox-account")
                            : service == QLatin1String("youtube") ? QStringLiteral("youtube-account") : QStringLiteral("googledrive-account");
    link(service, key, box ? QStringLiteral("dropbox") : QStringLiteral("google"));
    return key;
}

QString TestZeltSocial::makeFile(int size)
{
    // The counter is raised before use, so the first file is file1.mp4 and two files in one test
    // do not overwrite each other.
    const QString path = m_dir->filePath(QStringLiteral("file%1.mp4").arg(++m_files));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(randomBytes(size));
    // The QFile is destroyed on return, which flushes and closes it, so the caller gets the path
    // of a complete file.
    return path;
}

// Writes an account, drops the store, and reads the file both raw and through a second store with
// the same key. Between the two it checks that neither the token nor the service name can be read
// from the bytes.
void TestZeltSocial::storeSurvivesReopen()
{
    const QString path = m_dir->filePath(QStringLiteral("store.dat"));
    {
        auto *s = new RC4SimpleSNAccountFileStore(path, "USERNAME00:11:22");
        s->setAccount(QStringLiteral("youtube"), QStringLiteral("youtube-account"),
                      {{QStringLiteral("refresh_token"), QStringLiteral("very-secret-refresh")}});
        // The first store is let go before the file is opened, so what follows can come only from
        // disk and not from memory.
        s->decRef();
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(!bytes.contains("very-secret-refresh"));
    // This covers the service name and the account key at once, since "youtube-account" contains
    // the same word.
    QVERIFY(!bytes.contains("youtube"));
    // The owner's bits are masked out, so the test does not fix them; any read or write right for
    // group or others makes the result non-empty and fails.
    QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
             QFileDevice::Permissions());

    auto *again = new RC4SimpleSNAccountFileStore(path, "USERNAME00:11:22");
    QCOMPARE(again->account(QStringLiteral("youtube"), QStringLiteral("youtube-account")).value(QStringLiteral("refresh_token")).toString(),
             QStringLiteral("very-secret-refresh"));
    again->decRef();
}

void TestZeltSocial::storeUnreadableWithoutKey()
{
    const QString path = m_dir->filePath(QStringLiteral("store.dat"));
    auto *s = new RC4SimpleSNAccountFileStore(path, "right key");
    s->setAccount(QStringLiteral("googledrive"), QStringLiteral("googledrive-account"), {{QStringLiteral("access_token"), QStringLiteral("t")}});
    s->decRef();

    // A wrong key must look like a store without accounts: the constructor still succeeds and the
    // key list is empty.
    auto *other = new RC4SimpleSNAccountFileStore(path, "wrong key");
    QVERIFY(other->accountKeys(QStringLiteral("googledrive")).isEmpty());
    other->decRef();

    // A damaged file is an empty store too, not an error.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    // Flips the lowest bit of the last byte. This smallest possible damage must already make the
    // whole store count as empty, even with the right key.
    bytes[bytes.size() - 1] = char(bytes[bytes.size() - 1] ^ 1);
    // readAll() left the position at the end of the file; without the seek the write would append
    // a second copy and leave the original bytes undamaged.
    f.seek(0);
    f.write(bytes);
    f.close();
    auto *damaged = new RC4SimpleSNAccountFileStore(path, "right key");
    QVERIFY(damaged->accountKeys(QStringLiteral("googledrive")).isEmpty());
    damaged->decRef();
}

// Plain http is tied to the loopback host, whatever the port. The ftp row shows that a loopback
// host alone is not enough: the scheme has to be http or https.
void TestZeltSocial::plainHttpOnlyOnLoopback_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("https") << "https://api.example.org" << true;
    QTest::newRow("loopback") << "http://127.0.0.1:8080" << true;
    QTest::newRow("localhost") << "http://localhost:1" << true;
    QTest::newRow("remote http") << "http://api.example.org" << false;
    QTest::newRow("other scheme") << "ftp://127.0.0.1" << false;
}

void TestZeltSocial::plainHttpOnlyOnLoopback()
{
    QFETCH(QString, url);
    QFETCH(bool, accepted);
    QCOMPARE(SNSettings::acceptableUrl(QUrl(url)), accepted);
}

// The authorised column says whether the request carries the token. Such a request may be
// redirected only within its own origin, meaning the same scheme, host and port. Without a token
// another host is acceptable, but only over https.
void TestZeltSocial::redirectsKeepTheToken_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("authorised");
    QTest::addColumn<bool>("followed");
    const QString api = QStringLiteral("https://api.example.org/v1/files");
    QTest::newRow("same origin") << api << "https://api.example.org/v2/files" << true << true;
    // This counts as the same origin because 443 is the default port of https and host names
    // ignore case, so the comparison cannot be one of plain strings.
    QTest::newRow("same origin, port spelt out") << api << "https://API.example.org:443/v2" << true << true;
    QTest::newRow("another host") << api << "https://upload.example.net/x" << true << false;
    QTest::newRow("a subdomain") << api << "https://eu.api.example.org/x" << true << false;
    QTest::newRow("another port") << api << "https://api.example.org:8443/x" << true << false;
    QTest::newRow("down to http") << api << "http://api.example.org/x" << true << false;
    QTest::newRow("unauthorised, another host") << api << "https://cdn.example.net/x" << false << true;
    QTest::newRow("unauthorised, down to http") << api << "http://cdn.example.net/x" << false << false;
    QTest::newRow("unauthorised, another scheme") << api << "ftp://cdn.example.net/x" << false << false;
    // Loopback gets no exception here: port 4001 may belong to another program than port 4000, so
    // the token does not follow.
    QTest::newRow("loopback, another port") << "http://127.0.0.1:4000/a" << "http://127.0.0.1:4001/a" << true << false;
}

void TestZeltSocial::redirectsKeepTheToken()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, authorised);
    // QTEST compares with the column of that name itself, which is why "followed" is not fetched
    // above.
    QTEST(SNHttp::redirectAllowed(QUrl(from), QUrl(to), authorised), "followed");
}

void TestZeltSocial::accountChecks_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("provider");
    QTest::addColumn<QString>("account");
    QTest::newRow("drive") << "googledrive" << "googledrive-account" << "google" << "drive.user@example.org";
    QTest::newRow("youtube") << "youtube" << "youtube-account" << "google" << "Emulated Channel";
    QTest::newRow("dropbox") << "dropboxOAuth" << "dropbox-account" << "dropbox" << "box.user@example.org";
}

// Runs one check per service against tokens that are already stored, and expects the name the
// service reports both in the result and in the current account.
void TestZeltSocial::accountChecks()
{
    QFETCH(QString, service);
    QFETCH(QString, key);
    QFETCH(QString, provider);
    QFETCH(QString, account);
    startManager();
    link(service, key, provider);
    Recorder rec;
    // A return of 0 only says that the job was started. Its outcome comes through the listener, so
    // the test then polls with QTRY, which keeps the event loop running meanwhile.
    QCOMPARE(net(service)->verifyAccount(SocialNetworkAccount(QString(), key, QString()), 0, &rec), 0);
    QTRY_VERIFY_WITH_TIMEOUT(rec.isEnded(), 10000);
    QCOMPARE(rec.events.first(), QStringLiteral("connecting"));
    QCOMPARE(rec.events.last(), QStringLiteral("finished"));
    QCOMPARE(rec.result.value(QStringLiteral("account")).toString(), account);
    // link() selected the account with an empty user name, so this passes only if the check itself
    // updated the selected account.
    QCOMPARE(net(service)->currentAccount().user(), account);
}

// The sizes lie on both sides of the 65536-byte threshold. For Dropbox, 20000 stays below it and
// is sent in one request, while 100000 and 700000 are above it and use a session. The empty file
// must also arrive as one stored upload.
void TestZeltSocial::uploadsArriveWhole_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("resumable");
    // Google uploads of any size go through a resumable session.
    QTest::newRow("drive small") << "googledrive" << 20000 << true;
    QTest::newRow("drive resumable") << "googledrive" << 700000 << true;
    QTest::newRow("dropbox small") << "dropboxOAuth" << 20000 << false;
    QTest::newRow("dropbox session") << "dropboxOAuth" << 700000 << true;
    QTest::newRow("dropbox session one chunk") << "dropboxOAuth" << 100000 << true;
    QTest::newRow("youtube small") << "youtube" << 1000 << true;
    QTest::newRow("youtube resumable") << "youtube" << 600001 << true;
    QTest::newRow("empty file") << "dropboxOAuth" << 0 << false;
}

// Uploads one file per row and compares what the emulator stored with the file on disk, along with
// the way it was sent and the progress reported on the way.
void TestZeltSocial::uploadsArriveWhole()
{
    QFETCH(QString, service);
    QFETCH(int, size);
    QFETCH(bool, resumable);
    startManager();
    const QString key = linkService(service);
    const QString path = makeFile(size);
    Recorder rec;
    SNJob *job = nullptr;
    QCOMPARE(net(service)->uploadFile(SocialNetworkAccount(QString(), key, QString()), QStringLiteral("public/Clips"), path,
                                      QString(), QStringLiteral("clip.mp4"), QString(), QString(), {QString()}, {}, &job, &rec),
             0);
    QVERIFY(job);
    QTRY_VERIFY_WITH_TIMEOUT(rec.isEnded(), 20000);
    QCOMPARE(rec.events.last(), QStringLiteral("finished"));
    QCOMPARE(rec.uploadResult.value(QStringLiteral("JobName")).toString(), QStringLiteral("Upload"));
    const auto ups = m_emu->uploads();
    // Checked before ups[0] is used: none would mean nothing was stored, and two that the file was
    // stored twice.
    QCOMPARE(ups.size(), 1);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    QVERIFY(ups[0].data == f.readAll());
    QCOMPARE(ups[0].resumable, resumable);
    if (service == QLatin1String("dropboxOAuth"))
        QCOMPARE(ups[0].name, QStringLiteral("/public/Clips/clip.mp4"));
    // Every whole percent is reported once, in order, ending at 100.
    QList<int> expected;
    for (int i = 0; i <= 100; ++i)
        expected.append(i);
    // The list has 101 entries, 0 to 100. It is the same for every size, so a chunk that moves the
    // upload by many percent must still report those in between, and the empty file must report
    // them all as well.
    QCOMPARE(rec.percents, expected);
}

// The path column selects the request to be disturbed, and stall selects how: the connection is
// dropped, or the answer is withheld until the time-out.
void TestZeltSocial::droppedUploadResumes_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("stall");
    QTest::newRow("drive session") << "googledrive" << "/upload/session/" << false;
    QTest::newRow("dropbox append") << "dropboxOAuth" << "/upload_session/append" << false;
    QTest::newRow("dropbox single") << "dropboxOAuth" << "/2/files/upload" << false;
    // A time-out is resumed like a drop: the service kept what it received.
    QTest::newRow("drive session stalled") << "googledrive" << "/upload/session/" << true;
    QTest::newRow("dropbox append stalled") << "dropboxOAuth" << "/upload_session/append" << true;
}

void TestZeltSocial::droppedUploadResumes()
{
    QFETCH(QString, service);
    QFETCH(QString, path);
    QFETCH(bool, stall);
    // A single upload needs a threshold above the 900000-byte file, and 1 << 20 is 1048576; the
    // other rows keep 65536 so that a session is used. Stalled rows have a shorter time-out
    // because the test has to sit through it, and everything must fit in the 20 seconds below.
    startManager(stall ? 1500 : 3000, path == QLatin1String("/2/files/upload") ? 1 << 20 : 64 * 1024);
    const bool drive = service == QLatin1String("googledrive");
    const QString key = drive ? QStringLiteral("googledrive-account") : QStringLiteral("dropbox-account");
    link(service, key, drive ? QStringLiteral("google") : QStringLiteral("dropbox"));
    const QString file = makeFile(900000);
    if (stall)
        m_emu->stallNext(path, 2);
    else
        m_emu->dropNext(path, 100000, 2);
    Recorder rec;
    SNJob *job = nullptr;
    QCOMPARE(net(service)->uploadVideoForAccount(SocialNetworkAccount(QString(), key, QString()), QStringLiteral("Clips"), file,
                                                 QStringLiteral("clip.mp4"), QString(), QString(), {QString()}, {}, &job, &rec),
             0);
    QTRY_VERIFY_WITH_TIMEOUT(rec.isEnded(), 20000);
    QCOMPARE(rec.events.last(), QStringLiteral("finished"));
    const auto ups = m_emu->uploads();
    // Resuming must end in one stored file, not one for each attempt; the comparison below then
    // shows that no bytes were lost or sent twice at the joins.
    QCOMPARE(ups.size(), 1);
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    QVERIFY(ups[0].data == f.readAll());
    if (drive)
        QVERIFY(m_emu->requests(QStringLiteral("/upload/session/")) >= 4 + 2); // chunks, drops and status queries
}

// Three stages on one manager: failures that pass, failures that outlast the retries, and the same
// for an account check. The emulator's request counts keep growing through the test, so later
// expectations include the earlier requests.
void TestZeltSocial::transientStatusRetried()
{
    startManager();
    link(QStringLiteral("dropboxOAuth"), QStringLiteral("dropbox-account"), QStringLiteral("dropbox"));
    // One 500 and one 429 are queued for the same path, so the third request is the first to
    // succeed; that is the 3 expected below.
    m_emu->failNext(QStringLiteral("/2/files/upload"), 500);
    m_emu->failNext(QStringLiteral("/2/files/upload"), 429);
    Recorder rec;
    SNJob *job = nullptr;
    QCOMPARE(net(QStringLiteral("dropboxOAuth"))->uploadPhoto(QStringLiteral("p"), makeFile(1000), QStringLiteral("a.png"), QString(),
                                                              QString(), {}, {}, &job, &rec),
             0);
    QTRY_VERIFY_WITH_TIMEOUT(rec.isEnded(), 10000);
    QCOMPARE(rec.events.last(), QStringLiteral("finished"));
    QCOMPARE(m_emu->requests(QStringLiteral("/2/files/upload")), 3);
    QCOMPARE(m_emu->uploads().size(), 1);

    // Past the retries the job fails with a network error.
    m_emu->failNext(QStringLiteral("/2/files/upload"), 503, 10);
    Recorder failing;
    QCOMPARE(net(QStringLiteral("dropboxOAuth"))->uploadPhoto(QStringLiteral("p"), makeFile(10), QStringLiteral("b.png"), QString(),
                                                              QString(), {}, {}, &job, &failing),
             0);
    QTRY_VERIFY_WITH_TIMEOUT(failing.isEnded(), 10000);
    QCOMPARE(failing.failCode, int(SN_ERR_NETWORK));
    // Sent once and retried exactly as often as configured (3).
    QCOMPARE(m_emu->requests(QStringLiteral("/2/files/upload")), 3 + 1 + 3);

    // An account check that always fails is sent retries + 1 times too.
    m_emu->failNext(QStringLiteral("/2/users/get_current_account"), 500, 10);
    Recorder check;
    QCOMPARE(net(QStringLiteral("dropboxOAuth"))->verifyAccount(SocialNetworkAccount(), 0, &check), 0);
    QTRY_VERIFY_WITH_TIMEOUT(check.isEnded(), 10000);
    QCOMPARE(check.failCode, int(SN_ERR_NETWORK));
    // This path was not requested before, so the count starts from zero: one request and three
    // retries make 4.
    QCOMPARE(m_emu->requests(QStringLiteral("/2/users/get_current_account")), 1 + 3);
}

// Refuses one upload with a wait of one second and measures the gap between the two requests as
// the emulator saw them.
void TestZeltSocial::retryAfterHonoured()
{
    startManager(); // backoff 20 ms: only the header can make the pause a second long
    link(QStringLiteral("dropboxOAuth"), QStringLiteral("dropbox-account"), QStringLiteral("dropbox"));
    m_emu->failNext(QStringLiteral("/2/files/upload"), 429, 1, QStringLiteral("too_many_requests"), 1);
    Recorder rec;
    SNJob *job = nullptr;
    QCOMPARE(net(QStringLiteral("dropboxOAuth"))->uploadFile(SocialNetworkAccount(), QString(), makeFile(100), QString(),
                                                             QStringLiteral("a.bin"), QString(), QString(), {}, {}, &job, &rec),
             0);
    QTRY_VERIFY_WITH_TIMEOUT(rec.isEnded(), 10000);
    QCOMPARE(rec.events.last(), QStringLiteral("finished"));
    const QList<qint64> times = m_emu->requestTimes(QStringLiteral("/2/files/upload"));
    QCOMPARE(times.size(), 2);
    // The times are in milliseconds. The measured gap is the failure message, so a miss shows how
    // far off it was.
    QVERIFY2(times[1] - times[0] >= 1000, qPrintable(QString::number(times[1] - times[0])));
}

// Each row queues count refusals on path and states how many requests that path should see. Google
// uses 403 for a spent quota and for a rate limit alike, so the reason and not the status decides
// between giving up and retrying.
void TestZeltSocial::quotaAndRateLimits_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("check");  // an account check rather than an upload
    QTest::addColumn<int>("code");    // 0: the job succeeds
    QTest::addColumn<int>("requests");
    const int quota = int(SN_ERR_QUOTA);
    const int rate = int(SN_ERR_RATE_LIMIT);
    // Only one refusal is queued, so a retry would succeed and end with code 0. The expected quota
    // error after a single request therefore shows that a spent quota is not retried.
    QTest::newRow("youtube quota") << "youtube" << "/upload/youtube/v3/videos" << 403 << "quotaExceeded" << 1 << false << quota << 1;
    QTest::newRow("youtube check quota") << "youtube" << "/youtube/v3/channels" << 403 << "quotaExceeded" << 1 << true << quota << 1;
    // Two refusals and then a success make the 3 requests.
    QTest::newRow("youtube rate limit retried") << "youtube" << "/upload/youtube/v3/videos" << 403 << "rateLimitExceeded" << 2 << false << 0 << 3;
    // refused chunk, status query, the chunk again
    QTest::newRow("drive user rate limit retried") << "googledrive" << "/upload/session/" << 403 << "userRateLimitExceeded" << 1 << false << 0 << 3;
    // Ten refusals outlast the 3 retries. The job must then report the rate limit, where repeated
    // 503 answers in transientStatusRetried() end as a network error.
    QTest::newRow("rate limit to the end") << "youtube" << "/upload/youtube/v3/videos" << 403 << "rateLimitExceeded" << 10 << false << rate << 1 + 3;
    QTest::newRow("dropbox 429 to the end") << "dropboxOAuth" << "/2/files/upload" << 429 << "too_many_requests" << 10 << false << rate << 1 + 3;
    QTest::newRow("dropbox storage full") << "dropboxOAuth" << "/2/files/upload" << 409 << "path/insufficient_space" << 1 << false << quota << 1;
}

// One body serves both kinds of row. An account check leaves job null and stores nothing, which
// the last comparison allows for.
void TestZeltSocial::quotaAndRateLimits()
{
    QFETCH(QString, service);
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QString, reason);
    QFETCH(int, count);
    QFETCH(bool, check);
    QFETCH(int, code);
    QFETCH(int, requests);
    startManager();
    const QString key = linkService(service);
    m_emu->failNext(path, status, count, reason);
    Recorder rec;
    SNJob *job = nullptr;
    const SocialNetworkAccount acc(QString(), key, QString());
    if (check)
        QCOMPARE(net(service)->verifyAccount(acc, 0, &rec), 0);
    else
        QCOMPARE(net(service)->uploadVideoForAccount(acc, QString(), makeFile(3000), QStringLiteral("v.mp4"), QString(), QString(),
                                                     {QString()}, {}, &job, &rec),
                 0);
    QTRY_VERIFY_WITH_TIMEOUT(rec.isEnded(), 10000);
    QCOMPARE(rec.failCode, code);
    QCOMPARE(m_emu->requests(path), requests);
    // A stored upload is expected only where an upload row succeeds; a refused one must leave
    // nothing behind at the service.
    QCOMPARE(m_emu->uploads().size(), code == 0 && !check ? 1 : 0);
}

// In these rows the service carries out the request but its answer never arrives, so a blind
// repeat could store the file or create the folder twice.
void TestZeltSocial::lostAnswerStoresOnce_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("lost");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("count");
    // Qt's HTTP layer sends a request once more by itself on a dropped connection: one lost
    // answer meets that second request, two leave the recovery to the library.
    for (int count : {1, 2}) {
        // The suffix keeps the row names distinct between the two passes, for example "dropbox
        // small upload x1" and "dropbox small upload x2".
        const QByteArray n = " x" + QByteArray::number(count);
        // 300000 bytes are above the 65536-byte threshold, so this row reaches the finish request
        // of a session; the 20000 bytes of the next row do not.
        QTest::newRow("dropbox finish after commit" + n) << "dropboxOAuth" << "/upload_session/finish" << 300000 << count;
        QTest::newRow("dropbox small upload" + n) << "dropboxOAuth" << "/2/files/upload" << 20000 << count;
        QTest::newRow("drive small upload" + n) << "googledrive" << "PUT /upload/session/" << 20000 << count;
        QTest::newRow("drive session opening" + n) << "googledrive" << "POST /upload/drive/v3/files" << 20000 << count;
        QTest::newRow("drive folder creation" + n) << "googledrive" << "POST /drive/v3/files" << 100 << count;
        QTest::newRow("youtube small upload" + n) << "youtube" << "PUT /upload/session/" << 1000 << count;
    }
}

void TestZeltSocial::lostAnswerStoresOnce()
{
    QFETCH(QString, service);
    QFETCH(QString, lost);
    QFETCH(int, size);
    QFETCH(int, count);
    startManager();
    const bool box = service == QLatin1String("dropboxOAuth");
    const QString key = linkService(service);
    const QString path = makeFile(size);
    m_emu->loseAnswerNext(lost, count);
    Recorder rec;
    SNJob *job = nullptr;
    QCOMPARE(net(service)->uploadVideoForAccount(SocialNetworkAccount(QString(), key, QString()), QStringLiteral("Clips"), path,
                                                 QStringLiteral("clip.mp4"), QString(), QString(), {QString()}, {}, &job, &rec),
             0);
    QTRY_VERIFY_WITH_TIMEOUT(rec.isEnded(), 20000);
    QCOMPARE(rec.events.last(), QStringLiteral("finished"));
    // At least count and not exactly: how many repeats follow depends on Qt's own resend as well
    // as on the library's recovery.
    QVERIFY(m_emu->requests(lost) >= count);
    if (box && count == 2) // no answer at all: the service was asked what it holds
        QVERIFY(m_emu->requests(QStringLiteral("/2/files/get_metadata")) >= 1);
    const auto ups = m_emu->uploads();
    QCOMPARE(ups.size(), 1);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    QVERIFY(ups[0].data == f.readAll());
    if (box)
        QCOMPARE(ups[0].name, QStringLiteral("/Clips/clip.mp4"));
    // The folder must exist once too, even when the answer to its creation was the one that got
    // lost.
    if (service == QLatin1String("googledrive"))
        QCOMPARE(m_emu->driveFolders(), QStringList{QStringLiteral("Clips")});
}

void TestZeltSocial::removeAccountRevokes_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("endpoint");
    QTest::newRow("drive") << "googledrive" << "/google/revoke";
    QTest::newRow("youtube") << "youtube" << "/google/revoke";
    QTest::newRow("dropbox") << "dropboxOAuth" << "/2/auth/token/revoke";
}

// Removal has two halves with different timing: the local store forgets the account before the
// call returns, while the revocation at the service goes on in the background.
void TestZeltSocial::removeAccountRevokes()
{
    QFETCH(QString, service);
    QFETCH(QString, endpoint);
    startManager();
    const QString key = linkService(service);
    // The tokens have to be copied before the removal, because afterwards the store no longer has
    // them and there would be nothing to ask the emulator about.
    const QVariantMap tokens = m_store->account(service, key);
    const QString refresh = tokens.value(QStringLiteral("refresh_token")).toString();
    const QString access = tokens.value(QStringLiteral("access_token")).toString();
    // Makes sure the token was valid to begin with; otherwise the check after the revocation would
    // prove nothing.
    QVERIFY(m_emu->tokenWorks(refresh));
    QCOMPARE(net(service)->removeAccount(SocialNetworkAccount(QString(), key, QString()), true), 0);
    QVERIFY(m_store->accountKeys(service).isEmpty()); // forgotten at once
    // Waits for both the request and its effect, since the request may be counted a moment before
    // the token stops working.
    QTRY_VERIFY_WITH_TIMEOUT(m_emu->requests(endpoint) == 1 && !m_emu->tokenWorks(refresh), 10000);
    QVERIFY(!m_emu->tokenWorks(access));
}

// Removes an account while the service is gone. The call must still succeed and clear the store in
// memory and on disk, and the failed revocation must leave one warning in the log that contains no
// token.
void TestZeltSocial::revocationOfflineStillForgets()
{
    // These are static because a lambda can be passed as a message handler only if it captures
    // nothing. The mutex is there because log messages may come from any thread. A static list
    // outlives the call, hence the clear().
    static QStringList warnings;
    static QMutex warningsMutex;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        QMutexLocker lock(&warningsMutex);
        if (type == QtWarningMsg)
            warnings.append(text);
    });
    startManager();
    link(QStringLiteral("googledrive"), QStringLiteral("googledrive-account"), QStringLiteral("google"));
    delete m_emu; // the service cannot be reached
    // The manager still has the address of the deleted emulator from the configuration. The new
    // one only gives cleanup() something valid to delete.
    m_emu = new ServiceEmulator;
    QCOMPARE(net(QStringLiteral("googledrive"))->removeAccount(SocialNetworkAccount(), true), 0);
    QVERIFY(m_store->accountKeys(QStringLiteral("googledrive")).isEmpty());
    // The store on disk has forgotten it too.
    auto *reopened = new RC4SimpleSNAccountFileStore(m_store->path(), "KEY");
    QVERIFY(reopened->accountKeys(QStringLiteral("googledrive")).isEmpty());
    reopened->decRef();
    // QTRY evaluates the whole expression again on each poll, so the lambda takes the lock only
    // for the moment of the count and the handler can add warnings in between.
    QTRY_VERIFY_WITH_TIMEOUT([] {
        QMutexLocker lock(&warningsMutex);
        return warnings.filter(QStringLiteral("not revoked")).size() == 1;
    }(), 20000);
    // The handler goes back before the lock below is taken. A message logged by this thread while
    // it held the lock would otherwise make the handler lock the same mutex again and hang.
    qInstallMessageHandler(previous);
    QMutexLocker lock(&warningsMutex);
    for (const QString &w : warnings) // the log never gets a token
        QVERIFY2(!w.contains(QLatin1String("rt-")) && !w.contains(QLatin1String("at-")), qPrintable(w));
}

// Sends the waiting listener a redirect with the wrong state and then the genuine one. The first
// must be turned away without using up the authorisation, the second must complete it.
void TestZeltSocial::forgedRedirectRefused()
{
    startManager();
    SocialNetwork *box = net(QStringLiteral("dropboxOAuth"));
    Recorder req;
    QCOMPARE(box->requestToken(SocialNetworkAccount(QString(), QStringLiteral("dropbox-account"), QString()), 0, &req), 0);
    QTRY_VERIFY_WITH_TIMEOUT(req.isEnded(), 10000);
    const QUrl authUrl(req.result.value(QStringLiteral("redirect")).toString());
    // approve() yields the address a browser would be sent back to. It is not fetched yet, so the
    // listener has seen nothing when the forged copy arrives.
    const QUrl genuine = m_emu->approve(authUrl);
    // Another page sends the listener a code of its own, with a state it had to guess.
    QUrl forged = genuine;
    // The query is copied whole and only the state replaced, so the state is the sole reason for
    // the 404.
    QUrlQuery q(genuine);
    q.removeAllQueryItems(QStringLiteral("state"));
    q.addQueryItem(QStringLiteral("state"), QStringLiteral("guessed"));
    forged.setQuery(q);
    QNetworkAccessManager nam;
    QScopedPointer<QNetworkReply> reply(nam.get(QNetworkRequest(forged)));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
    // That nothing happens cannot be polled for, so an exchange started by mistake gets 100 ms to
    // reach the emulator before the count is read.
    QTest::qWait(100);
    QCOMPARE(m_emu->requests(QStringLiteral("/dropbox/token")), 0);
    QVERIFY(box->currentAccount().key().isEmpty());

    // The listener is still waiting for the genuine answer.
    QScopedPointer<QNetworkReply> real(nam.get(QNetworkRequest(genuine)));
    QTRY_VERIFY_WITH_TIMEOUT(real->isFinished(), 10000);
    QCOMPARE(real->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    // Exactly one exchange in total: the forged code never reached the service. The tokens are
    // stored after the listener has answered the browser, so both this and the store are polled.
    QTRY_VERIFY_WITH_TIMEOUT(m_emu->requests(QStringLiteral("/dropbox/token")) == 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_store->account(QStringLiteral("dropboxOAuth"), QStringLiteral("dropbox-account"))
                                  .value(QStringLiteral("refresh_token")).toString().isEmpty(), 10000);
}

void TestZeltSocial::youTubeDetailsAndPhotoRefused()
{
    startManager();
    link(QStringLiteral("youtube"), QStringLiteral("youtube-account"), QStringLiteral("google"));
    SocialNetworkAccount acc(QString(), QStringLiteral("youtube-account"), QString());
    Recorder rec;
    SNJob *job = nullptr;
    QVERIFY(net(QStringLiteral("youtube"))->uploadPhotoForAccount(acc, QString(), makeFile(10), QStringLiteral("x"), QString(),
                                                                  QString(), {}, {}, &job, &rec) < 0);
    // A refusal shows in the negative return value alone: no job is created and the listener is
    // not called, so the same recorder can be used for the video below.
    QCOMPARE(job, nullptr);
    QVERIFY(rec.events.isEmpty());

    QCOMPARE(net(QStringLiteral("youtube"))->uploadVideoForAccount(acc, QStringLiteral("ignored"), makeFile(5000), QStringLiteral("My talk"),
                                                                   QString(), QStringLiteral("About it"), {QStringLiteral("one, two ,three")},
                                                                   {{QStringLiteral("private"), QStringLiteral("true")}}, &job, &rec),
             0);
    QTRY_VERIFY_WITH_TIMEOUT(rec.isEnded(), 10000);
    // value(0) gives a default upload when there is none, so a missing upload fails in the
    // comparisons below instead of reading past the end of the list.
    const QJsonObject meta = m_emu->uploads().value(0).metadata;
    const QJsonObject snippet = meta.value(QStringLiteral("snippet")).toObject();
    QCOMPARE(snippet.value(QStringLiteral("title")).toString(), QStringLiteral("My talk"));
    QCOMPARE(snippet.value(QStringLiteral("description")).toString(), QStringLiteral("About it"));
    // One string with commas becomes three tags, and the spaces around "two" are trimmed off.
    QCOMPARE(snippet.value(QStringLiteral("tags")).toVariant().toStringList(),
             QStringList({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
    QCOMPARE(meta.value(QStringLiteral("status")).toObject().value(QStringLiteral("privacyStatus")).toString(), QStringLiteral("private"));
}

void TestZeltSocial::revokedAuthorisation()
{
    startManager();
    link(QStringLiteral("googledrive"), QStringLiteral("googledrive-account"), QStringLiteral("google"));
    // The tokens stay in the local store and only the service stops accepting them, so the library
    // learns of it from the answers.
    m_emu->revokeAll();
    Recorder rec;
    QCOMPARE(net(QStringLiteral("googledrive"))->verifyAccount(SocialNetworkAccount(), 0, &rec), 0);
    QTRY_VERIFY_WITH_TIMEOUT(rec.isEnded(), 10000);
    QCOMPARE(rec.failCode, int(SN_ERR_PROFILE));
    QCOMPARE(m_emu->requests(QStringLiteral("/google/token")), 1); // one refresh tried

    // A Dropbox account never linked is refused without asking anyone.
    Recorder none;
    QCOMPARE(net(QStringLiteral("dropboxOAuth"))->verifyAccount(SocialNetworkAccount(QString(), QStringLiteral("dropbox-account"), QString()), 0, &none), 0);
    QTRY_VERIFY_WITH_TIMEOUT(none.isEnded(), 10000);
    QCOMPARE(none.failCode, int(SN_ERR_PROFILE));
}

// Two ways to get no answer, with different codes: a service that accepts the request and stays
// silent, and a port where nothing listens.
void TestZeltSocial::timeOutAndNetworkError()
{
    startManager(400);
    link(QStringLiteral("youtube"), QStringLiteral("youtube-account"), QStringLiteral("google"));
    m_emu->stallNext(QStringLiteral("/youtube/v3/channels"));
    Recorder rec;
    QElapsedTimer t;
    t.start();
    QCOMPARE(net(QStringLiteral("youtube"))->verifyAccount(SocialNetworkAccount(), 0, &rec), 0);
    QTRY_VERIFY_WITH_TIMEOUT(rec.isEnded(), 10000);
    QCOMPARE(rec.failCode, int(SN_ERR_TIMEOUT));
    // The lower bound shows that the job really waited; 350 instead of the configured 400 leaves
    // room for timers that fire slightly early.
    QVERIFY(t.elapsed() >= 350);

    // Nothing listening any more: a network error once the retries are used.
    delete m_emu;
    m_emu = new ServiceEmulator; // another port; the manager still points at the old one
    Recorder down;
    QCOMPARE(net(QStringLiteral("youtube"))->verifyAccount(SocialNetworkAccount(), 0, &down), 0);
    QTRY_VERIFY_WITH_TIMEOUT(down.isEnded(), 10000);
    QCOMPARE(down.failCode, int(SN_ERR_NETWORK));
}

void TestZeltSocial::cancelEndsWithoutResult()
{
    // The cancel must not wait for the time-out, which no loaded machine comes near.
    startManager(60000);
    link(QStringLiteral("dropboxOAuth"), QStringLiteral("dropbox-account"), QStringLiteral("dropbox"));
    m_emu->stallNext(QStringLiteral("/2/files/upload"));
    Recorder rec;
    SNJob *job = nullptr;
    QCOMPARE(net(QStringLiteral("dropboxOAuth"))->uploadFile(SocialNetworkAccount(), QString(), makeFile(3000), QString(),
                                                             QStringLiteral("a.bin"), QString(), QString(), {}, {}, &job, &rec),
             0);
    // Cancelling only once the request has reached the service makes sure that a running transfer
    // is interrupted and not a job that is still connecting.
    QTRY_VERIFY_WITH_TIMEOUT(m_emu->requests(QStringLiteral("/2/files/upload")) == 1, 30000);
    job->cancel();
    QTRY_VERIFY_WITH_TIMEOUT(rec.isEnded(), 30000);
    // A cancelled job ends like a finished one, through uploadFinished and then jobFinished, not
    // through jobFailed. Only the empty result tells the caller that nothing was uploaded.
    QCOMPARE(rec.events.mid(rec.events.size() - 2), QStringList({QStringLiteral("uploadFinished"), QStringLiteral("finished")}));
    QVERIFY(rec.uploadResult.isEmpty());
    QVERIFY(m_emu->uploads().isEmpty());
}

// Creates a nested folder, creates it again and lists its parent. Paths are accepted with or
// without slashes at either end.
void TestZeltSocial::dropboxFolders()
{
    startManager();
    link(QStringLiteral("dropboxOAuth"), QStringLiteral("dropbox-account"), QStringLiteral("dropbox"));
    SocialNetwork *box = net(QStringLiteral("dropboxOAuth"));
    Recorder create;
    SNJob *job = nullptr;
    QCOMPARE(box->createDir(SocialNetworkAccount(), QStringLiteral("public/RodedoVovuze"), &job, &create), 0);
    QTRY_VERIFY_WITH_TIMEOUT(create.isEnded(), 10000);
    QCOMPARE(create.result.value(QStringLiteral("JobName")).toString(), QStringLiteral("DirCreate"));
    // The missing parent is created along the way, and the service sees both paths with a leading
    // slash.
    QCOMPARE(m_emu->dropboxFolders(), QStringList({QStringLiteral("/public"), QStringLiteral("/public/RodedoVovuze")}));

    // Creating it again is no failure.
    Recorder again;
    QCOMPARE(box->createDir(SocialNetworkAccount(), QStringLiteral("public/RodedoVovuze"), &job, &again), 0);
    QTRY_VERIFY_WITH_TIMEOUT(again.isEnded(), 10000);
    QCOMPARE(again.events.last(), QStringLiteral("finished"));

    Recorder list;
    QCOMPARE(box->browseDir(SocialNetworkAccount(), QStringLiteral("/public/"), 1, 0, &job, &list), 0);
    // Waits for the listing itself: isEnded() already turns true on jobFinished, when entries may
    // still be empty.
    QTRY_VERIFY_WITH_TIMEOUT(list.events.contains(QStringLiteral("listed")), 10000);
    QCOMPARE(list.entries.size(), 1);
    QCOMPARE(list.entries[0].name, QStringLiteral("RodedoVovuze"));
    QVERIFY(list.entries[0].isFolder);
    // The listing comes after jobFinished: the handler may end itself on it.
    QCOMPARE(list.events.last(), QStringLiteral("listed"));
}

// Checks an account that has no stored tokens, so the library has to go through the browser, which
// TestBrowser plays while keeping a list of the addresses opened.
void TestZeltSocial::browserAuthorisation()
{
    startManager();
    TestBrowser browser(*m_emu);
    Recorder rec;
    QCOMPARE(net(QStringLiteral("googledrive"))->verifyAccount(SocialNetworkAccount(QString(), QStringLiteral("googledrive-account"), QString()), 0, &rec), 0);
    QTRY_VERIFY_WITH_TIMEOUT(rec.isEnded(), 10000);
    QCOMPARE(rec.events.last(), QStringLiteral("finished"));
    QCOMPARE(rec.result.value(QStringLiteral("account")).toString(), m_emu->driveAccount);
    QCOMPARE(browser.opened.size(), 1);
    const QUrlQuery q(browser.opened[0]);
    // The out-of-band redirect is replaced by the loopback listener; PKCE is used.
    QVERIFY(q.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded).startsWith(QLatin1String("http://127.0.0.1:")));
    QCOMPARE(q.queryItemValue(QStringLiteral("code_challenge_method")), QStringLiteral("S256"));

    // The tokens were kept: a second check needs no browser.
    Recorder second;
    QCOMPARE(net(QStringLiteral("googledrive"))->verifyAccount(SocialNetworkAccount(), 0, &second), 0);
    QTRY_VERIFY_WITH_TIMEOUT(second.isEnded(), 10000);
    QCOMPARE(second.events.last(), QStringLiteral("finished"));
    QCOMPARE(browser.opened.size(), 1);
}

// Here authorisation is split: requestToken() hands back the address to open, the caller opens it,
// and the account check that follows ends with the linked account.
void TestZeltSocial::dropboxTokenRequest()
{
    startManager();
    TestBrowser browser(*m_emu);
    SocialNetwork *box = net(QStringLiteral("dropboxOAuth"));
    const SocialNetworkAccount acc(QString(), QStringLiteral("dropbox-account"), QString());
    Recorder req;
    QCOMPARE(box->requestToken(acc, 0, &req), 0);
    QTRY_VERIFY_WITH_TIMEOUT(req.isEnded(), 10000);
    const QUrl redirect(req.result.value(QStringLiteral("redirect")).toString());
    QCOMPARE(redirect.path(), QStringLiteral("/dropbox/auth"));
    QVERIFY(browser.opened.isEmpty()); // the caller opens it
    QDesktopServices::openUrl(redirect);
    Recorder check;
    // The check starts right after the page is opened, without waiting for the tokens to be
    // stored, and must still succeed.
    QCOMPARE(box->verifyAccount(acc, 0, &check), 0);
    QTRY_VERIFY_WITH_TIMEOUT(check.isEnded(), 10000);
    QCOMPARE(check.result.value(QStringLiteral("account")).toString(), m_emu->dropboxAccount);
}

// Supplies main() with an application object, which the event loop and the network classes need.
// The moc file is included below because the Q_OBJECT class is defined in a source file and not in
// a header.
QTEST_MAIN(TestZeltSocial)
#include "tst_zeltsocial.moc"
