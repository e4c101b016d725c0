#include "SingleInstance.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSharedMemory>
#include <QtTest>

namespace {

// A zd_instance_holder process for one key.
class Holder
{
public:
    explicit Holder(const QString &key, const QStringList &extra = {})
    {
        m_process.setProgram(QStringLiteral(ZD_BIN_DIR "/zd_instance_holder"));
        m_process.setArguments(QStringList{key} + extra);
        m_process.start();
        m_process.waitForStarted(5000);
    }
    ~Holder()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.write("quit\n");
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QString readLine()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(5000))
                return QStringLiteral("<no answer>");
        }
        return QString::fromLatin1(m_process.readLine()).trimmed();
    }

    QString command(const QByteArray &line)
    {
        m_process.write(line + '\n');
        return readLine();
    }

    void killHard()
    {
        m_process.kill();  // SIGKILL: no destructor runs in the holder
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
};

QString uniqueKey()
{
    return QStringLiteral("tstSI%1%2")
        .arg(QCoreApplication::applicationPid())
        .arg(QString::fromLatin1(QTest::currentTestFunction()));
}

}  // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void secondStartWhileFirstRuns();
    void secondWritesFirstTakes();
    void killedOwnerLeavesStaleSegment();
    void lockHeldWithoutSegmentCannotAttach();
};

void TestSingleInstance::secondStartWhileFirstRuns()
{
    const QString key = uniqueKey();
    {
        SingleInstance first(key, 200);
        QCOMPARE(first.settle(), SingleInstance::FirstInstance);
        QVERIFY(first.isAttached());
        QCOMPARE(first.take(), QByteArray(200, '\0'));

        Holder second(key);
        QCOMPARE(second.readLine(), QStringLiteral("second"));
    }
    // A first instance that ended normally leaves nothing behind.
    Holder next(key);
    QCOMPARE(next.readLine(), QStringLiteral("first"));
}

void TestSingleInstance::secondWritesFirstTakes()
{
    const QString key = uniqueKey();
    Holder first(key);
    QCOMPARE(first.readLine(), QStringLiteral("first"));

    SingleInstance second(key, 200);
    QCOMPARE(second.settle(), SingleInstance::SecondInstance);
    QVERIFY(second.write(QByteArray("\x01\x02hand over", 11)));

    QByteArray expected = QByteArray("\x01\x02hand over", 11) + QByteArray(200 - 11, '\0');
    QCOMPARE(first.command("take"), QString::fromLatin1(expected.toHex()));
    QCOMPARE(first.command("take"), QString::fromLatin1(QByteArray(200, '\0').toHex()));

    // More bytes than the segment holds: only the first 200 are kept.
    QVERIFY(second.write(QByteArray(300, 'x')));
    QCOMPARE(first.command("take"), QString::fromLatin1(QByteArray(200, 'x').toHex()));
}

void TestSingleInstance::killedOwnerLeavesStaleSegment()
{
    const QString key = uniqueKey();
    {
        Holder crashed(key);
        QCOMPARE(crashed.readLine(), QStringLiteral("first"));
        QCOMPARE(crashed.command("write " + QByteArray(200, 'a').toHex()), QStringLiteral("written"));
        crashed.killHard();
    }

    // The segment outlived its owner (create fails without attaching anything).
    {
        QSharedMemory probe(SingleInstance::userScopedKey(key));
        QVERIFY(!probe.create(200));
        QCOMPARE(probe.error(), QSharedMemory::AlreadyExists);
    }

    SingleInstance next(key, 200);
    QCOMPARE(next.settle(), SingleInstance::FirstInstance);
    QCOMPARE(next.take(), QByteArray(200, '\0'));

    Holder second(key);
    QCOMPARE(second.readLine(), QStringLiteral("second"));
    QVERIFY(next.write("zz"));
    QCOMPARE(next.take().left(3), QByteArray("zz\0", 3));
}

void TestSingleInstance::lockHeldWithoutSegmentCannotAttach()
{
    const QString key = uniqueKey();
    Holder locker(key, {QStringLiteral("lock-only")});
    QCOMPARE(locker.readLine(), QStringLiteral("locked"));

    SingleInstance instance(key, 200);
    QCOMPARE(instance.settle(), SingleInstance::AttachFailed);
    QVERIFY(!instance.isAttached());
    QVERIFY(!instance.write("x"));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
