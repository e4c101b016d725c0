/*
 * Tests the rule that compares a process image with an asked name, then the killing itself on real
 * processes. Copies of /bin/sleep under chosen file names act as probes, so the image name is
 * under the test's control. A probe ended from outside reports CrashExit, whereas a sleep that
 * runs out exits normally, which tells a kill from a natural end.
 */
#include "Process.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Probe processes get names unique to this run, so that parallel tests are never hit.
class TestProcess : public QObject
{
    Q_OBJECT

private slots:
    void nameRule_data();
    void nameRule();
    void killsByImageName_data();
    void killsByImageName();
    void neverKillsItself();
};

void TestProcess::nameRule_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("matches");
    // Case is ignored and one trailing .exe is dropped from either side before the names are
    // compared in full.
    QTest::newRow("exe asked, none running") << "LumoConverter" << "lumoconverter.exe" << true;
    QTest::newRow("exe on both") << "LumoConverter.EXE" << "lumoconverter.exe" << true;
    QTest::newRow("exe running, none asked") << "LumoConverter.exe" << "LUMOCONVERTER" << true;
    QTest::newRow("prefix only") << "LumoConverter2" << "lumoconverter.exe" << false;
    QTest::newRow("other extension kept") << "LumoConverter.bin" << "lumoconverter.exe" << false;
    // Dropping one suffix leaves LumoConverter.exe against lumoconverter, so the names still
    // differ.
    QTest::newRow("exe only once") << "LumoConverter.exe.exe" << "lumoconverter.exe" << false;
    // The asked name is empty once its suffix is gone, yet two empty names must not count as a
    // match.
    QTest::newRow("empty image") << "" << ".exe" << false;
}

void TestProcess::nameRule()
{
    QFETCH(QString, image);
    QFETCH(QString, name);
    QFETCH(bool, matches);
    QCOMPARE(platform::imageNameMatches(image, name), matches);
}

void TestProcess::killsByImageName_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("askedName");
    QTest::addColumn<bool>("killed");
    // The process id is the part that makes the names unique to this run.
    const QString id = QString::number(QCoreApplication::applicationPid());
    QTest::newRow("case and .exe") << "ZdProbeA" + id << "zdprobea" + id + ".exe" << true;
    QTest::newRow(".exe on the image") << "ZdProbeB" + id + ".exe" << "ZDPROBEB" + id << true;
    // The x follows the id, so the image is only a prefix of the asked name and the probe must
    // survive.
    QTest::newRow("other name") << "ZdProbeC" + id << "zdprobec" + id + "x.exe" << false;
}

void TestProcess::killsByImageName()
{
    QFETCH(QString, image);
    QFETCH(QString, askedName);
    QFETCH(bool, killed);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = dir.filePath(image);
    // QFile::copy carries the permissions over, so the copy can be executed.
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), program));

    QProcess target;
    QProcess bystander;  // same program under another name
    const QString bystanderProgram = dir.filePath(QStringLiteral("ZdBystander"));
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), bystanderProgram));
    target.start(program, {QStringLiteral("30")});
    bystander.start(bystanderProgram, {QStringLiteral("30")});
    // Both must be running before the kill, or there would be no process to find.
    QVERIFY(target.waitForStarted(5000));
    QVERIFY(bystander.waitForStarted(5000));

    killProcessByName(askedName);

    // waitForFinished returns false on a timeout, which is the expected result for a probe that
    // must survive; 300 ms is then enough waiting, while a real kill gets up to 5 seconds.
    QCOMPARE(target.waitForFinished(killed ? 5000 : 300), killed);
    if (killed)
        QCOMPARE(target.exitStatus(), QProcess::CrashExit);
    QCOMPARE(bystander.state(), QProcess::Running);

    // Ends whatever still runs, so that no probe sleeps on and the temporary folder can be
    // removed.
    target.kill();
    bystander.kill();
    target.waitForFinished(5000);
    bystander.waitForFinished(5000);
}

void TestProcess::neverKillsItself()
{
    // The killer and a probe carry the same name; the probe is ended, the killer, which
    // matches as well, lives on and exits normally. The name is unique to this run: killing
    // by this test's own name would hit other copies of it running at the same time.
    const QString name = QStringLiteral("ZdSelf") + QString::number(QCoreApplication::applicationPid());
    QTemporaryDir probeDir;
    // Two files of the same name need two folders.
    QTemporaryDir killerDir;
    QVERIFY(probeDir.isValid());
    QVERIFY(killerDir.isValid());
    const QString probeProgram = probeDir.filePath(name);
    const QString killerProgram = killerDir.filePath(name);
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), probeProgram));
    QVERIFY(QFile::copy(QStringLiteral(ZD_BIN_DIR "/zd_kill_by_name"), killerProgram));
    QProcess probe;
    probe.start(probeProgram, {QStringLiteral("30")});
    QVERIFY(probe.waitForStarted(5000));

    QProcess killer;
    // The .exe is added to the asked name only, so the suffix rule is used here too.
    killer.start(killerProgram, {name + QStringLiteral(".exe")});
    QVERIFY(killer.waitForStarted(5000));
    QVERIFY(killer.waitForFinished(30000));
    // Had the killer ended itself, this would be CrashExit; exit code 0 also shows that it
    // received its argument, since it returns 2 without one.
    QCOMPARE(killer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(killer.exitCode(), 0);

    // The wait is far shorter than the 30 seconds of sleep, so the probe cannot have finished by
    // itself.
    QVERIFY(probe.waitForFinished(5000));
    QCOMPARE(probe.exitStatus(), QProcess::CrashExit);
}

QTEST_GUILESS_MAIN(TestProcess)
#include "tst_process.moc"
