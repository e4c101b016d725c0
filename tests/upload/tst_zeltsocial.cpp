// The ZeltSocial library against the local service emulator.
#include "RC4SimpleSNAccountFileStore.h"
#include "SNErrors.h"
#include "SNJob.h"
#include "SNListeners.h"
#include "ServiceEmulator.h"
#include "SocialNetwork.h"
#include "SocialNetworkManager.h"
#include "TestBrowser.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Records every callback of a job, from whatever thread it comes.
class Recorder : public SNAccessJobListener, public SNUploadJobListener, public SNDirBrowseJobHandler
{
public:
    void jobConnecting(SNJob *) override { add(QStringLiteral("connecting")); }
    void jobRunning(SNJob *) override { add(QStringLiteral("running")); }
    void jobFailed(SNJob *job, int code) override
    {
        QMutexLocker l(&m);
        failCode = code;
        events.append(QStringLiteral("failed"));
        ended = true;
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
    void uploadFinished(SNJob *, const QString &, const QString &, const QVariantMap &r) override
    {
        QMutexLocker l(&m);
        uploadResult = r;
        events.append(QStringLiteral("uploadFinished"));
    }
    void uploadProgress(SNJob *, int percentage, qint64) override
    {
        QMutexLocker l(&m);
        percents.append(percentage);
    }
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
    bool isEnded()
    {
        QMutexLocker l(&m);
        return ended;
    }

    QMutex m;
    bool release = true;
    bool ended = false;
    int failCode = 0;
    QVariantMap result;
    QVariantMap uploadResult;
    QList<int> percents;
    QList<DirEntry> entries;
    QStringList events;
};

QByteArray randomBytes(int n)
{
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
    void init();
    void cleanup();

    void storeSurvivesReopen();
    void storeUnreadableWithoutKey();
    void plainHttpOnlyOnLoopback_data();
    void plainHttpOnlyOnLoopback();

    void accountChecks_data();
    void accountChecks();
    void uploadsArriveWhole_data();
    void uploadsArriveWhole();
    void droppedUploadResumes_data();
    void droppedUploadResumes();
    void transientStatusRetried();
    void youTubeDetailsAndPhotoRefused();
    void revokedAuthorisation();
    void timeOutAndNetworkError();
    void cancelEndsWithoutResult();
    void dropboxFolders();
    void browserAuthorisation();
    void dropboxTokenRequest();

private:
    void startManager(int timeoutMs = 30000, qint64 threshold = 64 * 1024);
    void link(const QString &service, const QString &key, const QString &provider);
    QString makeFile(int size);
    SocialNetwork *net(const QString &key) { return SocialNetworkManager::getSocialNetworkManager()->getSocialNetwork(key); }

    QTemporaryDir *m_dir = nullptr;
    ServiceEmulator *m_emu = nullptr;
    RC4SimpleSNAccountFileStore *m_store = nullptr;
    int m_files = 0;
};

void TestZeltSocial::init()
{
    m_dir = new QTemporaryDir;
    m_emu = new ServiceEmulator;
}

void TestZeltSocial::cleanup()
{
    SocialNetworkManager::getSocialNetworkManager()->cleanup();
    m_store = nullptr;
    delete m_emu;
    delete m_dir;
}

void TestZeltSocial::startManager(int timeoutMs, qint64 threshold)
{
    qputenv("ZELTSOCIAL_CONFIG", m_emu->writeConfig(m_dir->path(), timeoutMs, threshold).toLocal8Bit());
    SocialNetworkManager *m = SocialNetworkManager::getSocialNetworkManager();
    m->startup(-1, 1);
    m_store = new RC4SimpleSNAccountFileStore(m_dir->filePath(QStringLiteral("upload.dat")), "KEY");
    m->setAccountStore(m_store);
    m_store->decRef();
    for (const char *k : {"youtube", "googledrive"}) {
        net(QLatin1String(k))->setParameter(QStringLiteral("clientID"), QStringLiteral("123456789012-abc.apps.example"));
        net(QLatin1String(k))->setParameter(QStringLiteral("clientSecret"), QStringLiteral("secretsecretsecret123456"));
        net(QLatin1String(k))->setParameter(QStringLiteral("redirectURI"), QStringLiteral("urn:ietf:wg:oauth:2.0:oob"));
    }
    net(QStringLiteral("dropboxOAuth"))->setParameter(QStringLiteral("consumer_key"), QStringLiteral("abcdefghijklmno"));
    net(QStringLiteral("dropboxOAuth"))->setParameter(QStringLiteral("consumer_secrete"), QStringLiteral("pqrstuvwxyz0123"));
}

void TestZeltSocial::link(const QString &service, const QString &key, const QString &provider)
{
    const auto t = m_emu->issueTokens(provider);
    m_store->setAccount(service, key, {{QStringLiteral("access_token"), t.value(QStringLiteral("access_token"))},
                                       {QStringLiteral("refresh_token"), t.value(QStringLiteral("refresh_token"))}});
    net(service)->selectAccount(SocialNetworkAccount(QString(), key, QString()));
}

QString TestZeltSocial::makeFile(int size)
{
    const QString path = m_dir->filePath(QStringLiteral("file%1.mp4").arg(++m_files));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(randomBytes(size));
    return path;
}

void TestZeltSocial::storeSurvivesReopen()
{
    const QString path = m_dir->filePath(QStringLiteral("store.dat"));
    {
        auto *s = new RC4SimpleSNAccountFileStore(path, "USERNAME00:11:22");
        s->setAccount(QStringLiteral("youtube"), QStringLiteral("youtube-account"),
                      {{QStringLiteral("refresh_token"), QStringLiteral("very-secret-refresh")}});
        s->decRef();
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(!bytes.contains("very-secret-refresh"));
    QVERIFY(!bytes.contains("youtube"));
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

    auto *other = new RC4SimpleSNAccountFileStore(path, "wrong key");
    QVERIFY(other->accountKeys(QStringLiteral("googledrive")).isEmpty());
    other->decRef();

    // A damaged file is an empty store too, not an error.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    bytes[bytes.size() - 1] = char(bytes[bytes.size() - 1] ^ 1);
    f.seek(0);
    f.write(bytes);
    f.close();
    auto *damaged = new RC4SimpleSNAccountFileStore(path, "right key");
    QVERIFY(damaged->accountKeys(QStringLiteral("googledrive")).isEmpty());
    damaged->decRef();
}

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

void TestZeltSocial::accountChecks()
{
    QFETCH(QString, service);
    QFETCH(QString, key);
    QFETCH(QString, provider);
    QFETCH(QString, account);
    startManager();
    link(service, key, provider);
    Recorder rec;
    QCOMPARE(net(service)->verifyAccount(SocialNetworkAccount(QString(), key, QString()), 0, &rec), 0);
    QTRY_VERIFY_WITH_TIMEOUT(rec.isEnded(), 10000);
    QCOMPARE(rec.events.first(), QStringLiteral("connecting"));
    QCOMPARE(rec.events.last(), QStringLiteral("finished"));
    QCOMPARE(rec.result.value(QStringLiteral("account")).toString(), account);
    QCOMPARE(net(service)->currentAccount().user(), account);
}

void TestZeltSocial::uploadsArriveWhole_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("resumable");
    QTest::newRow("drive small") << "googledrive" << 20000 << false;
    QTest::newRow("drive resumable") << "googledrive" << 700000 << true;
    QTest::newRow("dropbox small") << "dropboxOAuth" << 20000 << false;
    QTest::newRow("dropbox session") << "dropboxOAuth" << 700000 << true;
    QTest::newRow("dropbox session one chunk") << "dropboxOAuth" << 100000 << true;
    QTest::newRow("youtube small") << "youtube" << 1000 << false;
    QTest::newRow("youtube resumable") << "youtube" << 600001 << true;
    QTest::newRow("empty file") << "dropboxOAuth" << 0 << false;
}

void TestZeltSocial::uploadsArriveWhole()
{
    QFETCH(QString, service);
    QFETCH(int, size);
    QFETCH(bool, resumable);
    startManager();
    const QString key = service == QLatin1String("youtube") ? QStringLiteral("youtube-account")
                        : service == QLatin1String("googledrive") ? QStringLiteral("googledrive-account")
                                                                   : QStringLiteral("dropbox-account");
    link(service, key, service == QLatin1String("dropboxOAuth") ? QStringLiteral("dropbox") : QStringLiteral("google"));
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
    QCOMPARE(rec.percents, expected);
}

void TestZeltSocial::droppedUploadResumes_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("path");
    QTest::newRow("drive session") << "googledrive" << "/upload/session/";
    QTest::newRow("dropbox append") << "dropboxOAuth" << "/upload_session/append";
    QTest::newRow("dropbox single") << "dropboxOAuth" << "/2/files/upload";
}

void TestZeltSocial::droppedUploadResumes()
{
    QFETCH(QString, service);
    QFETCH(QString, path);
    startManager(3000, path == QLatin1String("/2/files/upload") ? 1 << 20 : 64 * 1024);
    const bool drive = service == QLatin1String("googledrive");
    const QString key = drive ? QStringLiteral("googledrive-account") : QStringLiteral("dropbox-account");
    link(service, key, drive ? QStringLiteral("google") : QStringLiteral("dropbox"));
    const QString file = makeFile(900000);
    m_emu->dropNext(path, 100000, 2);
    Recorder rec;
    SNJob *job = nullptr;
    QCOMPARE(net(service)->uploadVideoForAccount(SocialNetworkAccount(QString(), key, QString()), QStringLiteral("Clips"), file,
                                                 QStringLiteral("clip.mp4"), QString(), QString(), {QString()}, {}, &job, &rec),
             0);
    QTRY_VERIFY_WITH_TIMEOUT(rec.isEnded(), 20000);
    QCOMPARE(rec.events.last(), QStringLiteral("finished"));
    const auto ups = m_emu->uploads();
    QCOMPARE(ups.size(), 1);
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    QVERIFY(ups[0].data == f.readAll());
    if (drive)
        QVERIFY(m_emu->requests(QStringLiteral("/upload/session/")) >= 4 + 2); // chunks, drops and status queries
}

void TestZeltSocial::transientStatusRetried()
{
    startManager();
    link(QStringLiteral("dropboxOAuth"), QStringLiteral("dropbox-account"), QStringLiteral("dropbox"));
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
    QCOMPARE(job, nullptr);
    QVERIFY(rec.events.isEmpty());

    QCOMPARE(net(QStringLiteral("youtube"))->uploadVideoForAccount(acc, QStringLiteral("ignored"), makeFile(5000), QStringLiteral("My talk"),
                                                                   QString(), QStringLiteral("About it"), {QStringLiteral("one, two ,three")},
                                                                   {{QStringLiteral("private"), QStringLiteral("true")}}, &job, &rec),
             0);
    QTRY_VERIFY_WITH_TIMEOUT(rec.isEnded(), 10000);
    const QJsonObject meta = m_emu->uploads().value(0).metadata;
    const QJsonObject snippet = meta.value(QStringLiteral("snippet")).toObject();
    QCOMPARE(snippet.value(QStringLiteral("title")).toString(), QStringLiteral("My talk"));
    QCOMPARE(snippet.value(QStringLiteral("description")).toString(), QStringLiteral("About it"));
    QCOMPARE(snippet.value(QStringLiteral("tags")).toVariant().toStringList(),
             QStringList({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
    QCOMPARE(meta.value(QStringLiteral("status")).toObject().value(QStringLiteral("privacyStatus")).toString(), QStringLiteral("private"));
}

void TestZeltSocial::revokedAuthorisation()
{
    startManager();
    link(QStringLiteral("googledrive"), QStringLiteral("googledrive-account"), QStringLiteral("google"));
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
    QTRY_VERIFY_WITH_TIMEOUT(m_emu->requests(QStringLiteral("/2/files/upload")) == 1, 30000);
    job->cancel();
    QTRY_VERIFY_WITH_TIMEOUT(rec.isEnded(), 30000);
    QCOMPARE(rec.events.mid(rec.events.size() - 2), QStringList({QStringLiteral("uploadFinished"), QStringLiteral("finished")}));
    QVERIFY(rec.uploadResult.isEmpty());
    QVERIFY(m_emu->uploads().isEmpty());
}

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
    QCOMPARE(m_emu->dropboxFolders(), QStringList({QStringLiteral("/public"), QStringLiteral("/public/RodedoVovuze")}));

    // Creating it again is no failure.
    Recorder again;
    QCOMPARE(box->createDir(SocialNetworkAccount(), QStringLiteral("public/RodedoVovuze"), &job, &again), 0);
    QTRY_VERIFY_WITH_TIMEOUT(again.isEnded(), 10000);
    QCOMPARE(again.events.last(), QStringLiteral("finished"));

    Recorder list;
    QCOMPARE(box->browseDir(SocialNetworkAccount(), QStringLiteral("/public/"), 1, 0, &job, &list), 0);
    QTRY_VERIFY_WITH_TIMEOUT(list.events.contains(QStringLiteral("listed")), 10000);
    QCOMPARE(list.entries.size(), 1);
    QCOMPARE(list.entries[0].name, QStringLiteral("RodedoVovuze"));
    QVERIFY(list.entries[0].isFolder);
    // The listing comes after jobFinished: the handler may end itself on it.
    QCOMPARE(list.events.last(), QStringLiteral("listed"));
}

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
    QCOMPARE(box->verifyAccount(acc, 0, &check), 0);
    QTRY_VERIFY_WITH_TIMEOUT(check.isEnded(), 10000);
    QCOMPARE(check.result.value(QStringLiteral("account")).toString(), m_emu->dropboxAccount);
}

QTEST_MAIN(TestZeltSocial)
#include "tst_zeltsocial.moc"
