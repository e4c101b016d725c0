// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandOver.h"
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// Checks how one instance passes a path or a raise request to another through a SingleInstance
// segment. The first tests fix the byte layout of a block; the others make a segment with their
// own key, settle it as first instance, write to it and read it with takeHandOver. Paths too long
// for the segment travel in a file that the block only names. The last test feeds in references
// that must be refused.
class TestHandOver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void blockLayout_data();
    void blockLayout();
    void throughTheSegment_data();
    void throughTheSegment();
    void raiseRequest();
    void strangeReferencesRefused_data();
    void strangeReferencesRefused();

private:
    // Process id, test function and data row together give each case its own segment, so neither a
    // parallel run nor an earlier row can interfere.
    QString key() const
    {
        return QStringLiteral("tstHO%1_%2")
            .arg(QCoreApplication::applicationPid())
            .arg(QString::fromLatin1(QTest::currentTestFunction())
                 + QString::fromLatin1(QTest::currentDataTag()).remove(QLatin1Char(' ')));
    }
};

void TestHandOver::initTestCase()
{
    // The traces looked at here are off by default.
    QLoggingCategory::setFilterRules(QStringLiteral("zd.common.debug=true"));
}

void TestHandOver::blockLayout_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("block");
    // Null and empty compare equal as QString, so only the length field, all ones or zero, tells
    // the two apart.
    QTest::newRow("null") << QString() << QByteArray::fromHex("ffffffff");
    QTest::newRow("empty") << QString("") << QByteArray::fromHex("00000000");
    // A length in bytes, high byte first, then two bytes per code unit: 9 units make 18, written
    // 0x12.
    QTest::newRow("ascii") << QString("C:\\a.lumo")
                           << QByteArray::fromHex("00000012" "0043003a005c0061002e006c0075006d006f");
    // Seven units make 14 bytes, as the camera sign takes a surrogate pair. The literal is split
    // after \xa9 because the c would otherwise be read as part of the escape.
    QTest::newRow("non-ascii") << QString::fromUtf8("/r\xc3\xa9" "c/\xf0\x9f\x8e\xa5")
                               << QByteArray::fromHex("0000000e" "002f007200e90063002f" "d83cdfa5");
}

void TestHandOver::blockLayout()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, block);
    QCOMPARE(serialiseHandOverPath(path), block);
    // Padded with zeros to 200 bytes, as a reader gets it from the segment; the length field has
    // to keep the padding out of the path.
    const QString back = deserialiseHandOverPath(block + QByteArray(200 - block.size(), '\0'));
    QCOMPARE(back, path);
    QVERIFY(back.isEmpty() || !back.isNull());
}

void TestHandOver::throughTheSegment_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("received");
    // 98 units take 196 bytes, with the 4 of the length 200, which just fits. One more unit makes
    // 202, and the path goes by file.
    const QString fits = QStringLiteral("/") + QString(97, QLatin1Char('x'));
    const QString tooLong = fits + QLatin1Char('y');
    QString deep = QStringLiteral("/home/u");
    // Starts at 7 units and grows by 16 a turn, to 151 after nine turns; with the file name it is
    // 161, well past the limit.
    while (deep.size() < 140)
        deep += QString::fromUtf8("/Projekte \xc3\xa4 2026");
    deep += QStringLiteral("/talk.lumo");
    QTest::newRow("empty") << QString("") << QString();
    QTest::newRow("null") << QString() << QString();
    QTest::newRow("ascii") << QString("D:\\records\\meeting 1.lumo") << QString("D:\\records\\meeting 1.lumo");
    QTest::newRow("non-ascii") << QString::fromUtf8("/home/\xc3\xbc/\xe4\xbc\x9a\xe8\xad\xb0.lumo")
                               << QString::fromUtf8("/home/\xc3\xbc/\xe4\xbc\x9a\xe8\xad\xb0.lumo");
    QTest::newRow("98 code units fit") << fits << fits;
    QTest::newRow("99 code units go by file") << tooLong << tooLong;
    QTest::newRow("a deep folder goes by file") << deep << deep;
    QTest::newRow("far too long goes by file") << QString(500, QLatin1Char('z')) << QString(500, QLatin1Char('z'));
}

void TestHandOver::throughTheSegment()
{
    QFETCH(QString, path);
    QFETCH(QString, received);

    SingleInstance segment(key(), kHandOverSize);
    QCOMPARE(segment.settle(), SingleInstance::FirstInstance);
    // An earlier, longer hand-over not yet polled: only the last one counts, and its
    // leftover bytes behind the new string do not matter.
    QTest::ignoreMessage(QtDebugMsg, "memcpy to shared memory");
    QVERIFY(handOverPath(segment, QString(95, QLatin1Char('q'))));
    const bool byFile = serialiseHandOverPath(path).size() > kHandOverSize;
    QTest::ignoreMessage(QtDebugMsg, byFile ? "path handed over by file" : "memcpy to shared memory");
    QVERIFY(handOverPath(segment, path));
    // A file handed over is in the private folder and goes once read.
    const QByteArray block = segment.take();
    const QString text = deserialiseHandOverPath(block);
    QString file;
    if (byFile) {
        QVERIFY(text.startsWith(QChar(0x0001) + QStringLiteral("file:")));
        // Skips the marker character and "file:", six characters, to get the bare file name.
        file = QFileInfo(segment.lockFilePath()).absolutePath() + QLatin1Char('/') + text.mid(6);
        QVERIFY(QFile::exists(file));
    }
    // take emptied the segment for the look inside, so the block is put back for takeHandOver.
    QVERIFY(segment.write(block));
    const HandedOver got = takeHandOver(segment);
    QCOMPARE(got.path, received);
    QCOMPARE(got.path.isEmpty(), received.isEmpty());
    QVERIFY(!got.raise);
    if (byFile)
        QVERIFY(!QFile::exists(file));

    // Reading zero-fills the whole segment: the next poll sees nothing.
    QCOMPARE(segment.take(), QByteArray(kHandOverSize, '\0'));
    QVERIFY(takeHandedOverPath(segment).isEmpty());
}

void TestHandOver::raiseRequest()
{
    SingleInstance segment(key(), kHandOverSize);
    QCOMPARE(segment.settle(), SingleInstance::FirstInstance);
    QVERIFY(handOverRaiseRequest(segment));
    const HandedOver got = takeHandOver(segment);
    QVERIFY(got.raise);
    QVERIFY(got.path.isEmpty());
    QVERIFY(!takeHandOver(segment).raise); // taken once
}

void TestHandOver::strangeReferencesRefused_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("plantLink");
    QTest::newRow("out of the folder") << "file:../handover-x" << false;
    QTest::newRow("absolute") << "file:/etc/hostname" << false;
    QTest::newRow("other name") << "file:notes" << false;
    QTest::newRow("a link in the folder") << "file:handover-zdlink" << true;
    // Carries the marker but neither a file reference nor the known raise request.
    QTest::newRow("unknown request") << "open" << false;
}

void TestHandOver::strangeReferencesRefused()
{
    QFETCH(QString, reference);
    QFETCH(bool, plantLink);
    SingleInstance segment(key(), kHandOverSize);
    QCOMPARE(segment.settle(), SingleInstance::FirstInstance);
    const QString folder = QFileInfo(segment.lockFilePath()).absolutePath();
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    // Holds a plausible path, so following the link would show as a non-empty result.
    const QString target = outside.filePath(QStringLiteral("secret"));
    {
        // The inner scope closes the file, so its content is on disk before the hand-over is read.
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("/some/recording.lumo");
    }
    QString link;
    if (plantLink) {
        // The process id keeps the name apart from other runs, since QFile::link fails on a name
        // already taken.
        reference += QString::number(QCoreApplication::applicationPid());
        // Five characters are skipped here, not six, because the marker is added only when the
        // block is written.
        link = folder + QLatin1Char('/') + reference.mid(5);
        QVERIFY(QFile::link(target, link));
    }
    QVERIFY(segment.write(serialiseHandOverPath(QChar(0x0001) + reference)));
    const HandedOver got = takeHandOver(segment);
    QVERIFY(got.path.isEmpty());
    QVERIFY(!got.raise);
    QVERIFY(QFile::exists(target)); // what a link points at is never touched
    // The link itself is removed although its target stays. exists follows a link, so isSymLink is
    // asked as well.
    if (plantLink)
        QVERIFY(!QFileInfo::exists(link) && !QFileInfo(link).isSymLink());
}

QTEST_GUILESS_MAIN(TestHandOver)
#include "tst_handover.moc"
