// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstanceHolder.h"
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The process id keeps parallel runs apart and the function name keeps the tests of one run apart,
// so a segment left by one test cannot change another's result.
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
    void environmentDoesNotMoveTheLock();
};

void TestSingleInstance::secondStartWhileFirstRuns()
{
    const QString key = uniqueKey();
    {
        SingleInstance first(key, 200);
        QCOMPARE(first.settle(), SingleInstance::FirstInstance);
        QVERIFY(first.isAttached());
        QCOMPARE(first.take(), QByteArray(200, '\0'));

        // Declared after first and therefore destroyed before it; both are gone when next starts
        // below.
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
    // The explicit length 11 is two control bytes plus the nine characters of "hand over".
    QVERIFY(second.write(QByteArray("\x01\x02hand over", 11)));

    QByteArray expected = QByteArray("\x01\x02hand over", 11) + QByteArray(200 - 11, '\0');
    QCOMPARE(first.command("take"), QString::fromLatin1(expected.toHex()));
    // A second take returns zeros because the first one emptied the segment.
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
        // The bytes travel as hex in a text command. Filling all 200 with 'a' makes leftovers easy
        // to tell from a cleared segment.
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
    // Taking over a stale segment must also clear it, or the 'a' bytes would arrive here as a
    // message.
    QCOMPARE(next.take(), QByteArray(200, '\0'));

    InstanceHolder second(key);
    QCOMPARE(second.readLine(), QStringLiteral("second"));
    QVERIFY(next.write("zz"));
    // The third byte shows that a short write is followed by zeros.
    QCOMPARE(next.take().left(3), QByteArray("zz\0", 3));
}

void TestSingleInstance::lockHeldWithoutSegmentCannotAttach()
{
    const QString key = uniqueKey();
    InstanceHolder locker(key, {QStringLiteral("lock-only")});
    QCOMPARE(locker.readLine(), QStringLiteral("locked"));

    SingleInstance instance(key, 200);
    // With the lock taken but no segment to attach to, the instance is neither first nor second.
    QCOMPARE(instance.settle(), SingleInstance::AttachFailed);
    QVERIFY(!instance.isAttached());
    QVERIFY(!instance.write("x"));
}

void TestSingleInstance::environmentDoesNotMoveTheLock()
{
    // A start through su, ssh or a launcher sees another runtime folder than the first one;
    // it must still find the first instance and leave its segment alone.
    const QString key = uniqueKey();
    QTemporaryDir firstDirs, secondDirs;
    QVERIFY(firstDirs.isValid() && secondDirs.isValid());
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing; the restore at the end depends on that difference.
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTemp = qgetenv("TMPDIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(firstDirs.path()));
    InstanceHolder first(key);
    QCOMPARE(first.readLine(), QStringLiteral("first"));
    QCOMPARE(first.command("write " + QByteArray("live").toHex()), QStringLiteral("written"));

    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(secondDirs.path()));
    {
        SingleInstance second(key, 200);
        QCOMPARE(second.settle(), SingleInstance::SecondInstance);
    }
    qunsetenv("XDG_RUNTIME_DIR");
    {
        InstanceHolder third(key);
        QCOMPARE(third.readLine(), QStringLiteral("second"));
    }
    // Another temporary folder names another segment; the lock still refuses a second
    // first instance.
    qputenv("TMPDIR", QFile::encodeName(secondDirs.path()));
    {
        SingleInstance fourth(key, 200);
        // Which of the other results comes back is left open; the rule is that the lock keeps the
        // first role taken.
        QVERIFY(fourth.settle() != SingleInstance::FirstInstance);
    }
    // The bytes written before the other starts are still there, so none of them cleared or
    // replaced the segment.
    QCOMPARE(first.take().left(4), QByteArray("live"));

    if (savedRuntime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
    if (savedTemp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTemp);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
