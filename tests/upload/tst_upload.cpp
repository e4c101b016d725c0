// SPDX-License-Identifier: GPL-3.0-or-later
// The upload engine and its service interface against the local service emulator.
#include "Globals.h"
#include "DropboxTokenRequestDialog.h"
#include "IfUploadImpl.h"
#include "IfUploadManager.h"
#include "IfUploadProcess.h"
#include "LinkedAccounts.h"
#include "MessageBoxAnswerer.h"
#include "RC4SimpleSNAccountFileStore.h"
#include "ServiceEmulator.h"
#include "SocialNetwork.h"
#include "SocialNetworkManager.h"
#include "TestBrowser.h"
#include "UploadCredentials.h"

#include <QFile>
#include <QLabel>
#include <QRandomGenerator>
#include <QSettings>
#include <QTcpServer>
#include <QSignalSpy>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using Site = UploadIntf::SOCIALSITE;

namespace {
// A service's bit is 1 shifted by its site number: 0x01 is YouTube (0), 0x04 Dropbox (2) and 0x40
// Google Drive (6). All three together make 0x45.
const int kMaskAll = 0x01 | 0x04 | 0x40;
using linkedaccounts::kBoxKey;
using linkedaccounts::kClientNumber;
using linkedaccounts::kClientSecret;
}

// Every test gets a new folder and a new emulator from init(), while the library starts only at
// the test's first instance() call. Accounts, faults, settings files and configuration must
// therefore be in place before that call. A slot ending in _data supplies the rows for the slot of
// the same name.
class TestUpload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void threeServicesInOrder();
    void fileTypes_data();
    void fileTypes();
    void typeDecidesTheJob_data();
    void typeDecidesTheJob();
    void itemsPerService();
    void stopDuringRun_data();
    void stopDuringRun();
    void failedFileEndsRun();
    void transientFailureRetried();
    void runFailureMessages_data();
    void runFailureMessages();
    void folderCreatedOnEmptyDropbox();
    void driveFolderMatchIgnoresCase();
    void folderFromRootEndsAtOnce();
    void failedListingEndsRun();
    void uploadIniKeys();
    void uploadIniNeverOpen_data();
    void uploadIniNeverOpen();
    void accountReportSetsDefaultFolder();
    void unsupportedServices();
    void instanceCounting();
    void linkDriveSurvivesReopen();
    void linkDropbox_data();
    void linkDropbox();
    void credentialsChecked_data();
    void credentialsChecked();
    void tokenDialogForm();
    void tokenDialogEscaped();
    void noCredentialsSaysWhatToSet_data();
    void noCredentialsSaysWhatToSet();
    void stopWhileIdleIsNothing();
    void releaseInsideSignal();
    void unlinkRevokes();
    void largeFileByHand();
    void keyAskedOffThisThreadWhenNeeded();

private:
    // Returns the refresh token of each service seeded.
    QMap<QString, QString> seed(const QStringList &services);
    QString makeFile(const QString &name, qint64 size);
    QByteArray bytesOf(const QString &path);
    UploadIntf *instance();
    bool waitCompleted(QSignalSpy &spy, int ms = 20000);

    // Owned by the test between init() and cleanup(). It holds the library's settings and account
    // store as well as the files to upload.
    QTemporaryDir *m_dir = nullptr;
    ServiceEmulator *m_emu = nullptr;
    // The one reference instance() took, or null. A test that gives this reference up itself must
    // also set the pointer to null, or cleanup() would release it a second time.
    UploadIntf *m_intf = nullptr;
};

void TestUpload::initTestCase()
{
    // Runs once, before the first init(), so the name and the credentials stand before any library
    // instance is made.
    QCoreApplication::setApplicationName(QStringLiteral("Zidadarero"));
    linkedaccounts::setClientCredentials();
}

// The folder comes first because the emulator's configuration file is written into it. The 64 KiB
// threshold set here decides which uploads count as large: the 300000 bytes of
// threeServicesInOrder lie above it, the files of 500 or 1000 bytes below.
void TestUpload::init()
{
    m_dir = new QTemporaryDir;
    // A new emulator starts with no uploads, no pending faults and request counts of zero, so
    // tests can compare exact counts.
    m_emu = new ServiceEmulator;
    gDataPath = m_dir->path();
    gExePath = m_dir->path();
    // A time-out far beyond any delay of a loaded machine; time-out cases set their own.
    qputenv("ZELTSOCIAL_CONFIG", m_emu->writeConfig(m_dir->path(), 30000, 64 * 1024).toLocal8Bit());
}

void TestUpload::cleanup()
{
    // keyAskedOffThisThreadWhenNeeded installs a function that refers to its own local variables.
    // They are gone by now, so the function has to go before anything can call it again.
    IfUploadManager::setKeySource({});
    if (m_intf)
        m_intf->releaseInstance();
    m_intf = nullptr;
    // A count above zero means the test took a reference it did not give back, and the next test
    // would then not start with a fresh library.
    QCOMPARE(IfUploadImpl::instanceCount(), 0);
    // The emulator goes only after the library was released, since the library's configured
    // addresses point at it.
    delete m_emu;
    delete m_dir;
}

// Creates the library on first use and returns the same pointer afterwards. Repeated calls take no
// further reference, so cleanup() has just one to release.
UploadIntf *TestUpload::instance()
{
    if (!m_intf)
        m_intf = UploadIntf::getInstance();
    return m_intf;
}

// QSignalSpy::wait() only notices signals that arrive after it is called, so a run that has
// already ended would look like a time-out. Checking the size first covers that. For a second run
// on the same spy the size is already above zero, so such a test has to call wait() itself.
bool TestUpload::waitCompleted(QSignalSpy &spy, int ms)
{
    return spy.size() > 0 || spy.wait(ms);
}

// Accounts linked before the engine starts, as a previous session would leave them.
QMap<QString, QString> TestUpload::seed(const QStringList &services)
{
    // The returned map goes from service name to refresh token; unlinkRevokes uses it to ask the
    // emulator whether the tokens still work.
    return linkedaccounts::seed(*m_emu, m_dir->path(), services);
}

// Writes size random bytes, so that a missing, doubled or swapped part shows when the upload is
// compared with the file. Returns the full path.
QString TestUpload::makeFile(const QString &name, qint64 size)
{
    const QString path = m_dir->filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    QByteArray block(1 << 20, Qt::Uninitialized);
    // The block is 1 MiB and the last write is cut to what is left. For 300000 bytes the first
    // pass writes min(300000, 1048576) = 300000, left becomes negative and the loop ends. A size
    // of 0 writes nothing and leaves an empty file.
    for (qint64 left = size; left > 0; left -= block.size()) {
        for (char &c : block)
            c = char(QRandomGenerator::global()->bounded(256));
        f.write(block.constData(), qMin<qint64>(left, block.size()));
    }
    return path;
}

// Reads the whole file into memory. A file that can't be opened gives an empty array, which is why
// linkDriveSurvivesReopen checks that the result isn't empty before searching it.
QByteArray TestUpload::bytesOf(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void TestUpload::threeServicesInOrder()
{
    // Seeded in another order than the run uses, so the order checked below can't simply be that
    // of the linking.
    seed({QStringLiteral("youtube"), QStringLiteral("dropboxOAuth"), QStringLiteral("googledrive")});
    const QString file = makeFile(QStringLiteral("talk.mp4"), 300000);
    UploadIntf *up = instance();
    QSignalSpy starts(up, &UploadIntf::startUploadProgress);
    QSignalSpy progress(up, &UploadIntf::updateUploadProgress);
    QSignalSpy done(up, &UploadIntf::uploadCompleted);
    up->uploadFiles(kMaskAll, {file});
    QVERIFY(waitCompleted(done));
    QCOMPARE(done.size(), 1);
    QCOMPARE(done[0][0].value<UPLOAD_COMPLETE_CODE>(), UPLOAD_COMPLETED);

    // Each start signal is reduced to its site number and file name, which allows the whole
    // sequence to be compared at once.
    QList<QPair<int, QString>> order;
    for (const auto &s : starts)
        order.append({int(s[0].value<Site>()), s[1].toString()});
    // Drive (6) goes first, then Dropbox (2), then YouTube (0). Each service reports a start with
    // an empty name, and then one for the file itself.
    const QList<QPair<int, QString>> expected{{6, QString()}, {6, QStringLiteral("talk.mp4")},
                                              {2, QString()}, {2, QStringLiteral("talk.mp4")},
                                              {0, QString()}, {0, QStringLiteral("talk.mp4")}};
    QCOMPARE(order, expected);
    // One account check per service is enough for a run; a second request would mean that the
    // check was repeated.
    QCOMPARE(m_emu->requests(QStringLiteral("/drive/v3/about")), 1);
    QCOMPARE(m_emu->requests(QStringLiteral("/2/users/get_current_account")), 1);
    QCOMPARE(m_emu->requests(QStringLiteral("/youtube/v3/channels")), 1);

    const auto ups = m_emu->uploads();
    QCOMPARE(ups.size(), 3);
    QCOMPARE(ups[0].service, QStringLiteral("drive"));
    QCOMPARE(ups[1].service, QStringLiteral("dropbox"));
    // No folder was set, so the default one is used. Dropbox has it below "public", while Drive
    // has the folder directly, as checked by its name further down.
    QCOMPARE(ups[1].name, QStringLiteral("/public/RodedoVovuze/talk.mp4"));
    QCOMPARE(ups[2].service, QStringLiteral("youtube"));
    const QByteArray original = bytesOf(file);
    for (const auto &u : ups) {
        QVERIFY(u.data == original);
        QVERIFY(u.resumable); // above the threshold
    }
    QCOMPARE(m_emu->driveFolderName(ups[0].parent), QStringLiteral("RodedoVovuze"));
    // Percentages from 0 to 100 are 101 values, so three services give at least 303 reports. More
    // are allowed.
    QVERIFY(progress.size() >= 3 * 101);
    QCOMPARE(progress.last()[0].toUInt(), 100u);
}

void TestUpload::fileTypes_data()
{
    QTest::addColumn<QString>("path");
    // The file types are 1 for an image, 2 for a video and 3 for anything else. The rows show that
    // upper case makes no difference and that only the part after the last dot counts: x.y.bmp is
    // an image.
    QTest::addColumn<int>("type");
    QTest::newRow("jpgx is an image") << "/a/photo.jpgx" << 1;
    QTest::newRow("mpeg4 is other") << "/a/clip.MPEG4" << 3;
    QTest::newRow("mp4") << "/a/clip.mp4" << 2;
    QTest::newRow("mov upper") << "/a/CLIP.MOV" << 2;
    QTest::newRow("bmp after dots") << "/a/x.y.bmp" << 1;
    QTest::newRow("png") << "/a/s.png" << 1;
    QTest::newRow("text") << "/a/notes.txt" << 3;
    QTest::newRow("no extension") << "/a/README" << 3;
}

void TestUpload::fileTypes()
{
    QFETCH(QString, path);
    QFETCH(int, type);
    // The type depends on the path alone: the process object is made without a library instance,
    // and none of the files exist.
    IfUploadProcess process;
    QCOMPARE(process.fileType(path), type);
}

void TestUpload::typeDecidesTheJob_data()
{
    QTest::addColumn<QString>("name");
    // The completion code as a plain number, next to the number of uploads that should have
    // reached the emulator.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("uploads");
    QTest::newRow("image refused by YouTube") << "shot.jpgx" << 3 << 0;
    // By fileTypes() this name is of type 3, not a video, and it is sent all the same. Only the
    // image of the row above is held back, with no upload and code 3.
    QTest::newRow("other file to YouTube") << "clip.MPEG4" << 0 << 1;
}

void TestUpload::typeDecidesTheJob()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QFETCH(int, uploads);
    seed({QStringLiteral("youtube")});
    UploadIntf *up = instance();
    QSignalSpy done(up, &UploadIntf::uploadCompleted);
    // The mask 0x01 selects YouTube alone, so the result can't come from another service.
    up->uploadFiles(0x01, {makeFile(name, 2000)});
    QVERIFY(waitCompleted(done));
    QCOMPARE(int(done[0][0].value<UPLOAD_COMPLETE_CODE>()), code);
    QCOMPARE(m_emu->uploads().size(), uploads);
}

// Sends two items to two services and checks that the details of an item reach only the service
// they are meant for.
void TestUpload::itemsPerService()
{
    seed({QStringLiteral("youtube"), QStringLiteral("dropboxOAuth")});
    UploadItemData a;
    a.path = makeFile(QStringLiteral("a.mp4"), 1000);
    a.title = QStringLiteral("Title A");
    a.keywords = QStringLiteral("k1, k2");
    a.description = QStringLiteral("Desc A");
    // Permission 1 has to arrive at YouTube as the privacy status "private", checked at the end.
    a.permission = 1;
    UploadItemData b;
    b.path = makeFile(QStringLiteral("b.mov"), 1000);
    b.title = QStringLiteral("Title B");
    // Takes b out of the YouTube part only. Dropbox still gets it, which makes two uploads there
    // and one to YouTube.
    b.skipYouTube = true;
    UploadIntf *up = instance();
    QSignalSpy done(up, &UploadIntf::uploadCompleted);
    up->uploadItems(0x01 | 0x04, {a, b});
    QVERIFY(waitCompleted(done));
    QCOMPARE(done[0][0].value<UPLOAD_COMPLETE_CODE>(), UPLOAD_COMPLETED);
    const auto ups = m_emu->uploads();
    QCOMPARE(ups.size(), 3);
    // Dropbox gets every item under its file name; YouTube only a, with its details.
    QCOMPARE(ups[0].name, QStringLiteral("/public/RodedoVovuze/a.mp4"));
    QCOMPARE(ups[1].name, QStringLiteral("/public/RodedoVovuze/b.mov"));
    QCOMPARE(ups[2].service, QStringLiteral("youtube"));
    const QJsonObject snippet = ups[2].metadata.value(QStringLiteral("snippet")).toObject();
    QCOMPARE(snippet.value(QStringLiteral("title")).toString(), QStringLiteral("Title A"));
    QCOMPARE(snippet.value(QStringLiteral("description")).toString(), QStringLiteral("Desc A"));
    // The keywords "k1, k2" are split at the comma into two tags.
    QCOMPARE(snippet.value(QStringLiteral("tags")).toArray().size(), 2);
    QCOMPARE(ups[2].metadata.value(QStringLiteral("status")).toObject().value(QStringLiteral("privacyStatus")).toString(),
             QStringLiteral("private"));
}

// Each row names the moment at which the run is stopped. Whatever the moment, the run must end
// once, as canceled, with nothing uploaded and the engine idle again.
void TestUpload::stopDuringRun_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("account check") << "check";
    QTest::newRow("folder check") << "folder";
    QTest::newRow("upload") << "upload";
    QTest::newRow("file just sent") << "sent";
}

void TestUpload::stopDuringRun()
{
    QFETCH(QString, when);
    seed({QStringLiteral("dropboxOAuth")});
    // The stalled request holds the run at a known point, so the stop arrives while a request is
    // open and not by chance before or after it.
    if (when == QLatin1String("upload"))
        m_emu->stallNext(QStringLiteral("/upload_session/append"));
    else if (when == QLatin1String("sent"))
        m_emu->stallNext(QStringLiteral("/upload_session/start"));
    UploadIntf *up = instance();
    QSignalSpy done(up, &UploadIntf::uploadCompleted);
    QSignalSpy starts(up, &UploadIntf::startUploadProgress);
    // The timer of 0 ms puts the stop into the next turn of the event loop. Called directly from
    // the signal, it would run before the engine had gone on to the folder.
    if (when == QLatin1String("folder")) {
        // Right after the check passed, while the folder is being looked for.
        connect(up, &UploadIntf::verifyCompleted, this, [up] { QTimer::singleShot(0, up, [up] { up->stopUpload(); }); });
    }
    // With 900000 bytes the first file lies above the 64 KiB threshold and goes through an upload
    // session, which the stalls above rely on. The second file is there to show that the run
    // doesn't go on to it.
    up->uploadFiles(0x04, {makeFile(QStringLiteral("big.mp4"), 900000), makeFile(QStringLiteral("second.mp4"), 1000)});
    // No event loop runs between the two calls, so the stop falls into the account check. That is
    // why this row alone expects no folder request below.
    if (when == QLatin1String("check"))
        up->stopUpload();
    QElapsedTimer t;
    t.start();
    if (when == QLatin1String("upload")) {
        // Stops only once the emulator has logged the request. The timer restarts right before the
        // stop, so it measures how long the stop takes and not the steps before it.
        QTRY_VERIFY_WITH_TIMEOUT(m_emu->requests(QStringLiteral("/upload_session/append")) == 1, 10000);
        t.restart();
        up->stopUpload();
    } else if (when == QLatin1String("sent")) {
        // The stop comes when the process has already reported the file as sent.
        QTRY_VERIFY_WITH_TIMEOUT(m_emu->requests(QStringLiteral("/upload_session/start")) == 1, 10000);
        up->stopUpload();
        // Calls the engine's handler directly, which fixes the order: first the stop, then the
        // report of a finished file. The stop must win, and the run must not go on to the second
        // file.
        static_cast<IfUploadImpl *>(up)->engine()->onProcessComplete(PROCESS_FINISHED, 0);
    }
    QVERIFY(waitCompleted(done, 10000));
    if (when == QLatin1String("upload"))
        QVERIFY(t.elapsed() < 15000); // well before the 30 s time-out
    // Leaves time for a second completion signal, which the next line would then count.
    QTest::qWait(50);
    QCOMPARE(done.size(), 1);
    QCOMPARE(done[0][0].value<UPLOAD_COMPLETE_CODE>(), UPLOAD_CANCELED);
    QVERIFY(m_emu->uploads().isEmpty());
    for (const auto &args : starts) // the second file never started
        QVERIFY(args[1].toString() != QLatin1String("second.mp4"));
    // In the rows other than "check" the folder is requested once, even when the stop comes while
    // it is being looked for.
    QCOMPARE(m_emu->requests(QStringLiteral("/2/files/create_folder_v2")), when == QLatin1String("check") ? 0 : 1);
    // State 7 is the idle state; stopWhileIdleIsNothing expects the same number from an engine
    // that has run nothing.
    QCOMPARE(static_cast<IfUploadImpl *>(up)->engine()->state(), 7);
}

void TestUpload::failedFileEndsRun()
{
    seed({QStringLiteral("youtube"), QStringLiteral("dropboxOAuth"), QStringLiteral("googledrive")});
    // Only one request is refused. If a 400 were retried, the second try would succeed and the run
    // would complete, so this also shows that such an answer is final. Drive is served first, so
    // the other two services should not be reached at all.
    m_emu->failNext(QStringLiteral("/upload/drive/v3/files"), 400);
    UploadIntf *up = instance();
    QSignalSpy done(up, &UploadIntf::uploadCompleted);
    up->uploadFiles(kMaskAll, {makeFile(QStringLiteral("a.mp4"), 1000), makeFile(QStringLiteral("b.mp4"), 1000)});
    QVERIFY(waitCompleted(done));
    QCOMPARE(done.size(), 1);
    QCOMPARE(done[0][0].value<UPLOAD_COMPLETE_CODE>(), UPLOAD_FAILED);
    // Later files and services are not tried.
    QTest::qWait(100);
    QVERIFY(m_emu->uploads().isEmpty());
    QCOMPARE(m_emu->requests(QStringLiteral("/2/users/get_current_account")), 0);
    QCOMPARE(m_emu->requests(QStringLiteral("/youtube/v3/channels")), 0);
}

// An error 500 and a connection dropped after 50000 bytes both hit the same upload. The
// configuration allows 3 retries by default, which leaves room for these two faults.
void TestUpload::transientFailureRetried()
{
    seed({QStringLiteral("googledrive")});
    m_emu->failNext(QStringLiteral("/upload/session/"), 500);
    m_emu->dropNext(QStringLiteral("/upload/session/"), 50000);
    // 600000 bytes are above the threshold, so the file goes through an upload session, where the
    // faults are set.
    const QString file = makeFile(QStringLiteral("a.mp4"), 600000);
    UploadIntf *up = instance();
    QSignalSpy done(up, &UploadIntf::uploadCompleted);
    up->uploadFiles(0x40, {file});
    QVERIFY(waitCompleted(done));
    QCOMPARE(done[0][0].value<UPLOAD_COMPLETE_CODE>(), UPLOAD_COMPLETED);
    QCOMPARE(m_emu->uploads().size(), 1);
    // One upload with identical bytes shows that picking up after the faults neither lost nor
    // repeated a part.
    QVERIFY(m_emu->uploads()[0].data == bytesOf(file));
}

// Every row ends in a failed run. What differs is the cause and the words shown to the user.
void TestUpload::runFailureMessages_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("path");
    // Either "stall", "revoke" or "redirect", or a status with an optional reason after a colon.
    // "403:quotaExceeded" is taken apart into status 403 and reason quotaExceeded, while "503" has
    // an empty reason.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("drive time-out") << 0x40 << "/drive/v3/about" << "stall" << "Connection time out";
    QTest::newRow("youtube network") << 0x01 << "/youtube/v3/channels" << "503" << "Network error!";
    QTest::newRow("drive revoked") << 0x40 << "" << "revoke" << "User profile is inconsistent, please login Google Drive again!";
    QTest::newRow("youtube revoked") << 0x01 << "" << "revoke" << "User profile is inconsistent, please login YouTube again!";
    QTest::newRow("dropbox revoked") << 0x04 << "" << "revoke" << "User profile is inconsistent, please login Dropbox again!";
    // An empty message means that no box may appear. The failure is then expected through
    // verifyCompleted instead.
    QTest::newRow("dropbox time-out") << 0x04 << "/2/users/get_current_account" << "stall" << "";
    // Quota and rate limits name the service and the reason, and ask nobody to log in again.
    const QString quota = QStringLiteral("%1 refused the upload: the account's quota is used up. Free some space or try again later.");
    const QString rate = QStringLiteral("%1 refused the upload: too many requests in a short time, even after waiting. Try again later.");
    QTest::newRow("youtube upload quota") << 0x01 << "/upload/youtube/v3/videos" << "403:quotaExceeded" << quota.arg("YouTube");
    QTest::newRow("youtube check quota") << 0x01 << "/youtube/v3/channels" << "403:quotaExceeded" << quota.arg("YouTube");
    QTest::newRow("drive rate limit") << 0x40 << "/upload/session/" << "403:userRateLimitExceeded" << rate.arg("Google Drive");
    QTest::newRow("dropbox rate limit") << 0x04 << "/2/files/upload" << "429:too_many_requests" << rate.arg("Dropbox");
    QTest::newRow("dropbox full") << 0x04 << "/2/files/upload" << "409:path/insufficient_space" << quota.arg("Dropbox");
    // An authorised request sent on to another site is not followed: the token stays home.
    const QString elsewhere = QStringLiteral("%1 sent the request on to another site. It was not followed, so that the "
                                             "account's authorisation stays with %1.");
    QTest::newRow("drive check sent elsewhere") << 0x40 << "/drive/v3/about" << "redirect" << elsewhere.arg("Google Drive");
    QTest::newRow("youtube upload sent elsewhere") << 0x01 << "/upload/youtube/v3/videos" << "redirect"
                                                   << elsewhere.arg("YouTube");
    QTest::newRow("dropbox upload sent elsewhere") << 0x04 << "/2/files/upload" << "redirect" << elsewhere.arg("Dropbox");
}

void TestUpload::runFailureMessages()
{
    QFETCH(int, mask);
    QFETCH(QString, path);
    QFETCH(QString, fault);
    QFETCH(QString, message);
    // Replaces the configuration from init(), with a time-out of 1 s in place of 30 s so that the
    // stalled rows end soon. It has to be written before instance() starts the library.
    qputenv("ZELTSOCIAL_CONFIG", m_emu->writeConfig(m_dir->path(), 1000, 64 * 1024).toLocal8Bit());
    seed({QStringLiteral("youtube"), QStringLiteral("dropboxOAuth"), QStringLiteral("googledrive")});
    // A real listener on a free port stands for the other site. If a redirect were followed, a
    // connection would be waiting here at the end of the test.
    QTcpServer otherSite;
    if (fault == QLatin1String("redirect")) {
        QVERIFY(otherSite.listen(QHostAddress::LocalHost, 0));
        // Ten times is more than the 3 retries allowed, so no retry gets past the fault. The
        // refused statuses below use the same count.
        m_emu->redirectNext(path, QStringLiteral("http://127.0.0.1:%1/elsewhere").arg(otherSite.serverPort()), 10);
    } else if (fault == QLatin1String("stall"))
        m_emu->stallNext(path);
    else if (fault == QLatin1String("revoke"))
        m_emu->revokeAll();
    else
        m_emu->failNext(path, fault.section(QLatin1Char(':'), 0, 0).toInt(), 10, fault.section(QLatin1Char(':'), 1));
    // Must exist before the run starts, as it answers the message boxes and records their text,
    // title and buttons.
    MessageBoxAnswerer answerer;
    UploadIntf *up = instance();
    QSignalSpy done(up, &UploadIntf::uploadCompleted);
    QSignalSpy verified(up, &UploadIntf::verifyCompleted);
    up->uploadFiles(mask, {makeFile(QStringLiteral("a.mp4"), 100)});
    QVERIFY(waitCompleted(done));
    QCOMPARE(done[0][0].value<UPLOAD_COMPLETE_CODE>(), UPLOAD_FAILED);
    if (message.isEmpty()) {
        QVERIFY(answerer.texts.isEmpty());
        QCOMPARE(verified.size(), 1); // Dropbox reports other failures this way
        // The code doesn't fit a positive int: 0xC0000002 becomes -1073741822, so the expected
        // value is converted in the same way.
        QCOMPARE(verified[0][2].toInt(), int(0xC0000002u));
    } else {
        // Comparing the whole list also shows that the box appeared just once.
        QCOMPARE(answerer.texts, QStringList{message});
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Zidadarero")});
        QCOMPARE(answerer.buttons.value(0), QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    QVERIFY(m_emu->uploads().isEmpty());
    QVERIFY(!otherSite.hasPendingConnections());
}

void TestUpload::folderCreatedOnEmptyDropbox()
{
    seed({QStringLiteral("dropboxOAuth")});
    UploadIntf *up = instance();
    QSignalSpy done(up, &UploadIntf::uploadCompleted);
    up->uploadFiles(0x04, {makeFile(QStringLiteral("shot.png"), 500)});
    QVERIFY(waitCompleted(done));
    QCOMPARE(done[0][0].value<UPLOAD_COMPLETE_CODE>(), UPLOAD_COMPLETED);
    // "/" is listed, "public" is missing, the whole folder is made in one job.
    QCOMPARE(m_emu->requests(QStringLiteral("/2/files/list_folder")), 1);
    QCOMPARE(m_emu->requests(QStringLiteral("/2/files/create_folder_v2")), 1);
    QCOMPARE(m_emu->dropboxFolders(), QStringList({QStringLiteral("/public"), QStringLiteral("/public/RodedoVovuze")}));
    QCOMPARE(m_emu->uploads().value(0).name, QStringLiteral("/public/RodedoVovuze/shot.png"));

    // The next run finds it level by level and creates nothing.
    up->uploadFiles(0x04, {makeFile(QStringLiteral("two.png"), 500)});
    // The spy still holds the signal of the first run, so waitCompleted() would return at once.
    // Waiting directly catches the second run.
    QVERIFY(done.wait(20000));
    QCOMPARE(done[1][0].value<UPLOAD_COMPLETE_CODE>(), UPLOAD_COMPLETED);
    // One listing from the first run and three from the second make four. The number of created
    // folders stays at one.
    QCOMPARE(m_emu->requests(QStringLiteral("/2/files/list_folder")), 1 + 3);
    QCOMPARE(m_emu->requests(QStringLiteral("/2/files/create_folder_v2")), 1);
}

// The folder exists in lower case while the default name has capitals. It must be reused: no
// second folder appears, and the file's parent is the id of the existing one.
void TestUpload::driveFolderMatchIgnoresCase()
{
    seed({QStringLiteral("googledrive")});
    const QString id = m_emu->addDriveFolder(QStringLiteral("rodedovovuze"));
    UploadIntf *up = instance();
    QSignalSpy done(up, &UploadIntf::uploadCompleted);
    up->uploadFiles(0x40, {makeFile(QStringLiteral("a.mov"), 500)});
    QVERIFY(waitCompleted(done));
    QCOMPARE(done[0][0].value<UPLOAD_COMPLETE_CODE>(), UPLOAD_COMPLETED);
    QCOMPARE(m_emu->driveFolders(), QStringList{QStringLiteral("rodedovovuze")});
    QCOMPARE(m_emu->uploads().value(0).parent, id);
}

void TestUpload::folderFromRootEndsAtOnce()
{
    seed({QStringLiteral("dropboxOAuth")});
    // The temporary QSettings object writes its file when it is destroyed at the end of this
    // statement, so the path is on disk before instance() reads it.
    QSettings(m_dir->filePath(QStringLiteral("upload.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("DropboxPath"), QStringLiteral("/public/x"));
    UploadIntf *up = instance();
    QSignalSpy done(up, &UploadIntf::uploadCompleted);
    up->uploadFiles(0x04, {makeFile(QStringLiteral("a.mp4"), 500)});
    QVERIFY(waitCompleted(done));
    QCOMPARE(done[0][0].value<UPLOAD_COMPLETE_CODE>(), UPLOAD_COMPLETED);
    // With the leading slash the search ends after a single listing. The folder is not created,
    // and the upload still completes.
    QCOMPARE(m_emu->requests(QStringLiteral("/2/files/list_folder")), 1);
    QCOMPARE(m_emu->requests(QStringLiteral("/2/files/create_folder_v2")), 0);
}

void TestUpload::failedListingEndsRun()
{
    seed({QStringLiteral("dropboxOAuth")});
    // Refused only once: a retried listing would succeed. The run has to take the 400 as final and
    // must not upload into a folder it couldn't look up.
    m_emu->failNext(QStringLiteral("/2/files/list_folder"), 400);
    UploadIntf *up = instance();
    QSignalSpy done(up, &UploadIntf::uploadCompleted);
    up->uploadFiles(0x04, {makeFile(QStringLiteral("a.mp4"), 500)});
    QVERIFY(waitCompleted(done));
    QCOMPARE(done[0][0].value<UPLOAD_COMPLETE_CODE>(), UPLOAD_FAILED);
    QVERIFY(m_emu->uploads().isEmpty());
}

// Follows upload.ini from its creation through the first changes: who may read it, when it is
// written, and which keys it ends up with.
void TestUpload::uploadIniKeys()
{
    // Starting the library is enough to create upload.ini and upload.dat; no account or setting is
    // needed.
    UploadIntf *up = instance();
    const QString ini = m_dir->filePath(QStringLiteral("upload.ini"));
    const QString dat = m_dir->filePath(QStringLiteral("upload.dat"));
    const auto privateOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    for (const QString &p : {ini, dat}) {
        QVERIFY(QFile::exists(p));
        // Qt reports the rights of the current user beside those of the owner. These two bits are
        // masked out, so that what remains must be exactly read and write for the owner.
        QCOMPARE(QFile::permissions(p) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), privateOnly);
    }
    for (Site s : {UploadIntf::YOUTUBE, UploadIntf::DROPBOX, UploadIntf::GOOGLEDRIVE}) {
        // Filled beforehand, so that the empty strings below show that getAccount() clears them
        // and doesn't just leave them alone.
        QString account = QStringLiteral("x"), data = QStringLiteral("x"), folder = QStringLiteral("x"), spare = QStringLiteral("x");
        QCOMPARE(up->getAccount(s, account, data, folder, spare), 0);
        QVERIFY(account.isEmpty() && data.isEmpty() && folder.isEmpty() && spare.isEmpty());
    }
    // The file exists but stays empty until the first successful change. The refused one further
    // down must not write it either.
    QCOMPARE(QFileInfo(ini).size(), 0);
    // An unsupported service changes nothing.
    QCOMPARE(up->setPath(Site(1), QStringLiteral("f"), QString(), QString()), int(0xE0010000u));
    QCOMPARE(QFileInfo(ini).size(), 0);

    {
        // The inner block ends the life of this object, which writes the extra key to disk before
        // the library saves its own.
        QSettings hand(ini, QSettings::IniFormat);
        hand.setValue(QStringLiteral("AddedByHand"), QStringLiteral("1"));
    }
    // YouTube has no folder, so the value is dropped, yet the call succeeds and saves the file.
    // The save writes the five known keys and nothing else: the key added by hand is gone.
    QCOMPARE(up->setPath(UploadIntf::YOUTUBE, QStringLiteral("ignored"), QString(), QString()), 0);
    QSettings after(ini, QSettings::IniFormat);
    QStringList keys = after.allKeys();
    keys.sort();
    QCOMPARE(keys, QStringList({QStringLiteral("DropboxAccount"), QStringLiteral("DropboxPath"), QStringLiteral("GoogledriveAccount"),
                                QStringLiteral("GoogledrivePath"), QStringLiteral("YoutubeAccount")}));
    QCOMPARE(QFile::permissions(ini) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), privateOnly);

    QCOMPARE(up->setAccountName(UploadIntf::GOOGLEDRIVE, QStringLiteral("me"), QString(), QString()), 0);
    QCOMPARE(up->setPath(UploadIntf::GOOGLEDRIVE, QStringLiteral("Clips"), QString(), QString()), 0);
    // Opened anew from the path, so the check goes through the saved settings and not through the
    // library's own copy.
    QSettings reread(ini, QSettings::IniFormat);
    QCOMPARE(reread.value(QStringLiteral("GoogledriveAccount")).toString(), QStringLiteral("me"));
    QCOMPARE(reread.value(QStringLiteral("GoogledrivePath")).toString(), QStringLiteral("Clips"));
}

void TestUpload::uploadIniNeverOpen_data()
{
    QTest::addColumn<bool>("present");
    // The two starting points are no file at all, and a file with rights that are too wide. In the
    // second case the save must not take the old rights over.
    QTest::newRow("missing") << false;
    QTest::newRow("readable by others") << true;
}

// upload.ini is owner-only whenever it lies under its name: its mode is never put right after
// it appeared (which would leave it readable by others for that moment).
void TestUpload::uploadIniNeverOpen()
{
    QFETCH(bool, present);
    UploadIntf *up = instance();
    const QString ini = m_dir->filePath(QStringLiteral("upload.ini"));
    if (present)
        QVERIFY(QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    else
        QVERIFY(QFile::remove(ini));
    // With this mask an ordinary new file would get 0666 & ~022 = 0644, readable by others. A
    // stricter mask in the surrounding session could otherwise hide a file created too openly.
    const mode_t savedMask = ::umask(022);
    // Non-blocking, so the read loop further down ends when no more events are queued, where it
    // would otherwise wait for the next one.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    // Watches the folder and not the file, because the file may be missing or be replaced by
    // another one moved to its name. The watch begins after the preparation above, so the events
    // of that are not counted.
    QVERIFY(::inotify_add_watch(watch, QFile::encodeName(m_dir->path()).constData(), IN_CREATE | IN_MOVED_TO | IN_ATTRIB) >= 0);
    // The result is only kept here and compared after the mask is restored: a failing QCOMPARE
    // leaves the function, and the changed mask would stay in force for later tests.
    const int result = up->setAccountName(UploadIntf::GOOGLEDRIVE, QStringLiteral("me"), QString(), QString());
    ::umask(savedMask);
    QCOMPARE(result, 0);

    bool appeared = false;
    bool changedAfter = false;
    // Events are read in place from this buffer, so it needs their alignment.
    alignas(inotify_event) char buffer[16384];
    ssize_t n;
    while ((n = ::read(watch, buffer, sizeof buffer)) > 0) {
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            // Events differ in length: a fixed header is followed by len bytes of name. Moving on
            // before the checks lets the continue below skip an event without looking at it again.
            at += ssize_t(sizeof(inotify_event) + event->len);
            // An event without a name concerns the folder itself. Other files of the folder, a
            // temporary one for instance, may change their rights freely.
            if (event->len == 0 || qstrcmp(event->name, "upload.ini") != 0)
                continue;
            // The order of events decides. A change of rights counts only once the file has
            // appeared under its name; one that came before is no concern here.
            if (event->mask & (IN_CREATE | IN_MOVED_TO))
                appeared = true;
            else if ((event->mask & IN_ATTRIB) && appeared)
                changedAfter = true;
        }
    }
    ::close(watch);
    // Without this check the test would also pass if the file had been rewritten in place or not
    // at all.
    QVERIFY(appeared);
    QVERIFY(!changedAfter);
    QCOMPARE(QFile::permissions(ini) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("GoogledriveAccount")).toString(), QStringLiteral("me"));
}

void TestUpload::accountReportSetsDefaultFolder()
{
    UploadIntf *up = instance();
    IfUploadManager *engine = static_cast<IfUploadImpl *>(up)->engine();
    QCOMPARE(up->setPath(UploadIntf::DROPBOX, QStringLiteral("mine"), QString(), QString()), 0);
    // The report of an account replaces the folder "mine" set just before with the default one, in
    // addition to storing the name.
    engine->snHttpTokenAccountChanged(UploadIntf::DROPBOX, QStringLiteral("x"));
    QString account, data, folder, spare;
    QCOMPARE(up->getAccount(UploadIntf::DROPBOX, account, data, folder, spare), 0);
    QCOMPARE(account, QStringLiteral("x"));
    QCOMPARE(folder, QStringLiteral("public/RodedoVovuze"));
    engine->snHttpTokenAccountChanged(UploadIntf::GOOGLEDRIVE, QStringLiteral("g"));
    QCOMPARE(up->getAccount(UploadIntf::GOOGLEDRIVE, account, data, folder, spare), 0);
    QCOMPARE(folder, QStringLiteral("RodedoVovuze"));
    engine->snHttpTokenAccountChanged(UploadIntf::YOUTUBE, QStringLiteral("y"));
    QCOMPARE(up->getAccount(UploadIntf::YOUTUBE, account, data, folder, spare), 0);
    QCOMPARE(account, QStringLiteral("y"));
    // YouTube has no folder, so the report sets only its name.
    QVERIFY(folder.isEmpty());

    // Unlinking clears name (and folder) without saving.
    up->unlink(UploadIntf::DROPBOX);
    QCOMPARE(up->getAccount(UploadIntf::DROPBOX, account, data, folder, spare), 0);
    QVERIFY(account.isEmpty() && folder.isEmpty());
    QCOMPARE(QSettings(engine->iniPath(), QSettings::IniFormat).value(QStringLiteral("DropboxAccount")).toString(), QStringLiteral("x"));
}

void TestUpload::unsupportedServices()
{
    UploadIntf *up = instance();
    QString account, data, folder = QStringLiteral("f"), spare = QStringLiteral("s");
    // Even when the call is refused, the strings passed in are cleared, so a caller can't go on
    // with old values.
    QCOMPARE(up->getAccount(Site(1), account, data, folder, spare), int(0xE0010000u));
    QVERIFY(folder.isEmpty() && spare.isEmpty());
    QCOMPARE(up->setAccountName(Site(3), QStringLiteral("n"), QString(), QString()), int(0xE0010000u));
    // The codes differ: site 1 with an empty name gives -1000, while site 4 with a name gives the
    // code for an unsupported service.
    QCOMPARE(up->validate(Site(1), QString(), QStringLiteral("p"), QString()), -1000);
    QCOMPARE(up->validate(Site(4), QStringLiteral("u"), QStringLiteral("p"), QString()), int(0xE0010000u));
}

void TestUpload::instanceCounting()
{
    // Takes the references directly and not through instance(). m_intf stays null, and every
    // getInstance() here needs its own releaseInstance().
    UploadIntf *a = UploadIntf::getInstance();
    UploadIntf *b = UploadIntf::getInstance();
    QCOMPARE(a, b);
    QCOMPARE(IfUploadImpl::instanceCount(), 2);
    QCOMPARE(a->setAccountName(UploadIntf::YOUTUBE, QStringLiteral("Channel One"), QString(), QString()), 0);
    b->releaseInstance();
    QCOMPARE(IfUploadImpl::instanceCount(), 1);
    QString account, data, folder, spare;
    QCOMPARE(a->getAccount(UploadIntf::YOUTUBE, account, data, folder, spare), 0);
    QCOMPARE(account, QStringLiteral("Channel One"));
    // A QPointer turns null when its object is deleted, so it can tell the moment at which the
    // engine goes.
    QPointer<IfUploadManager> engine = static_cast<IfUploadImpl *>(a)->engine();
    a->releaseInstance();
    QCOMPARE(IfUploadImpl::instanceCount(), 0);
    QTRY_VERIFY(engine.isNull()); // deleted once control is back in the event loop

    // A fresh instance reads the stored accounts again.
    UploadIntf *c = UploadIntf::getInstance();
    QCOMPARE(IfUploadImpl::instanceCount(), 1);
    // Emptied first, so that the name compared below must come from the new instance.
    account.clear();
    QCOMPARE(c->getAccount(UploadIntf::YOUTUBE, account, data, folder, spare), 0);
    QCOMPARE(account, QStringLiteral("Channel One"));
    c->releaseInstance();
}

void TestUpload::linkDriveSurvivesReopen()
{
    // Has to be there before link(): it registers itself for http and https addresses, which would
    // otherwise go to the desktop's browser.
    TestBrowser browser(*m_emu);
    UploadIntf *up = instance();
    QSignalSpy verified(up, &UploadIntf::verifyCompleted);
    up->link(UploadIntf::GOOGLEDRIVE);
    QVERIFY(verified.wait(10000));
    QCOMPARE(verified[0][0].value<Site>(), UploadIntf::GOOGLEDRIVE);
    QVERIFY(verified[0][1].toBool());
    QCOMPARE(browser.opened.size(), 1);
    QString account, data, folder, spare;
    // Keeps asking, because the account name may be stored a little later than the signal reports
    // success.
    QTRY_VERIFY(up->getAccount(UploadIntf::GOOGLEDRIVE, account, data, folder, spare) == 0 && !account.isEmpty());
    QCOMPARE(account, m_emu->driveAccount);
    QCOMPARE(folder, QStringLiteral("RodedoVovuze"));

    // The tokens are sealed in upload.dat: nothing readable, and nothing without the key.
    const QString dat = m_dir->filePath(QStringLiteral("upload.dat"));
    const QByteArray bytes = bytesOf(dat);
    QVERIFY(!bytes.isEmpty());
    QVERIFY(!bytes.contains("rt-"));
    QVERIFY(!bytes.contains("at-"));
    // A store opened with the wrong key must look empty. It is reference counted, so it is given
    // up with decRef() and not deleted.
    auto *stranger = new RC4SimpleSNAccountFileStore(dat, "SOMEONE ELSE");
    QVERIFY(stranger->accountKeys(QStringLiteral("googledrive")).isEmpty());
    stranger->decRef();

    // Reopened: the run goes through without asking the browser again.
    m_intf->releaseInstance();
    // With the pointer cleared, instance() starts a new library, which has only the files in the
    // folder to go by.
    m_intf = nullptr;
    up = instance();
    QSignalSpy done(up, &UploadIntf::uploadCompleted);
    up->uploadFiles(0x40, {makeFile(QStringLiteral("a.mp4"), 1000)});
    QVERIFY(waitCompleted(done));
    QCOMPARE(done[0][0].value<UPLOAD_COMPLETE_CODE>(), UPLOAD_COMPLETED);
    QCOMPARE(browser.opened.size(), 1);
}

void TestUpload::linkDropbox_data()
{
    QTest::addColumn<bool>("grant");
    QTest::newRow("granted") << true;
    QTest::newRow("declined") << false;
}

void TestUpload::linkDropbox()
{
    QFETCH(bool, grant);
    TestBrowser browser(*m_emu);
    // Answers the permission question, with Ok or Cancel depending on the row.
    MessageBoxAnswerer answerer(grant ? QMessageBox::Ok : QMessageBox::Cancel);
    UploadIntf *up = instance();
    QSignalSpy verified(up, &UploadIntf::verifyCompleted);
    up->link(UploadIntf::DROPBOX);
    // There is no waiting between link() and this line: the question is asked and answered within
    // the call. A refusal is reported within it too, as the check of its signal below shows.
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("Zidadarero does not have permission to upload files to your account. "
                                                        "Do you want to grant permission to Zidadarero?")});
    QCOMPARE(answerer.buttons.value(0), QMessageBox::Ok | QMessageBox::Cancel);
    // Cancel is the default button, so simply pressing Enter grants nothing.
    QCOMPARE(answerer.defaults.value(0), QMessageBox::Cancel);
    if (!grant) {
        QCOMPARE(verified.size(), 1);
        QVERIFY(!verified[0][1].toBool());
        QCOMPARE(verified[0][2].toInt(), int(0xC0000002u));
        QVERIFY(browser.opened.isEmpty());
        return;
    }
    // The token dialog opened the browser; the settings page then checks the account.
    QCOMPARE(browser.opened.size(), 1);
    // A result of zero or more means that the check was started. Its outcome comes later through
    // verifyCompleted.
    QVERIFY(up->validate(UploadIntf::DROPBOX, QString(), QString(), QString()) >= 0);
    QVERIFY(verified.wait(10000));
    QVERIFY(verified[0][1].toBool());
    QString account, data, folder, spare;
    QCOMPARE(up->getAccount(UploadIntf::DROPBOX, account, data, folder, spare), 0);
    QCOMPARE(account, m_emu->dropboxAccount);
    QCOMPARE(folder, QStringLiteral("public/RodedoVovuze"));
}

void TestUpload::credentialsChecked_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("boxKey");
    // The last three columns say which value passes the form check. Each is judged by itself: a
    // malformed one is dropped while the other two are kept.
    QTest::addColumn<bool>("numberKept");
    QTest::addColumn<bool>("secretKept");
    QTest::addColumn<bool>("boxKept");
    QTest::newRow("all well formed") << kClientNumber << kClientSecret << kBoxKey << true << true << true;
    // The part before the dash has 11 digits here, one fewer than in the row below, which fails
    // only because of its capitals.
    QTest::newRow("number too short") << "12345678901-abcdefghijklmnopqrstuvwxyz012345" << kClientSecret << kBoxKey << false << true << true;
    QTest::newRow("number upper case") << "123456789012-ABCDEFGHIJKLMNOPQRSTUVWXYZ012345" << kClientSecret << kBoxKey << false << true << true;
    QTest::newRow("secret with symbol") << kClientNumber << "AbCdEfGhIjKlMnOpQrStUv1-" << kBoxKey << true << false << true;
    QTest::newRow("secret of today") << kClientNumber << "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" << kBoxKey << true << true << true;
    // One character shorter than the accepted secret above, so the length is checked and not just
    // the beginning.
    QTest::newRow("secret of today too short") << kClientNumber << "GOCSPX-Ab1_cD2-eF3gH4iJ5kL6mN7oP8q" << kBoxKey << true << false << true;
    QTest::newRow("box key upper") << kClientNumber << kClientSecret << "ABCDEFGHIJKLMNO" << true << true << false;
}

void TestUpload::credentialsChecked()
{
    QFETCH(QString, number);
    QFETCH(QString, secret);
    QFETCH(QString, boxKey);
    QFETCH(bool, numberKept);
    QFETCH(bool, secretKept);
    QFETCH(bool, boxKept);
    // From the file when the environment is silent.
    const QString path = m_dir->filePath(QStringLiteral("credentials.ini"));
    {
        // The block makes the settings object write its file before load() reads the folder.
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue(QStringLiteral("google/clientNumber"), number);
        ini.setValue(QStringLiteral("google/clientSecret"), secret);
        ini.setValue(QStringLiteral("dropbox/appKey"), boxKey);
    }
    // The variables of the test run are set aside because a value found there would be used ahead
    // of the file. They are put back before the first comparison, since a failing one leaves the
    // function and later tests need them.
    const QByteArray saved[] = {qgetenv("ZD_GOOGLE_CLIENT_NUMBER"), qgetenv("ZD_GOOGLE_CLIENT_SECRET"),
                                qgetenv("ZD_DROPBOX_APP_KEY"), qgetenv("ZD_CREDENTIALS_FILE")};
    qunsetenv("ZD_GOOGLE_CLIENT_NUMBER");
    qunsetenv("ZD_GOOGLE_CLIENT_SECRET");
    qunsetenv("ZD_DROPBOX_APP_KEY");
    qunsetenv("ZD_CREDENTIALS_FILE");
    const UploadCredentials c = UploadCredentials::load(m_dir->path());
    qputenv("ZD_GOOGLE_CLIENT_NUMBER", saved[0]);
    qputenv("ZD_GOOGLE_CLIENT_SECRET", saved[1]);
    qputenv("ZD_DROPBOX_APP_KEY", saved[2]);
    qputenv("ZD_CREDENTIALS_FILE", saved[3]);
    QCOMPARE(c.clientNumber == number, numberKept);
    // A refused number must come back empty, not shortened or altered in some other way.
    QCOMPARE(c.clientNumber.isEmpty(), !numberKept);
    QCOMPARE(c.clientSecret == secret, secretKept);
    QCOMPARE(c.dropboxKey == boxKey, boxKept);
    if (numberKept)
        QCOMPARE(c.clientId(), number + QStringLiteral(".apps.googleusercontent.com"));
}

void TestUpload::tokenDialogForm()
{
    // The dialog deletes itself after run(), so it is held by a QPointer that notices this, and it
    // is not deleted here.
    QPointer<DropboxTokenRequestDialog> dialog = new DropboxTokenRequestDialog(nullptr);
    QCOMPARE(dialog->objectName(), QStringLiteral("DropboxTokenRequestDialog"));
    QCOMPARE(dialog->size(), QSize(356, 83));
    QVERIFY(dialog->windowTitle().isEmpty());
    auto *label = dialog->findChild<QLabel *>(QStringLiteral("lblStatus"));
    QVERIFY(label);
    QCOMPARE(label->font().family(), QStringLiteral("Microsoft Sans Serif"));
    QCOMPARE(label->font().pointSize(), 12);
    QVERIFY(label->text().isEmpty());
    // Without a service the request cannot start: the dialog closes with the failure and
    // deletes itself.
    QTimer::singleShot(5000, dialog.data(), &QDialog::reject);
    // With no service to ask, run() gives a negative result. The timer set just before closes the
    // dialog after 5 s if it should stay open, so the test can't hang.
    QVERIFY(dialog->run(SocialNetworkAccount()) < 0);
    // The text can still be read here because the dialog is deleted only once the event loop runs
    // again, which the next line waits for.
    QCOMPARE(dialog->status(), QStringLiteral("Request token Failed!"));
    QTRY_VERIFY(dialog.isNull());
}

void TestUpload::tokenDialogEscaped()
{
    TestBrowser browser(*m_emu);
    instance(); // starts the library
    SocialNetwork *box = SocialNetworkManager::getSocialNetworkManager()->getSocialNetwork(QStringLiteral("dropboxOAuth"));
    // Held by a QPointer since the dialog deletes itself, here only after the report of its job
    // has been handled.
    QPointer<DropboxTokenRequestDialog> dialog = new DropboxTokenRequestDialog(box);
    // Escape comes before the job's report is handled: queued before the dialog even starts it.
    QTimer::singleShot(0, dialog.data(), [&dialog] { QTest::keyClick(dialog.data(), Qt::Key_Escape); });
    QCOMPARE(dialog->run(SocialNetworkAccount(QString(), QStringLiteral("dropbox-account"), QString())), int(QDialog::Rejected));
    // Deleted once the job's report was handled, and that report opened no browser.
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(browser.opened.isEmpty());
    // The abandoned request left nothing waiting for the browser: an account check reports
    // (nothing linked) well before the authorisation's 10 s limit.
    MessageBoxAnswerer answerer;
    QSignalSpy done(m_intf, &UploadIntf::uploadCompleted);
    // Zero or more means the check has begun. If the dialog's request were still waiting for the
    // browser, the answer would not come within the 5 s allowed below.
    QVERIFY(m_intf->validate(UploadIntf::DROPBOX, QString(), QString(), QString()) >= 0);
    QVERIFY(done.wait(5000));
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("User profile is inconsistent, please login Dropbox again!")});
}

void TestUpload::noCredentialsSaysWhatToSet_data()
{
    QTest::addColumn<int>("site");
    QTest::addColumn<QString>("setting");
    QTest::newRow("google drive") << int(UploadIntf::GOOGLEDRIVE) << "ZD_GOOGLE_CLIENT_NUMBER and ZD_GOOGLE_CLIENT_SECRET";
    QTest::newRow("youtube") << int(UploadIntf::YOUTUBE) << "ZD_GOOGLE_CLIENT_NUMBER and ZD_GOOGLE_CLIENT_SECRET";
    QTest::newRow("dropbox") << int(UploadIntf::DROPBOX) << "ZD_DROPBOX_APP_KEY and ZD_DROPBOX_APP_SECRET";
}

void TestUpload::noCredentialsSaysWhatToSet()
{
    // The site number also gives the mask for the run further down: 6 becomes 1 << 6 = 0x40.
    QFETCH(int, site);
    QFETCH(QString, setting);
    // Both pairs are removed whichever service the row is about. The old values are kept in the
    // same order, so index i fits both lists.
    const char *vars[] = {"ZD_GOOGLE_CLIENT_NUMBER", "ZD_GOOGLE_CLIENT_SECRET", "ZD_DROPBOX_APP_KEY", "ZD_DROPBOX_APP_SECRET"};
    QList<QByteArray> saved;
    for (const char *v : vars) {
        saved.append(qgetenv(v));
        qunsetenv(v);
    }
    TestBrowser browser(*m_emu);
    MessageBoxAnswerer answerer;
    // Written before the library starts. Its product name is expected as the title of the message
    // box, in place of the usual one.
    QFile about(m_dir->filePath(QStringLiteral("about.ini")));
    QVERIFY(about.open(QIODevice::WriteOnly));
    about.write("[BRAND]\nPRODUCT_NAME=Branded Product\n");
    about.close();
    // The library is created while the variables are missing, and they are restored right after.
    // Both messages below still appear, so it keeps to what it found at its start.
    UploadIntf *up = instance();
    for (int i = 0; i < 4; ++i)
        qputenv(vars[i], saved[i]);
    QSignalSpy done(up, &UploadIntf::uploadCompleted);
    up->link(Site(site));
    // The box comes up within link() itself, so no waiting is needed.
    QCOMPARE(answerer.texts.size(), 1); // no permission question before it
    QVERIFY2(answerer.texts[0].contains(setting), qPrintable(answerer.texts[0]));
    // Said to whoever installs the program, under the product's name, not as a failed upload.
    QVERIFY2(answerer.texts[0].startsWith(QLatin1String("This installation of the program has no client credentials")),
             qPrintable(answerer.texts[0]));
    QCOMPARE(answerer.titles[0], QStringLiteral("Branded Product"));
    QVERIFY(answerer.texts[0].contains(QLatin1String("/nonexistent/credentials.ini")));
    QVERIFY(browser.opened.isEmpty());
    // A run says the same instead of ending without a word.
    up->uploadFiles(1 << site, {makeFile(QStringLiteral("a.mp4"), 100)});
    QVERIFY(waitCompleted(done));
    QCOMPARE(done[0][0].value<UPLOAD_COMPLETE_CODE>(), UPLOAD_FAILED);
    QCOMPARE(answerer.texts.size(), 2);
    // Linking and uploading must give the same explanation, word for word.
    QCOMPARE(answerer.texts[1], answerer.texts[0]);
}

void TestUpload::stopWhileIdleIsNothing()
{
    seed({QStringLiteral("dropboxOAuth")});
    UploadIntf *up = instance();
    QSignalSpy done(up, &UploadIntf::uploadCompleted);
    QSignalSpy verified(up, &UploadIntf::verifyCompleted);
    // Nothing is running, so this stop must leave no trace. If it were remembered, the account
    // check below would end like a canceled run and send uploadCompleted.
    up->stopUpload();
    QCOMPARE(static_cast<IfUploadImpl *>(up)->engine()->state(), 7);
    // The settings page checks the account later: no run ends, since none ran.
    QVERIFY(up->validate(UploadIntf::DROPBOX, QString(), QString(), QString()) >= 0);
    QVERIFY(verified.wait(10000));
    QVERIFY(verified[0][1].toBool());
    QVERIFY(done.isEmpty());
}

// Releases the last reference from a slot of the library's own signal, and checks that the engine
// outlives the signal and goes away afterwards.
void TestUpload::releaseInsideSignal()
{
    seed({QStringLiteral("googledrive")});
    UploadIntf *up = instance();
    m_intf = nullptr; // released below, from the slot
    QPointer<IfUploadManager> engine = static_cast<IfUploadImpl *>(up)->engine();
    bool aliveInSlot = false;
    connect(up, &UploadIntf::uploadCompleted, this, [&] {
        up->releaseInstance(); // a window closing on the result
        // The engine is still in the middle of sending the signal here, so it must not have been
        // deleted by the release.
        aliveInSlot = !engine.isNull();
    });
    // Connected after the slot above and so called after it: the signal is still delivered
    // although the last reference is already gone.
    QSignalSpy done(up, &UploadIntf::uploadCompleted);
    up->uploadFiles(0x40, {makeFile(QStringLiteral("a.mp4"), 100)});
    QVERIFY(waitCompleted(done));
    QVERIFY(aliveInSlot);
    // The count drops at once, while the engine itself lives until the event loop deletes it. The
    // next line waits for that.
    QCOMPARE(IfUploadImpl::instanceCount(), 0);
    QTRY_VERIFY(engine.isNull());
    // A new instance works at once.
    QSignalSpy again(instance(), &UploadIntf::uploadCompleted);
    // m_intf is set again by the instance() call above, so cleanup() releases this new instance.
    m_intf->uploadFiles(0x40, {makeFile(QStringLiteral("b.mp4"), 100)});
    QVERIFY(waitCompleted(again));
    QCOMPARE(again[0][0].value<UPLOAD_COMPLETE_CODE>(), UPLOAD_COMPLETED);
}

void TestUpload::unlinkRevokes()
{
    // The refresh tokens are kept, to ask the emulator later whether they were really revoked
    // there and not merely forgotten here.
    const auto refresh = seed({QStringLiteral("dropboxOAuth"), QStringLiteral("googledrive")});
    UploadIntf *up = instance();
    QCOMPARE(up->setPath(UploadIntf::DROPBOX, QStringLiteral("Clips"), QString(), QString()), 0);
    QCOMPARE(up->setPath(UploadIntf::GOOGLEDRIVE, QStringLiteral("Films"), QString(), QString()), 0);
    up->unlink(UploadIntf::DROPBOX);
    up->unlink(UploadIntf::GOOGLEDRIVE);
    // The folders go with the accounts.
    for (Site s : {UploadIntf::DROPBOX, UploadIntf::GOOGLEDRIVE}) {
        QString account, data, folder, spare;
        // The call still succeeds for an unlinked service; only the strings are empty.
        QCOMPARE(up->getAccount(s, account, data, folder, spare), 0);
        QVERIFY(account.isEmpty());
        QVERIFY2(folder.isEmpty(), qPrintable(folder));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!m_emu->tokenWorks(refresh.value(QStringLiteral("dropboxOAuth")))
                                 && !m_emu->tokenWorks(refresh.value(QStringLiteral("googledrive"))), 10000);
    // Exactly one request for each service: unlinking ends the grant without trying it twice.
    QCOMPARE(m_emu->requests(QStringLiteral("/2/auth/token/revoke")), 1);
    QCOMPARE(m_emu->requests(QStringLiteral("/google/revoke")), 1);
    // Forgotten here too: a run finds no account.
    MessageBoxAnswerer answerer;
    // With the account gone, the run must fail at the check. The answerer above takes care of any
    // message box.
    QSignalSpy done(up, &UploadIntf::uploadCompleted);
    up->uploadFiles(0x04, {makeFile(QStringLiteral("a.mp4"), 100)});
    QVERIFY(waitCompleted(done));
    QCOMPARE(done[0][0].value<UPLOAD_COMPLETE_CODE>(), UPLOAD_FAILED);
}

void TestUpload::largeFileByHand()
{
    // By hand: ZD_UPLOAD_LARGE_MB=200 ./tst_upload largeFileByHand
    const int mb = qEnvironmentVariableIntValue("ZD_UPLOAD_LARGE_MB");
    // A missing variable or one that isn't a number gives 0, so the test is skipped unless a size
    // is asked for.
    if (mb <= 0)
        QSKIP("set ZD_UPLOAD_LARGE_MB to upload a large file to every service");
    // Raises both threshold and chunk size to 8 MiB (8 << 20), so that a large file doesn't go out
    // in thousands of small requests.
    qputenv("ZELTSOCIAL_CONFIG", m_emu->writeConfig(m_dir->path(), 30000, 8 << 20, 8 << 20).toLocal8Bit());
    seed({QStringLiteral("youtube"), QStringLiteral("dropboxOAuth"), QStringLiteral("googledrive")});
    // Widened before the shift: 2048 << 20 is 2147483648, one more than an int holds.
    const QString file = makeFile(QStringLiteral("large.mp4"), qint64(mb) << 20);
    UploadIntf *up = instance();
    QSignalSpy done(up, &UploadIntf::uploadCompleted);
    QSignalSpy progress(up, &UploadIntf::updateUploadProgress);
    QElapsedTimer t;
    t.start();
    up->uploadFiles(kMaskAll, {file});
    // Ten minutes for all three services, in place of the usual 20 s.
    QVERIFY(waitCompleted(done, 600000));
    QCOMPARE(done[0][0].value<UPLOAD_COMPLETE_CODE>(), UPLOAD_COMPLETED);
    // Needs memory for several copies: the file is loaded here, and the emulator keeps the data of
    // each of the three uploads.
    const QByteArray original = bytesOf(file);
    const auto ups = m_emu->uploads();
    QCOMPARE(ups.size(), 3);
    for (const auto &u : ups)
        QVERIFY(u.data == original);
    qInfo("%d MiB to three services in %lld ms, %lld progress reports", mb, t.elapsed(), qint64(progress.size()));
}

void TestUpload::keyAskedOffThisThreadWhenNeeded()
{
    const QMap<QString, QString> refresh = seed({QStringLiteral("youtube")});
    // A stand-in for a keyring that prompts: it answers only once this thread, after the
    // operation returned, lets it; a caller that waited for it would keep it from answering.
    QSemaphore answer;
    // Written on the thread that asks for the key and read on this one, hence the atomic types.
    QAtomicInt calls;
    QAtomicPointer<QThread> askedOn;
    QAtomicInt answered;
    // Must be set before instance(). The function uses the local variables above by reference,
    // which is why cleanup() removes it first of all.
    IfUploadManager::setKeySource([&] {
        calls.ref();
        askedOn.storeRelease(QThread::currentThread());
        // Blocks until the test releases the semaphore, for at most 30 s. If that time runs out,
        // answered stays 0 and the test fails without leaving the thread stuck.
        answered.storeRelease(answer.tryAcquire(1, 30000) ? 1 : 0);
        return IfUploadManager::makeStoreKeyDefault();
    });

    UploadIntf *up = instance();
    // Gives a key request that shouldn't happen the time to show up before the count is checked.
    QTest::qWait(300);
    QCOMPARE(calls.loadAcquire(), 0); // nothing needed the accounts yet

    QString account, data, folder, spare;
    QCOMPARE(up->getAccount(UploadIntf::YOUTUBE, account, data, folder, spare), 0);
    QCOMPARE(account, QStringLiteral("Emulated Channel")); // the name needs no key
    QTest::qWait(100);
    QCOMPARE(calls.loadAcquire(), 0);

    up->openAccounts(); // a page shows the rows
    QTRY_COMPARE(calls.loadAcquire(), 1);
    // The function blocks its thread, so the request must come from another one. On this thread
    // the release below could not be reached.
    QVERIFY(askedOn.loadAcquire() != QThread::currentThread());
    answer.release();
    QTRY_COMPARE(answered.loadAcquire(), 1);

    // The cast gives null if the manager's store is of another type; the check keeps the calls
    // below from using it.
    auto *store = dynamic_cast<BaseSNAccountStore *>(SocialNetworkManager::getSocialNetworkManager()->accountStore());
    QVERIFY(store);
    // The store fills itself on the other thread once the key is there, so the test polls before
    // it reads an account.
    QTRY_VERIFY(store->isLoaded());
    // The seeded token comes out again, so the key handed over does open the store.
    QCOMPARE(store->account(QStringLiteral("youtube"), QStringLiteral("youtube-account")).value(QStringLiteral("refresh_token")).toString(),
             refresh.value(QStringLiteral("youtube")));
    QCOMPARE(calls.loadAcquire(), 1); // asked once
}

// Provides main(), which runs each test slot between init() and cleanup(). The .moc file is
// included because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestUpload)
#include "tst_upload.moc"
