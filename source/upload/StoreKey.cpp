// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreKey.h"

#include "DumpLog.h"
#include "UserName.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>

#include <functional>
#include <memory>

#include <unistd.h>

namespace {

const QString kService = QStringLiteral("Zidadarero");
const QString kEntry = QStringLiteral("upload.dat key");
// A Secret Service may be started on demand; one that does not answer in this time is none.
const int kKeyringWaitMs = 10000;

enum class KeyringResult { Found, Missing, Unreachable };

using JobMaker = std::function<QKeychain::Job *()>;

// On the application's thread: runs a keychain job to its end on a local event loop; the job
// deletes itself, also when it ends after the wait was given up.
QKeychain::Error runJobHere(const JobMaker &make, QByteArray *data)
{
    QKeychain::Job *job = make();
    QEventLoop loop;
    QKeychain::Error error = QKeychain::OtherError;
    bool ended = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job *j) {
        ended = true;
        error = j->error();
        if (data && error == QKeychain::NoError)
            *data = static_cast<QKeychain::ReadPasswordJob *>(j)->binaryData();
        loop.quit();
    });
    QTimer::singleShot(kKeyringWaitMs, &loop, &QEventLoop::quit);
    job->setAutoDelete(true);
    job->start();
    if (!ended)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return ended ? error : QKeychain::OtherError;
}

// What a job run for another thread reports; shared, since the job may end after that
// thread stopped waiting.
struct JobOutcome
{
    QMutex mutex;
    QWaitCondition ended;
    bool done = false;
    QKeychain::Error error = QKeychain::OtherError;
    QByteArray data;
};

// From any other thread: the job is made and run on the application's thread, which the
// keychain's jobs need, without blocking it; this thread waits for the answer. A request to
// interrupt this thread (its owner lets it go) ends the wait early.
QKeychain::Error runJobElsewhere(const JobMaker &make, QByteArray *data)
{
    auto outcome = std::make_shared<JobOutcome>();
    QMetaObject::invokeMethod(QCoreApplication::instance(), [make, outcome] {
        QKeychain::Job *job = make();
        QObject::connect(job, &QKeychain::Job::finished, [outcome](QKeychain::Job *j) {
            QMutexLocker lock(&outcome->mutex);
            outcome->done = true;
            outcome->error = j->error();
            if (outcome->error == QKeychain::NoError)
                if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(j))
                    outcome->data = read->binaryData();
            outcome->ended.wakeAll();
        });
        job->setAutoDelete(true);
        job->start();
    }, Qt::QueuedConnection);

    QThread *self = QThread::currentThread();
    QDeadlineTimer deadline(kKeyringWaitMs);
    QMutexLocker lock(&outcome->mutex);
    while (!outcome->done && !deadline.hasExpired() && !self->isInterruptionRequested())
        outcome->ended.wait(&outcome->mutex, QDeadlineTimer(qMin<qint64>(50, deadline.remainingTime())));
    if (!outcome->done)
        return QKeychain::OtherError;
    if (data)
        *data = outcome->data;
    return outcome->error;
}

QKeychain::Error runJob(const JobMaker &make, QByteArray *data = nullptr)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return runJobHere(make, data);
    return runJobElsewhere(make, data);
}

KeyringResult readKeyring(QByteArray &key)
{
    const QKeychain::Error error = runJob(
        [] {
            auto *job = new QKeychain::ReadPasswordJob(kService);
            job->setKey(kEntry);
            return static_cast<QKeychain::Job *>(job);
        },
        &key);
    if (error == QKeychain::NoError && key.size() == StoreKey::kBytes)
        return KeyringResult::Found;
    key.clear();
    return error == QKeychain::EntryNotFound ? KeyringResult::Missing : KeyringResult::Unreachable;
}

bool writeKeyring(const QByteArray &key)
{
    return runJob([key] {
               auto *job = new QKeychain::WritePasswordJob(kService);
               job->setKey(kEntry);
               job->setBinaryData(key);
               return static_cast<QKeychain::Job *>(job);
           })
           == QKeychain::NoError;
}

bool readFile(const QString &path, QByteArray &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    key = file.read(StoreKey::kBytes + 1);
    if (key.size() == StoreKey::kBytes)
        return true;
    key.clear();
    return false;
}

// Written whole and owner-only under a name of its own, then linked into place, so that no
// other process ever reads a part of it, and an existing key file is never replaced.
bool createFile(const QString &path, const QByteArray &key)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QTemporaryFile temp(path + QStringLiteral(".XXXXXX"));
    if (!temp.open() || !temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || temp.write(key) != key.size() || !temp.flush())
        return false;
    return ::link(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData()) == 0;
}

QByteArray randomKey()
{
    QByteArray key(StoreKey::kBytes, Qt::Uninitialized);
    QRandomGenerator *gen = QRandomGenerator::system();
    for (char &c : key)
        c = char(gen->bounded(256));
    return key;
}

} // namespace

QString StoreKey::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zidadarero/upload.key");
}

QByteArray StoreKey::obtain(Source *source)
{
    Source from = Unavailable;
    QByteArray key;
    const QString path = filePath();
    const KeyringResult kept = readKeyring(key);
    if (kept == KeyringResult::Found) {
        from = Keyring;
    } else if (kept == KeyringResult::Missing && readFile(path, key)) {
        from = File; // made while no keyring answered; the store was sealed with it
    } else if (kept == KeyringResult::Missing && writeKeyring(key = randomKey())) {
        from = Keyring;
    } else if (readFile(path, key)) {
        from = File;
    } else if (createFile(path, key = randomKey()) || readFile(path, key)) {
        // (or another process made it just now)
        from = File;
    } else {
        key.clear();
    }
    DUMP_LOG(LOG_TRACE, "account store key: %s", from == Keyring ? "desktop keyring" : from == File ? "key file" : "none");
    if (source)
        *source = from;
    return key;
}

QByteArray StoreKey::legacy()
{
    QString key = platform::userName().toUpper();
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        if (!iface.hardwareAddress().isEmpty()) {
            key += iface.hardwareAddress();
            break;
        }
    }
    return key.toLocal8Bit();
}
