// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiskSpace.h"
#include "HiddenFile.h"
#include "Paths.h"
#include "RegistryValues.h"
#include "Ticks.h"
#include "UserName.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sys/stat.h>
#include <sys/statvfs.h>

// Checks the platform functions against the running system: environment variables, the clock,
// files in temporary folders and the results of id, stat and statvfs. The tests that replace
// process-wide state, such as a variable or the tick source, put it back before they compare. A
// failed QCOMPARE leaves the method at once, so a later restore would be skipped and the next
// tests would run with the changed state.
class TestPlatformServices : public QObject
{
    Q_OBJECT

private slots:
    void dataLocationIsTheGenericOne();
    void ticksFollowTheMonotonicClock();
    void installedTickSourceDrivesTickCount();
    void userName_data();
    void userName();
    void registryValues_data();
    void registryValues();
    void volumeFreeBytes();
    void hiddenFileIsOwnerOnly();
};

void TestPlatformServices::dataLocationIsTheGenericOne()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
    const QString location = platform::dataLocation();
    qputenv("XDG_DATA_HOME", saved);
    // Vendor and product folders are appended by the caller, not by the platform.
    QCOMPARE(location, dir.path());
}

void TestPlatformServices::ticksFollowTheMonotonicClock()
{
    const quint32 before = platform::systemTicks();
    QThread::msleep(60);
    const quint32 elapsed = platform::systemTicks() - before;  // unsigned: survives a wrap
    // The upper limit is generous because a busy machine may wake the thread late.
    QVERIFY2(elapsed >= 60 && elapsed < 5000, qPrintable(QString::number(elapsed)));
}

void TestPlatformServices::installedTickSourceDrivesTickCount()
{
    // Starts 16 ticks before the 32-bit wrap, so advancing by 0x20 gives 0x10, and the unsigned
    // difference is still 0x20.
    platform::ManualTickSource clock(0xFFFFFFF0u);
    platform::setTickSource(&clock);
    const quint32 start = platform::tickCount();
    clock.advance(0x20);
    const quint32 now = platform::tickCount();
    // The source is a local object, so it has to be removed before a failing check can end the
    // method and leave a pointer to it behind.
    platform::setTickSource(nullptr);

    QCOMPARE(start, 0xFFFFFFF0u);
    QCOMPARE(now, 0x10u);
    QCOMPARE(quint32(now - start), 0x20u);
    // Back on the system clock.
    const quint32 system = platform::systemTicks();
    // The system clock is read first, so the tick count can only be equal or slightly later and
    // the unsigned difference stays small.
    QVERIFY(quint32(platform::tickCount() - system) < 1000);
}

void TestPlatformServices::userName_data()
{
    QTest::addColumn<QByteArray>("username");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QString>("expected");
    QTest::newRow("USERNAME wins") << QByteArray("alice") << QByteArray("bob") << "alice";
    QTest::newRow("USER next") << QByteArray() << QByteArray("bob") << "bob";
    // An empty array stands for a variable that is set to nothing, a null one for a variable that
    // is not set. The test tells them apart with isNull().
    QTest::newRow("empty counts as unset") << QByteArray("") << QByteArray("bob") << "bob";
    QTest::newRow("login name last") << QByteArray() << QByteArray() << "<login>";
}

void TestPlatformServices::userName()
{
    QFETCH(QByteArray, username);
    QFETCH(QByteArray, user);
    QFETCH(QString, expected);

    // The login name differs between machines, so the marker is replaced here by what "id -un"
    // prints.
    if (expected == QLatin1String("<login>")) {
        QProcess id;
        id.start(QStringLiteral("id"), {QStringLiteral("-un")});
        QVERIFY(id.waitForFinished(5000));
        expected = QString::fromLocal8Bit(id.readAllStandardOutput()).trimmed();
        QVERIFY(!expected.isEmpty());
    }

    const QByteArray savedUsername = qgetenv("USERNAME");
    // The saved value alone cannot tell an unset variable from an empty one, so the flag decides
    // between setting and removing it afterwards.
    const bool hadUsername = qEnvironmentVariableIsSet("USERNAME");
    const QByteArray savedUser = qgetenv("USER");
    const bool hadUser = qEnvironmentVariableIsSet("USER");
    if (username.isNull())
        qunsetenv("USERNAME");
    else
        qputenv("USERNAME", username);
    if (user.isNull())
        qunsetenv("USER");
    else
        qputenv("USER", user);

    const QString name = platform::userName();

    if (hadUsername)
        qputenv("USERNAME", savedUsername);
    else
        qunsetenv("USERNAME");
    if (hadUser)
        qputenv("USER", savedUser);
    else
        qunsetenv("USER");

    QCOMPARE(name, expected);
}

void TestPlatformServices::registryValues_data()
{
    QTest::addColumn<QString>("regAppPath");
    QTest::addColumn<bool>("found");
    QTest::newRow("relative to the program folder") << "installer/values.ini" << true;
    // The temporary folder is not known until the test runs, so this marker is replaced there by
    // the file's full path.
    QTest::newRow("absolute") << "<abs>" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("missing file") << "installer/none.ini" << false;
    QTest::newRow("a folder") << "installer" << false;
    QTest::newRow("a registry path") << "HKEY_LOCAL_MACHINE\\SOFTWARE\\Zida\\Player" << false;
}

void TestPlatformServices::registryValues()
{
    QFETCH(QString, regAppPath);
    QFETCH(bool, found);

    QTemporaryDir exeDir;
    QVERIFY(exeDir.isValid());
    QVERIFY(QDir(exeDir.path()).mkdir(QStringLiteral("installer")));
    QFile file(exeDir.filePath(QStringLiteral("installer/values.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Only the keys before the first section count: three values are expected, and Language has to
    // be 1031 rather than the 7 under [Other].
    file.write("Language=1031\n"
               "Install User Folder=/home/someone/Zida Player\n"
               "UnUserFile=uninstall.txt\n"
               "[Other]\n"
               "Language=7\n");
    file.close();
    if (regAppPath == QLatin1String("<abs>"))
        regAppPath = file.fileName();

    const QVariantMap values = platform::readRegistryValues(regAppPath, exeDir.path());
    if (!found) {
        QVERIFY(values.isEmpty());
        return;
    }
    QCOMPARE(values.size(), 3);
    // The fallback 1033 differs from the value in the file, so a missing key fails here instead of
    // passing unnoticed.
    QCOMPARE(values.value(QStringLiteral("Language"), 1033).toInt(), 1031);
    QCOMPARE(values.value(QStringLiteral("Install User Folder")).toString(),
             QStringLiteral("/home/someone/Zida Player"));
    QCOMPARE(values.value(QStringLiteral("UnUserFile")).toString(), QStringLiteral("uninstall.txt"));
}

void TestPlatformServices::volumeFreeBytes()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    quint64 freeBytes = 0;
    QVERIFY(platform::volumeFreeBytes(dir.path(), freeBytes));

    // All free blocks, not only those available to an unprivileged user.
    struct statvfs fs;
    QCOMPARE(statvfs(QFile::encodeName(dir.path()).constData(), &fs), 0);
    const quint64 expected = quint64(fs.f_bfree) * fs.f_frsize;
    const quint64 tolerance = 64ull << 20;  // other processes write meanwhile
    // The tolerance of 64 MiB is added on either side rather than subtracted, since an unsigned
    // subtraction would wrap on a nearly full volume.
    QVERIFY2(freeBytes + tolerance >= expected && freeBytes <= expected + tolerance,
             qPrintable(QStringLiteral("%1 vs %2").arg(freeBytes).arg(expected)));

    // A failing call has to leave the caller's variable alone, which a recognisable start value
    // shows.
    quint64 untouched = 12345;
    QVERIFY(!platform::volumeFreeBytes(dir.filePath(QStringLiteral("no/such/folder")), untouched));
    QCOMPARE(untouched, quint64(12345));
}

void TestPlatformServices::hiddenFileIsOwnerOnly()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Keeps only the nine permission bits and gives -1 if the file cannot be read by stat, a value
    // no real mode has.
    const auto modeOf = [](const QString &path) {
        struct stat st;
        return stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    };

    QFile fresh(dir.filePath(QStringLiteral("upload.dat")));
    QVERIFY(platform::openHiddenFile(fresh, QIODevice::WriteOnly));
    // Checked before the first write, so the content is at no time readable by others.
    QCOMPARE(modeOf(fresh.fileName()), 0600);
    fresh.write("secret");
    fresh.close();

    QFile existing(dir.filePath(QStringLiteral("old.dat")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("kept ");
    existing.close();
    QVERIFY(existing.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                    | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // Confirms the wider starting mode, without which the later 0600 would not show that opening
    // an existing file narrows it.
    QCOMPARE(modeOf(existing.fileName()), 0644);
    QVERIFY(platform::openHiddenFile(existing, QIODevice::WriteOnly | QIODevice::Append));
    existing.write("more");
    existing.close();
    QCOMPARE(modeOf(existing.fileName()), 0600);
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("kept more"));
}

QTEST_GUILESS_MAIN(TestPlatformServices)
#include "tst_platformservices.moc"
