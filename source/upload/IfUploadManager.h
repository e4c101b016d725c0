// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SocialNetworkAccount.h"
#include "UploadIntf.h"
#include "UploadTypes.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QFile;
class IfUploadProcess;
class SocialNetwork;
class SocialNetworkManager;

// The upload engine: accounts and their files, account checks, folder checks and upload runs
// over the services one after another.
class IfUploadManager : public QObject
{
    Q_OBJECT
public:
    // The service's own name ("YouTube", ...), the same in every language.
    static QString displayName(int service);

    explicit IfUploadManager(QObject *parent = nullptr);
    ~IfUploadManager() override;

    // Service interface operations.
    void uploadItems(int mask, const QList<UploadItemData> &items);
    void uploadFiles(int mask, const QStringList &paths);
    void stopUpload();
    int getAccount(UploadIntf::SOCIALSITE site, QString &account, QString &accountData, QString &folder, QString &spare);
    int setAccountName(UploadIntf::SOCIALSITE site, const QString &name, const QString &, const QString &);
    int validate(UploadIntf::SOCIALSITE site, const QString &user, const QString &password, const QString &extra);
    int setPath(UploadIntf::SOCIALSITE site, const QString &folder, const QString &, const QString &);
    void link(UploadIntf::SOCIALSITE site);
    void unlink(UploadIntf::SOCIALSITE site);

    // Starts reading the store once: neither the window's start nor any wait for a keyring
    // comes before the first operation or page that needs the accounts. The names shown
    // come from upload.ini and need no key.
    void openStore();
    // Stops the library's jobs and lets go of the store; the destructor does it too.
    void shutdown();

    // The store's key from the desktop keyring or the key file (StoreKey), or from the
    // source set below.
    static QByteArray makeStoreKey();
    // StoreKey's answer, whatever source is set.
    static QByteArray makeStoreKeyDefault();
    // Where the store's key comes from; empty for StoreKey. It is asked on the store's
    // reader thread, the first time an operation needs the accounts (tests: a stand-in).
    static void setKeySource(std::function<QByteArray()> source);
    static QString accountKeyOf(int service);
    static QString networkKeyOf(int service);

    // Run state: 7 idle, 1 running, 5 stop requested.
    int state() const { return m_nState; }
    QString datPath() const { return m_strDatPath; }
    QString iniPath() const { return m_strIniPath; }

signals:
    void validateDone(UploadIntf::SOCIALSITE type, bool isPass, int errCode);
    void startUploadProgress(UploadIntf::SOCIALSITE type, QString fileName);
    void updateUploadProgress(uint percentage);
    void uploadCompleted(UPLOAD_COMPLETE_CODE code);
    void startProcess(UploadInfo info, UploadItemData data);
    void stopProcess();

public slots:
    void refreshRecords();
    void validateMEOver(QString name, bool isPass, int errCode);
    void onCheckFolderOver();
    void onCheckFolderFailed(int code);
    void onUpdateUploadProgress(uint percentage);
    void onProcessComplete(PROCESS_STATE state, int code);
    void snHttpTokenAccountChanged(UploadIntf::SOCIALSITE type, QString account);

private:
    void openAccountStore();

    void loadUploadSettings();
    void saveUploadSettings();
    void configureServices();
    void prepareService(int service, const QString &user, const QString &password, const QString &extra);
    int startValidation();
    int nextService();
    void startService(int service, bool first);
    void buildQueue();
    void startNextFile();
    void serviceDone();
    void resetUpload();
    void endRun(UPLOAD_COMPLETE_CODE code);
    SocialNetworkAccount *recordOf(int service);
    void warn(const QString &text);
    // Quota and rate-limit codes get a message naming the service; false for other codes.
    bool warnLimit(int service, int code);
    bool credentialsMissing(int service) const;
    void warnNoCredentials(int service);
    void track(QObject *check);

    IfUploadProcess *m_pProcess = nullptr;
    SocialNetworkManager *m_pManager = nullptr;
    QString m_strDatPath;
    QString m_strIniPath;

    // Accounts: per service the record whose second text is the account name.
    SocialNetworkAccount m_youtubeAccount;
    SocialNetworkAccount m_dropboxAccount;
    SocialNetworkAccount m_googleAccount;
    QString m_strDropboxPath;
    QString m_strGoogledrivePath;

    // The current service and its record, whose second text is the account key.
    int m_nService = 7;
    SocialNetwork *m_pNetwork = nullptr;
    SocialNetworkAccount m_currentAccount;
    QString m_strRunFolder;

    // The run.
    int m_nState = 7;
    int m_nMask = 0;
    int m_nCursor = 6;
    QStringList m_files;
    QList<UploadItemData> m_items;
    std::vector<std::unique_ptr<QFile>> m_heldFiles;
    UploadInfo m_info;
    QList<UploadItemData> m_queue;
    int m_nTotal = 0;
    int m_nDone = 0;
    QList<QPointer<QObject>> m_checks; // validators and folder checkers still reporting
    bool m_bShutDown = false;
    bool m_bStoreOpened = false;
};
