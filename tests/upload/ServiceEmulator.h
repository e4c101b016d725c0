// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QThread>
#include <QUrl>

class EmulatorWorker;

// A local stand-in for the three services' token, account, folder and upload endpoints, on a
// free 127.0.0.1 port with plain HTTP, running on its own thread. It keeps what was uploaded
// and can inject faults.
class ServiceEmulator
{
public:
    struct Upload
    {
        QString service;   // "drive", "youtube", "dropbox"
        QString name;      // file name (Drive, YouTube title) or Dropbox path
        QString parent;    // Drive parent folder id
        QByteArray data;
        QJsonObject metadata;
        bool resumable = false;
    };

    ServiceEmulator();
    ~ServiceEmulator();

    quint16 port() const { return m_port; }
    QString baseUrl() const;
    // Writes a library configuration pointing every address here; returns its path.
    QString writeConfig(const QString &dir, int timeoutMs, qint64 threshold, qint64 chunk = 256 * 1024,
                        int retries = 3, int backoffMs = 20) const;

    // Accounts the services report.
    QString driveAccount = QStringLiteral("drive.user@example.org");
    QString channelTitle = QStringLiteral("Emulated Channel");
    QString dropboxAccount = QStringLiteral("box.user@example.org");

    // Tokens that work for a provider ("google", "dropbox"), as if the user had authorised.
    QMap<QString, QString> issueTokens(const QString &provider);
    // The browser: approves an authorisation address and returns where the user is sent.
    QUrl approve(const QUrl &authUrl);
    void revokeAll();

    // Faults, each for the next `count` requests whose "METHOD /path" contains the text. A reason is
    // worded as the service words it (Google: error.errors[0].reason, Dropbox: error_summary);
    // retryAfter >= 0 adds a Retry-After header (seconds).
    void failNext(const QString &pathPart, int status, int count = 1, const QString &reason = QString(),
                  int retryAfter = -1);
    // Carries the request out, then drops the connection without an answer.
    void loseAnswerNext(const QString &pathPart, int count = 1);
    void dropNext(const QString &pathPart, qint64 afterBytes, int count = 1);
    void stallNext(const QString &pathPart, int count = 1);
    // Answers with a 307 redirect to location.
    void redirectNext(const QString &pathPart, const QString &location, int count = 1);

    QString addDriveFolder(const QString &name, const QString &parent = QStringLiteral("root"));
    QString driveFolderName(const QString &id) const;
    QStringList driveFolders() const;     // names
    QStringList dropboxFolders() const;   // display paths
    QList<Upload> uploads() const;
    int requests(const QString &pathPart) const; // also matched on "METHOD /path"
    // When each such request arrived, in ms since the emulator started.
    QList<qint64> requestTimes(const QString &pathPart) const;
    // Whether an access or refresh token is still honoured (not revoked).
    bool tokenWorks(const QString &token) const;

private:
    friend class EmulatorWorker;
    struct Fault
    {
        enum Kind { Status, Drop, Stall, LoseAnswer } kind;
        QString pathPart;
        int status = 0;
        qint64 afterBytes = 0;
        int count = 1;
        QString reason;
        int retryAfter = -1;
    };
    struct Session
    {
        QString service;
        QJsonObject metadata;
        QString parent;
        qint64 total = 0;
        QByteArray data;
    };
    struct Grant
    {
        QString provider;
        QString challenge;
        QString redirect;
    };

    mutable QMutex m_mutex;
    QThread m_thread;
    EmulatorWorker *m_worker = nullptr;
    quint16 m_port = 0;
    int m_next = 1;
    QList<Fault> m_faults;
    QHash<QString, QString> m_access;   // token -> provider
    QHash<QString, QString> m_refresh;  // token -> provider
    QHash<QString, Grant> m_grants;     // code -> grant
    QHash<QString, QPair<QString, QString>> m_driveFolders; // id -> (name, parent)
    QMap<QString, QString> m_dropboxFolders;                // lower path -> display path
    QHash<QString, Session> m_sessions;
    QHash<QString, QJsonObject> m_completed; // finished resumable sessions -> the file
    QSet<QString> m_generatedIds;
    QHash<QString, QString> m_grantOf;       // token -> grant; revoking one token ends its grant
    QList<Upload> m_uploads;
    QStringList m_log;
    QList<qint64> m_logTimes;
    QElapsedTimer m_clock;

    void revokeGrantLocked(const QString &token); // m_mutex held
};
