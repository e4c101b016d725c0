#include "InstanceHolder.h"
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QSharedMemory>
#include <QtTest>

namespace {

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

        InstanceHolder second(key);
        QCOMPARE(second.readLine(), QStringLiteral("second"));
    }
    // A first instance that ended normally leaves nothing behind.
    InstanceHolder next(key);
    QCOMPARE(next.readLine(), QStringLiteral("first"));
}

void TestSingleInstance::secondWritesFirstTakes()
{
    const QString key = uniqueKey();
    InstanceHolder first(key);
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
        InstanceHolder crashed(key);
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

    InstanceHolder second(key);
    QCOMPARE(second.readLine(), QStringLiteral("second"));
    QVERIFY(next.write("zz"));
    QCOMPARE(next.take().left(3), QByteArray("zz\0", 3));
}

void TestSingleInstance::lockHeldWithoutSegmentCannotAttach()
{
    const QString key = uniqueKey();
    InstanceHolder locker(key, {QStringLiteral("lock-only")});
    QCOMPARE(locker.readLine(), QStringLiteral("locked"));

    SingleInstance instance(key, 200);
    QCOMPARE(instance.settle(), SingleInstance::AttachFailed);
    QVERIFY(!instance.isAttached());
    QVERIFY(!instance.write("x"));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
