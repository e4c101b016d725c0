// SPDX-License-Identifier: GPL-3.0-or-later
#include "IfUploadManager.h"

#include "Branding.h"
#include "DropboxTokenRequestDialog.h"
#include "DumpLog.h"
#include "FolderChecker.h"
#include "Globals.h"
#include "HiddenFile.h"
#include "IfUploadProcess.h"
#include "RC4SimpleSNAccountFileStore.h"
#include "SNErrors.h"
#include "SocialNetwork.h"
#include "SocialNetworkManager.h"
#include "StoreKey.h"
#include "UploadCredentials.h"
#include "Validator.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>

namespace {
// The run states share their numbers with state() in the header. The 7 here has nothing to do with
// the 7 that nextService returns for "no service left".
const int kIdle = 7;
const int kRunning = 1;
const int kStopRequested = 5;
const int kSelectionCancelled = int(0xC0000002u);
// With the top bit set these codes turn negative as int, for example 0xE0010000 becomes
// -536805376, so a plain rc < 0 test catches them.
const int kUnsupported = int(0xE0010000u);
const int kCancelled = int(0xE0040000u);
const int kProfile = int(0xE0030003u);
const int kNetwork = int(0xE0020000u);
const int kTimeout = int(0xE0020004u);
const int kNoClient = int(0xE0030001u);
const int kQuota = int(0xE0050001u);
const int kRateLimit = int(0xE0050002u);

std::function<QByteArray()> &keySource()
{
    static std::function<QByteArray()> source;
    return source;
}

bool served(int site)
{
    return site == UploadIntf::YOUTUBE || site == UploadIntf::DROPBOX || site == UploadIntf::GOOGLEDRIVE;
}
} // namespace

IfUploadManager::IfUploadManager(QObject *parent) : QObject(parent)
{
    m_pProcess = new IfUploadProcess(this);
    m_pManager = SocialNetworkManager::getSocialNetworkManager();
    m_pManager->startup(-1, 1);
    openAccountStore();
    loadUploadSettings();
    configureServices();

    qRegisterMetaType<UploadIntf::SOCIALSITE>("UploadIntf::SOCIALSITE");
    qRegisterMetaType<UPLOAD_COMPLETE_CODE>("UPLOAD_COMPLETE_CODE");
    qRegisterMetaType<UploadItemData>("UploadItemData");
    qRegisterMetaType<UploadInfo>("UploadInfo");
    qRegisterMetaType<PROCESS_STATE>("PROCESS_STATE");
    connect(this, &IfUploadManager::startProcess, m_pProcess, &IfUploadProcess::onStartProcess, Qt::QueuedConnection);
    connect(this, &IfUploadManager::stopProcess, m_pProcess, &IfUploadProcess::onStopProcess, Qt::QueuedConnection);
    connect(m_pProcess, &IfUploadProcess::updateUploadProgress, this, &IfUploadManager::onUpdateUploadProgress,
            Qt::QueuedConnection);
    connect(m_pProcess, &IfUploadProcess::processComplete, this, &IfUploadManager::onProcessComplete,
            Qt::QueuedConnection);
}

// A check that has already deleted itself has left a null QPointer, and deleting null does
// nothing; what remains in the list is deleted here.
IfUploadManager::~IfUploadManager()
{
    shutdown();
    for (const QPointer<QObject> &check : m_checks)
        delete check.data();
}

void IfUploadManager::shutdown()
{
    if (m_bShutDown)
        return;
    // Set first, so that a second call returns at once and a refreshRecords call still in the
    // event queue leaves the library alone.
    m_bShutDown = true;
    // No job calls back after this; the checks still waiting report nothing more.
    m_pManager->cleanup();
    for (const QPointer<QObject> &check : m_checks)
        if (check)
            disconnect(check.data(), nullptr, this, nullptr);
    disconnect(m_pProcess, nullptr, this, nullptr);
    // Closes the held files and goes idle without emitting uploadCompleted, unlike endRun.
    resetUpload();
}

QByteArray IfUploadManager::makeStoreKey()
{
    const std::function<QByteArray()> source = keySource();
    return source ? source() : makeStoreKeyDefault();
}

QByteArray IfUploadManager::makeStoreKeyDefault()
{
    return StoreKey::obtain();
}

void IfUploadManager::setKeySource(std::function<QByteArray()> source)
{
    keySource() = std::move(source);
}

void IfUploadManager::openStore()
{
    if (m_bStoreOpened || m_bShutDown)
        return;
    m_bStoreOpened = true;
    // The key and the file are read on the store's own thread; the records get their account
    // data once they are read.
    auto *store = new RC4SimpleSNAccountFileStore(m_strDatPath, &IfUploadManager::makeStoreKey, StoreKey::legacy());
    m_pManager->setAccountStore(store);
    // The store is let go (and its reader joined) before this object goes: the call below
    // cannot come after it.
    store->whenLoaded([this] { QMetaObject::invokeMethod(this, "refreshRecords", Qt::QueuedConnection); });
    store->decRef();
}

// The fixed key under which a service's one account is selected in the library. It is not the name
// the user sees; that one is the key of the record from recordOf. Other services get an empty
// string.
QString IfUploadManager::accountKeyOf(int service)
{
    switch (service) {
    case UploadIntf::YOUTUBE: return QStringLiteral("youtube-account");
    case UploadIntf::DROPBOX: return QStringLiteral("dropbox-account");
    case UploadIntf::GOOGLEDRIVE: return QStringLiteral("googledrive-account");
    default: return QString();
    }
}

// The name the library knows the network by. It differs from the account key, most visibly for
// Dropbox, and must match the literals in configureServices.
QString IfUploadManager::networkKeyOf(int service)
{
    switch (service) {
    case UploadIntf::YOUTUBE: return QStringLiteral("youtube");
    case UploadIntf::DROPBOX: return QStringLiteral("dropboxOAuth");
    case UploadIntf::GOOGLEDRIVE: return QStringLiteral("googledrive");
    default: return QString();
    }
}

// The pointer refers to a member of this object. Null marks a service that is not served, and
// getAccount, setAccountName and unlink rely on it to turn such sites away.
SocialNetworkAccount *IfUploadManager::recordOf(int service)
{
    switch (service) {
    case UploadIntf::YOUTUBE: return &m_youtubeAccount;
    case UploadIntf::DROPBOX: return &m_dropboxAccount;
    case UploadIntf::GOOGLEDRIVE: return &m_googleAccount;
    default: return nullptr;
    }
}

void IfUploadManager::warn(const QString &text)
{
    // The box runs its own event loop until it is closed, so queued slots of this object can run
    // before this call returns.
    QMessageBox::warning(nullptr, QCoreApplication::applicationName(), text, QMessageBox::Ok);
}

QString IfUploadManager::displayName(int service)
{
    switch (service) {
    case UploadIntf::YOUTUBE: return QStringLiteral("YouTube");
    case UploadIntf::DROPBOX: return QStringLiteral("Dropbox");
    case UploadIntf::GOOGLEDRIVE: return QStringLiteral("Google Drive");
    default: return QString();
    }
}

bool IfUploadManager::warnLimit(int service, int code)
{
    if (code == kQuota)
        warn(tr("%1 refused the upload: the account's quota is used up. Free some space or try again later.")
                 .arg(displayName(service)));
    else if (code == kRateLimit)
        warn(tr("%1 refused the upload: too many requests in a short time, even after waiting. Try again later.")
                 .arg(displayName(service)));
    else if (code == SN_ERR_REDIRECT)
        warn(tr("%1 sent the request on to another site. It was not followed, so that the account's "
                "authorisation stays with %1.")
                 .arg(displayName(service)));
    else
        return false;
    return true;
}

// Reads back what configureServices stored. A service without a network counts as not missing, so
// its failure is not blamed on the credentials.
bool IfUploadManager::credentialsMissing(int service) const
{
    SocialNetwork *net = m_pManager->getSocialNetwork(networkKeyOf(service));
    if (!net)
        return false;
    // The odd spelling of the second parameter has to stay the same here and in configureServices,
    // or the check would find it empty.
    if (service == UploadIntf::DROPBOX)
        return net->parameter(QStringLiteral("consumer_key")).isEmpty()
               || net->parameter(QStringLiteral("consumer_secrete")).isEmpty();
    return net->parameter(QStringLiteral("clientID")).isEmpty() || net->parameter(QStringLiteral("clientSecret")).isEmpty();
}

void IfUploadManager::warnNoCredentials(int service)
{
    const bool box = service == UploadIntf::DROPBOX;
    // Written for whoever installs the program: the person linking can do nothing about it.
    // The names are those of environment variables and of the file's keys: never translated.
    const QString text =
        tr("This installation of the program has no client credentials for %1, so accounts cannot be linked "
           "and nothing can be uploaded there.\n\n"
           "For whoever installs the program: register a client with %1 (the README explains how), then set "
           "%2 and %3, or %4 and %5 in the credentials file %6.")
            .arg(displayName(service), box ? QStringLiteral("ZD_DROPBOX_APP_KEY") : QStringLiteral("ZD_GOOGLE_CLIENT_NUMBER"),
                 box ? QStringLiteral("ZD_DROPBOX_APP_SECRET") : QStringLiteral("ZD_GOOGLE_CLIENT_SECRET"),
                 box ? QStringLiteral("dropbox/appKey") : QStringLiteral("google/clientNumber"),
                 box ? QStringLiteral("dropbox/appSecret") : QStringLiteral("google/clientSecret"),
                 QDir::toNativeSeparators(UploadCredentials::filePath(gExePath)));
    // Titled with the product's name, as the installer shows it.
    QString product = readBranding(gExePath).productName;
    if (product.isEmpty())
        product = QCoreApplication::applicationName();
    QMessageBox::warning(nullptr, product, text, QMessageBox::Ok);
}

// ---- accounts and their files

void IfUploadManager::openAccountStore()
{
    // Both paths must be set before the constructor builds the store and before any settings are
    // read or written.
    m_strDatPath = gDataPath + QStringLiteral("/upload.dat");
    m_strIniPath = gDataPath + QStringLiteral("/upload.ini");
    for (const QString &path : {m_strDatPath, m_strIniPath}) {
        // An existing file is skipped because opening it with WriteOnly would empty it. One that
        // cannot be created is passed over without a message.
        if (QFile::exists(path))
            continue;
        QFile file(path);
        if (platform::openHiddenFile(file, QIODevice::WriteOnly))
            file.close();
    }
}

void IfUploadManager::loadUploadSettings()
{
    QSettings ini(m_strIniPath, QSettings::IniFormat);
    const struct { int service; const char *key; } names[] = {
        {UploadIntf::YOUTUBE, "YoutubeAccount"}, {UploadIntf::DROPBOX, "DropboxAccount"}, {UploadIntf::GOOGLEDRIVE, "GoogledriveAccount"}};
    for (const auto &n : names) {
        SocialNetworkAccount *record = recordOf(n.service);
        // The account data comes with the store (refreshRecords).
        *record = SocialNetworkAccount();
        record->setKey(ini.value(QLatin1String(n.key)).toString());
    }
    m_strDropboxPath = ini.value(QStringLiteral("DropboxPath")).toString();
    m_strGoogledrivePath = ini.value(QStringLiteral("GoogledrivePath")).toString();
}

// Replaces the records made at start, once the store has been read. It runs from the event loop,
// so shutdown may have come first.
void IfUploadManager::refreshRecords()
{
    if (m_bShutDown)
        return;
    for (int service : {int(UploadIntf::YOUTUBE), int(UploadIntf::DROPBOX), int(UploadIntf::GOOGLEDRIVE)}) {
        SocialNetworkAccount *record = recordOf(service);
        SocialNetworkAccount fresh = m_pManager->getSocialNetwork(networkKeyOf(service))->currentAccount();
        fresh.setKey(record->key()); // the name stays the one from upload.ini
        *record = fresh;
    }
}

void IfUploadManager::saveUploadSettings()
{
    {
        // QSettings writes the new file with the mode of the one it replaces: made owner-only
        // first, the file is never readable by others, not even for a moment.
        QFile file(m_strIniPath);
        if (!platform::openHiddenFile(file, QIODevice::ReadWrite))
            return;
        file.close();
        QSettings ini(m_strIniPath, QSettings::IniFormat);
        ini.clear();
        ini.setValue(QStringLiteral("YoutubeAccount"), m_youtubeAccount.key());
        ini.setValue(QStringLiteral("DropboxAccount"), m_dropboxAccount.key());
        ini.setValue(QStringLiteral("DropboxPath"), m_strDropboxPath);
        ini.setValue(QStringLiteral("GoogledriveAccount"), m_googleAccount.key());
        ini.setValue(QStringLiteral("GoogledrivePath"), m_strGoogledrivePath);
        ini.sync();
    }
}

// Gives the networks their client credentials. Empty values are stored too; credentialsMissing
// finds them later, when a link or an upload needs them.
void IfUploadManager::configureServices()
{
    const UploadCredentials c = UploadCredentials::load(gExePath);
    const QString appName = QCoreApplication::applicationName();
    for (const char *key : {"youtube", "googledrive"}) {
        SocialNetwork *net = m_pManager->getSocialNetwork(QLatin1String(key));
        net->setParameter(QStringLiteral("appID"), appName);
        net->setParameter(QStringLiteral("clientID"), c.clientId());
        net->setParameter(QStringLiteral("clientSecret"), c.clientSecret);
        net->setParameter(QStringLiteral("redirectURI"), QStringLiteral("urn:ietf:wg:oauth:2.0:oob"));
    }
    SocialNetwork *box = m_pManager->getSocialNetwork(QStringLiteral("dropboxOAuth"));
    box->setParameter(QStringLiteral("app_name"), appName);
    box->setParameter(QStringLiteral("consumer_key"), c.dropboxKey);
    box->setParameter(QStringLiteral("consumer_secrete"), c.dropboxSecret);
}

// Makes one service the current one for the checks and uploads that follow. For a served site the
// user argument is ignored: Dropbox with user "ann" still gets the key "dropbox-account". The
// folder is copied, so a later setPath takes effect the next time a service is prepared.
void IfUploadManager::prepareService(int service, const QString &user, const QString &password, const QString &extra)
{
    m_nService = service;
    m_pNetwork = m_pManager->getSocialNetwork(networkKeyOf(service));
    const QString key = served(service) ? accountKeyOf(service) : user;
    m_currentAccount = SocialNetworkAccount(extra, key, password);
    if (service == UploadIntf::DROPBOX)
        m_strRunFolder = m_strDropboxPath;
    else if (service == UploadIntf::GOOGLEDRIVE)
        m_strRunFolder = m_strGoogledrivePath;
}

int IfUploadManager::getAccount(UploadIntf::SOCIALSITE site, QString &account, QString &accountData, QString &folder,
                                QString &spare)
{
    // Cleared before the site is checked, so these two are empty on failure too; account and
    // accountData are then left as the caller passed them.
    folder.clear();
    spare.clear();
    const SocialNetworkAccount *record = recordOf(site);
    if (!record)
        return kUnsupported;
    account = record->key();
    accountData = record->data();
    if (site == UploadIntf::DROPBOX)
        folder = m_strDropboxPath;
    else if (site == UploadIntf::GOOGLEDRIVE)
        folder = m_strGoogledrivePath;
    // More than a getter: when a name is known, the network is also told to select its account, by
    // the fixed key and not by that name.
    if (!account.isEmpty())
        m_pManager->getSocialNetwork(networkKeyOf(site))->selectAccount(SocialNetworkAccount(QString(), accountKeyOf(site), QString()));
    return 0;
}

int IfUploadManager::setAccountName(UploadIntf::SOCIALSITE site, const QString &name, const QString &, const QString &)
{
    openStore();
    SocialNetworkAccount *record = recordOf(site);
    if (!record)
        return kUnsupported;
    SocialNetwork *net = m_pManager->getSocialNetwork(networkKeyOf(site));
    if (net->currentAccount().key().isEmpty())
        net->selectAccount(SocialNetworkAccount(QString(), accountKeyOf(site), QString()));
    record->setKey(name);
    saveUploadSettings();
    return 0;
}

int IfUploadManager::setPath(UploadIntf::SOCIALSITE site, const QString &folder, const QString &, const QString &)
{
    // YouTube passes this test but has no folder setting, so for it the call returns 0 without
    // storing the folder.
    if (!served(site))
        return kUnsupported;
    if (site == UploadIntf::DROPBOX)
        m_strDropboxPath = folder;
    else if (site == UploadIntf::GOOGLEDRIVE)
        m_strGoogledrivePath = folder;
    saveUploadSettings();
    return 0;
}

// Takes over the name of a newly authorised account and sets the service's folder to its default,
// replacing one chosen through setPath.
void IfUploadManager::snHttpTokenAccountChanged(UploadIntf::SOCIALSITE type, QString account)
{
    if (!served(type))
        return;
    setAccountName(type, account, QString(), QString());
    if (type == UploadIntf::DROPBOX) {
        // setAccountName has already written the file, but with the former folder, so it is
        // written again after this change. The same holds for Google Drive below.
        m_strDropboxPath = QStringLiteral("public/RodedoVovuze");
        saveUploadSettings();
    } else if (type == UploadIntf::GOOGLEDRIVE) {
        m_strGoogledrivePath = QStringLiteral("RodedoVovuze");
        saveUploadSettings();
    }
}

// ---- account checks and authorisation

int IfUploadManager::startValidation()
{
    // Checks the account set by prepareService, which has to be called first. A negative result
    // means no validateMEOver call will follow, so the caller must deal with the failure itself;
    // otherwise the answer arrives later through the event loop.
    if (!m_pNetwork)
        return kUnsupported;
    auto *validator = new Validator(m_pNetwork, m_currentAccount);
    connect(validator, &Validator::validateResult, this, &IfUploadManager::validateMEOver, Qt::QueuedConnection);
    connect(validator, &Validator::tokenAccountChanged, this, &IfUploadManager::snHttpTokenAccountChanged,
            Qt::QueuedConnection);
    const int rc = validator->start();
    DUMP_LOG(LOG_TRACE, "account check of service %d started: %d", m_nService, rc);
    if (rc < 0)
        delete validator; // nothing will call it back
    else
        track(validator);
    return rc;
}

int IfUploadManager::validate(UploadIntf::SOCIALSITE site, const QString &user, const QString &password,
                              const QString &extra)
{
    openStore();
    if (!served(site)) {
        if (user.isEmpty() || password.isEmpty())
            return -1000;
        return kUnsupported;
    }
    prepareService(site, user, password, extra);
    return startValidation();
}

void IfUploadManager::link(UploadIntf::SOCIALSITE site)
{
    openStore();
    if (served(site) && credentialsMissing(site)) {
        DUMP_LOG(LOG_TRACE, "link of service %d: no client credentials configured", int(site));
        warnNoCredentials(site);
        if (site == UploadIntf::DROPBOX)
            emit validateDone(UploadIntf::DROPBOX, false, kSelectionCancelled);
        return;
    }
    if (site == UploadIntf::YOUTUBE) {
        validate(UploadIntf::YOUTUBE, QString(), QString(), QString());
    } else if (site == UploadIntf::GOOGLEDRIVE) {
        prepareService(UploadIntf::GOOGLEDRIVE, QString(), QString(), QString());
        startValidation();
    } else if (site == UploadIntf::DROPBOX) {
        const int answer = QMessageBox::warning(
            nullptr, QCoreApplication::applicationName(),
            tr("Zidadarero does not have permission to upload files to your account. Do you want to grant permission to Zidadarero?"),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Ok) {
            emit validateDone(UploadIntf::DROPBOX, false, kSelectionCancelled);
            return;
        }
        prepareService(UploadIntf::DROPBOX, QString(), QString(), QString());
        auto *dialog = new DropboxTokenRequestDialog(m_pNetwork, QApplication::activeWindow());
        const int rc = dialog->run(m_currentAccount);
        if (rc == kTimeout)
            warn(tr("Connection time out"));
        else if (rc == kNetwork)
            warn(tr("Network error!"));
    }
}

void IfUploadManager::unlink(UploadIntf::SOCIALSITE site)
{
    openStore();
    SocialNetworkAccount *record = recordOf(site);
    if (!record)
        return;
    SocialNetwork *net = m_pManager->getSocialNetwork(networkKeyOf(site));
    // The library forgets the tokens at once and revokes the grant at the service.
    const int rc = net->removeAccount(net->currentAccount(), true);
    DUMP_LOG(LOG_TRACE, "unlink of service %d: %d", int(site), rc);
    record->setKey(QString());
    if (site == UploadIntf::DROPBOX)
        m_strDropboxPath.clear();
    else if (site == UploadIntf::GOOGLEDRIVE)
        m_strGoogledrivePath.clear();
}

// Receives the result of every account check, whether from link, validate or a run; m_nState
// decides between them. When idle, a pass is just reported, while in a run it leads on to the
// folder check. Failures of YouTube and Google Drive are shown in message boxes and not sent
// through validateDone.
void IfUploadManager::validateMEOver(QString name, bool isPass, int errCode)
{
    const int service = Validator::serviceNumber(name);
    const bool inRun = m_nState == kRunning || m_nState == kStopRequested;
    DUMP_LOG(LOG_TRACE, "account check of %s: %d 0x%08X", qPrintable(name), int(isPass), uint(errCode));
    if (isPass) {
        emit validateDone(UploadIntf::SOCIALSITE(service), true, errCode);
        if (m_nState == kRunning) {
            // YouTube needs no folder, so the run goes straight to the step that follows a
            // successful folder check.
            if (m_nService == UploadIntf::YOUTUBE) {
                onCheckFolderOver();
            } else {
                auto *checker = new FolderChecker(m_pNetwork, m_currentAccount, m_strRunFolder);
                connect(checker, &FolderChecker::checkOver, this, &IfUploadManager::onCheckFolderOver, Qt::QueuedConnection);
                connect(checker, &FolderChecker::checkFailed, this, &IfUploadManager::onCheckFolderFailed, Qt::QueuedConnection);
                track(checker);
                checker->start();
            }
        } else if (m_nState == kStopRequested) {
            // A stop during the check found no upload job to cancel, so the run has to be ended
            // here.
            endRun(UPLOAD_CANCELED);
        }
        return;
    }

    // A quota or rate limit, or a redirect not followed, is no reason to log in again.
    if (warnLimit(service, errCode)) {
        if (inRun)
            endRun(UPLOAD_FAILED);
        return;
    }
    if (service == UploadIntf::DROPBOX) {
        if (errCode == kProfile) {
            warn(tr("User profile is inconsistent, please login Dropbox again!"));
            // uploadCompleted is emitted below with or without a run, so resetUpload is used;
            // endRun would emit it a second time.
            if (inRun)
                resetUpload();
            emit uploadCompleted(UPLOAD_FAILED);
            return;
        }
        emit validateDone(UploadIntf::DROPBOX, false, kSelectionCancelled);
    } else {
        if (errCode == kTimeout)
            warn(tr("Connection time out"));
        else if (errCode == kNetwork)
            warn(tr("Network error!"));
        else if (errCode == kProfile)
            warn(name == QLatin1String("Googledrive") ? tr("User profile is inconsistent, please login Google Drive again!")
                                                      : tr("User profile is inconsistent, please login YouTube again!"));
        // The same handling as for Dropbox above: the return keeps the endRun at the bottom from
        // reporting the failure twice.
        if (errCode == kProfile) {
            if (inRun)
                resetUpload();
            emit uploadCompleted(UPLOAD_FAILED);
            return;
        }
    }
    // Any other failed check ends a run too, so that it does not wait for ever.
    if (inRun)
        endRun(UPLOAD_FAILED);
}

void IfUploadManager::track(QObject *check)
{
    // A QPointer turns null when its object is deleted, so this removes finished checks and keeps
    // the list from growing with each new one.
    m_checks.removeAll(QPointer<QObject>());
    m_checks.append(check);
}

// ---- upload runs

void IfUploadManager::uploadItems(int mask, const QList<UploadItemData> &items)
{
    openStore();
    m_nMask = mask;
    m_items = items;
    m_files.clear();
    m_nCursor = 6;
    DUMP_LOG(LOG_TRACE, "upload of %d items, services 0x%02X", int(items.size()), uint(mask));
    startService(nextService(), true);
}

void IfUploadManager::uploadFiles(int mask, const QStringList &paths)
{
    openStore();
    m_nMask = mask;
    m_files = paths;
    m_items.clear();
    m_nCursor = 6;
    DUMP_LOG(LOG_TRACE, "upload of %d files, services 0x%02X", int(paths.size()), uint(mask));
    startService(nextService(), true);
}

void IfUploadManager::stopUpload()
{
    // Idle: nothing to stop; a later account check must not read it as a stopped run.
    if (m_nState != kRunning)
        return;
    // Set before the signal goes out. If no job exists yet, cancelling has no effect, and the next
    // handler to run, for a check or a finished file, sees this state and ends the run.
    m_nState = kStopRequested;
    emit stopProcess();
}

// Walks the mask from bit 6 down, and the cursor keeps its place between calls. For mask 0x05 the
// calls return 2, then 0, then 7 for "none left".
int IfUploadManager::nextService()
{
    while (m_nCursor >= 0) {
        const int n = m_nCursor--;
        if (m_nMask & (1 << n))
            return n;
    }
    return 7;
}

void IfUploadManager::startService(int service, bool first)
{
    if (service == 7) { // a mask without any service
        endRun(UPLOAD_COMPLETED);
        return;
    }
    m_nState = kRunning;
    // Counted per service: onProcessComplete compares it with m_nTotal, which buildQueue sets anew
    // for each service.
    m_nDone = 0;
    prepareService(service, QString(), QString(), QString());
    // Keeps the source files open for the whole run, across all services, until resetUpload. A
    // file that cannot be opened is skipped here but stays in the upload list.
    if (first) {
        QStringList paths = m_files;
        for (const UploadItemData &item : m_items)
            paths.append(item.path);
        for (const QString &path : paths) {
            auto file = std::make_unique<QFile>(path);
            if (file->open(QIODevice::ReadOnly))
                m_heldFiles.push_back(std::move(file));
        }
    }
    // The empty name announces the service itself; startNextFile sends the signal again with each
    // file's title.
    emit startUploadProgress(UploadIntf::SOCIALSITE(service), QString());
    const int rc = startValidation();
    // No callback will come after a failed start, so the run must end here or it would stay in the
    // running state.
    if (rc < 0) {
        if (rc == kNoClient || credentialsMissing(service))
            warnNoCredentials(service);
        endRun(UPLOAD_FAILED);
    }
}

// Reached through the folder checker's signal, or directly from validateMEOver for YouTube. When
// idle it does nothing.
void IfUploadManager::onCheckFolderOver()
{
    if (m_nState == kRunning) {
        m_info = UploadInfo();
        m_info.service = m_nService;
        m_info.network = m_pNetwork;
        // Points at a member, not a copy, so every copy of m_info sent with startProcess refers to
        // the same account; prepareService changes what it points to.
        m_info.account = &m_currentAccount;
        buildQueue();
        if (m_queue.isEmpty())
            serviceDone(); // nothing for this service
        else
            startNextFile();
    } else if (m_nState == kStopRequested) {
        endRun(UPLOAD_CANCELED);
    }
}

void IfUploadManager::onCheckFolderFailed(int)
{
    // A report that arrives when idle is ignored. The code is not passed on, and the run ends as
    // failed even if a stop was requested.
    if (m_nState == kRunning || m_nState == kStopRequested)
        endRun(UPLOAD_FAILED);
}

// Fills the queue for the current service. The loops over m_items copy each item before changing
// it, so the next service still finds the caller's titles and descriptions.
void IfUploadManager::buildQueue()
{
    m_queue.clear();
    // "/tmp/a.png" gives "a.png". Without a slash lastIndexOf returns -1, so the cut starts at 0
    // and keeps the whole text.
    auto fileName = [](const QString &path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); };
    if (m_items.isEmpty()) {
        for (const QString &path : m_files) {
            UploadItemData item;
            item.path = path;
            item.title = fileName(path);
            item.folder = m_strRunFolder;
            m_queue.append(item);
        }
    } else if (m_nService == UploadIntf::YOUTUBE) {
        for (UploadItemData item : m_items) {
            if (item.skipYouTube)
                continue;
            item.spare.clear();
            item.folder = m_strRunFolder;
            m_queue.append(item);
        }
    } else {
        for (UploadItemData item : m_items) {
            // Outside YouTube an item is sent as a plain file: the title becomes the file name
            // with its extension, and a permission of 0 keeps the "private" parameter from being
            // added.
            item.title = fileName(item.path);
            item.keywords.clear();
            item.description.clear();
            item.spare.clear();
            item.permission = 0;
            item.folder = m_strRunFolder;
            m_queue.append(item);
        }
    }
    // Taken now, because startNextFile removes entries from the queue as it goes.
    m_nTotal = int(m_queue.size());
}

void IfUploadManager::startNextFile()
{
    // The queue must not be empty. onCheckFolderOver tests that for the first file, and
    // onProcessComplete continues only while m_nDone is below m_nTotal: with two files, the first
    // report (1 of 2) starts the second and the next (2 of 2) ends the service.
    const UploadItemData item = m_queue.takeFirst();
    emit startUploadProgress(UploadIntf::SOCIALSITE(m_nService), item.title);
    emit startProcess(m_info, item);
}

void IfUploadManager::onUpdateUploadProgress(uint percentage)
{
    emit updateUploadProgress(percentage);
}

void IfUploadManager::onProcessComplete(PROCESS_STATE state, int code)
{
    if (m_nState == kIdle)
        return; // a late report of a run that has already ended
    if (state == PROCESS_FINISHED) {
        ++m_nDone;
        // A stop that came while the last bytes went out still ends the run.
        if (m_nState == kStopRequested)
            endRun(UPLOAD_CANCELED);
        else if (m_nDone >= m_nTotal)
            serviceDone();
        else
            startNextFile();
        return;
    }
    // Copied because a receiver of uploadCompleted may start a new run and change m_nService. The
    // message comes last, so that its box does not hold up the end of the run.
    const int service = m_nService;
    endRun(code == kCancelled ? UPLOAD_CANCELED : UPLOAD_FAILED);
    warnLimit(service, code);
}

// Moves on to the next service in the mask. The false tells startService that the files are
// already held open.
void IfUploadManager::serviceDone()
{
    const int next = nextService();
    if (next == 7)
        endRun(UPLOAD_COMPLETED);
    else
        startService(next, false);
}

void IfUploadManager::endRun(UPLOAD_COMPLETE_CODE code)
{
    DUMP_LOG(LOG_TRACE, "upload run ended: %d", int(code));
    // Reset before the signal, so that a receiver may start a new run from its slot; the other way
    // round, the reset would wipe out that new run.
    resetUpload();
    emit uploadCompleted(code);
}

// The counters and the cursor are left alone, since each is set again before a new run reads it.
void IfUploadManager::resetUpload()
{
    m_nState = kIdle;
    m_nMask = 0;
    m_files.clear();
    m_items.clear();
    m_queue.clear();
    m_heldFiles.clear(); // closes them
}
