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
    QTest::newRow("exe asked, none running") << "LumoConverter" << "lumoconverter.exe" << true;
    QTest::newRow("exe on both") << "LumoConverter.EXE" << "lumoconverter.exe" << true;
    QTest::newRow("exe running, none asked") << "LumoConverter.exe" << "LUMOCONVERTER" << true;
    QTest::newRow("prefix only") << "LumoConverter2" << "lumoconverter.exe" << false;
    QTest::newRow("other extension kept") << "LumoConverter.bin" << "lumoconverter.exe" << false;
    QTest::newRow("exe only once") << "LumoConverter.exe.exe" << "lumoconverter.exe" << false;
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
    const QString id = QString::number(QCoreApplication::applicationPid());
    QTest::newRow("case and .exe") << "ZdProbeA" + id << "zdprobea" + id + ".exe" << true;
    QTest::newRow(".exe on the image") << "ZdProbeB" + id + ".exe" << "ZDPROBEB" + id << true;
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
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), program));

    QProcess target;
    QProcess bystander;  // same program under another name
    const QString bystanderProgram = dir.filePath(QStringLiteral("ZdBystander"));
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), bystanderProgram));
    target.start(program, {QStringLiteral("30")});
    bystander.start(bystanderProgram, {QStringLiteral("30")});
    QVERIFY(target.waitForStarted(5000));
    QVERIFY(bystander.waitForStarted(5000));

    killProcessByName(askedName);

    QCOMPARE(target.waitForFinished(killed ? 5000 : 300), killed);
    if (killed)
        QCOMPARE(target.exitStatus(), QProcess::CrashExit);
    QCOMPARE(bystander.state(), QProcess::Running);

    target.kill();
    bystander.kill();
    target.waitForFinished(5000);
    bystander.waitForFinished(5000);
}

void TestProcess::neverKillsItself()
{
    // A probe under this test's own image name is ended; this process, which matches as
    // well, lives on to check it.
    const QString ownName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = dir.filePath(ownName);
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), program));
    QProcess probe;
    probe.start(program, {QStringLiteral("30")});
    QVERIFY(probe.waitForStarted(5000));

    killProcessByName(ownName + QStringLiteral(".exe"));

    QVERIFY(probe.waitForFinished(5000));
    QCOMPARE(probe.exitStatus(), QProcess::CrashExit);
}

QTEST_GUILESS_MAIN(TestProcess)
#include "tst_process.moc"
