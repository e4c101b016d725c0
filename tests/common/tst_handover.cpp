/*
 * Tests how a file path is handed over through shared memory, first as plain bytes and then
 * through a real segment. One test compares the serialised block byte by byte and reads it back.
 * The other writes paths with handOverPath, fetches them with takeHandedOverPath and checks that
 * the segment is empty afterwards.
 */
#include "HandOver.h"
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QtTest>

class TestHandOver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void blockLayout_data();
    void blockLayout();
    void throughTheSegment_data();
    void throughTheSegment();
};

// Needed by throughTheSegment: a message announced with ignoreMessage must really arrive, or the
// test fails.
void TestHandOver::initTestCase()
{
    // The traces looked at here are off by default.
    QLoggingCategory::setFilterRules(QStringLiteral("zd.common.debug=true"));
}

// A block is a four-byte length in bytes, high byte first, then the text as UTF-16. The ASCII path
// has 9 characters, so 18 bytes, hex 12. A null string has the length ffffffff and no text.
void TestHandOver::blockLayout_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("block");
    QTest::newRow("null") << QString() << QByteArray::fromHex("ffffffff");
    QTest::newRow("empty") << QString("") << QByteArray::fromHex("00000000");
    QTest::newRow("ascii") << QString("C:\\a.lumo")
                           << QByteArray::fromHex("00000012" "0043003a005c0061002e006c0075006d006f");
    // The camera sign takes two UTF-16 units, so 7 units make 14 bytes, hex 0e. The literal is
    // split before "c/" because c would otherwise be read as part of the hex escape.
    QTest::newRow("non-ascii") << QString::fromUtf8("/r\xc3\xa9" "c/\xf0\x9f\x8e\xa5")
                               << QByteArray::fromHex("0000000e" "002f007200e90063002f" "d83cdfa5");
}

void TestHandOver::blockLayout()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, block);
    QCOMPARE(serialiseHandOverPath(path), block);
    // Zeros are added up to 200 bytes to show that the length field, not the end of the data,
    // decides where the path stops.
    const QString back = deserialiseHandOverPath(block + QByteArray(200 - block.size(), '\0'));
    QCOMPARE(back, path);
    QVERIFY(back.isEmpty() || !back.isNull());
}

void TestHandOver::throughTheSegment_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("received");
    // One slash and 97 letters make 98 units, a block of 4 + 196 = 200 bytes. One more letter
    // makes 202, and such a path is received as empty, not shortened.
    const QString fits = QStringLiteral("/") + QString(97, QLatin1Char('x'));
    const QString tooLong = fits + QLatin1Char('y');
    QTest::newRow("empty") << QString("") << QString();
    QTest::newRow("null") << QString() << QString();
    QTest::newRow("ascii") << QString("D:\\records\\meeting 1.lumo") << QString("D:\\records\\meeting 1.lumo");
    QTest::newRow("non-ascii") << QString::fromUtf8("/home/\xc3\xbc/\xe4\xbc\x9a\xe8\xad\xb0.lumo")
                               << QString::fromUtf8("/home/\xc3\xbc/\xe4\xbc\x9a\xe8\xad\xb0.lumo");
    QTest::newRow("98 code units fit") << fits << fits;
    QTest::newRow("99 code units are cut") << tooLong << QString();
    QTest::newRow("far too long") << QString(500, QLatin1Char('z')) << QString();
}

void TestHandOver::throughTheSegment()
{
    QFETCH(QString, path);
    QFETCH(QString, received);

    // The process id and the row name keep parallel runs and successive rows from sharing a
    // segment.
    const QString key = QStringLiteral("tstHO%1_%2")
                            .arg(QCoreApplication::applicationPid())
                            .arg(QString::fromLatin1(QTest::currentDataTag()).remove(QLatin1Char(' ')));
    SingleInstance segment(key, kHandOverSize);
    QCOMPARE(segment.settle(), SingleInstance::FirstInstance);
    // An earlier, longer hand-over not yet polled: only the last one counts, and its
    // leftover bytes behind the new string do not matter.
    QTest::ignoreMessage(QtDebugMsg, "memcpy to shared memory");
    QVERIFY(handOverPath(segment, QString(95, QLatin1Char('q'))));
    QTest::ignoreMessage(QtDebugMsg, "memcpy to shared memory");
    // True is expected for paths that are too long as well, so the result does not tell whether
    // the path arrived whole.
    QVERIFY(handOverPath(segment, path));
    const QString got = takeHandedOverPath(segment);
    QCOMPARE(got, received);
    QCOMPARE(got.isEmpty(), received.isEmpty());

    // Reading zero-fills the whole segment: the next poll sees nothing.
    QCOMPARE(segment.take(), QByteArray(kHandOverSize, '\0'));
    // A zeroed segment reads as length 0, which is an empty path.
    QVERIFY(takeHandedOverPath(segment).isEmpty());
}

QTEST_GUILESS_MAIN(TestHandOver)
#include "tst_handover.moc"
