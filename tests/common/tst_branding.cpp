// SPDX-License-Identifier: GPL-3.0-or-later
#include "Branding.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Checks that readBranding collects its fields from about.ini and Version.ini in one folder, and
// that decodeAboutText turns the 'comma' token into a real comma. The file tests write small ini
// files into a temporary folder and read them back; the table test calls the decoder directly on
// raw bytes.
class TestBranding : public QObject
{
    Q_OBJECT

private slots:
    void readsBothFiles();
    void missingFilesReadEmpty();
    void aboutText_data();
    void aboutText();
};

namespace {
// False when the file can't be opened or is written only in part. The file is closed on return, so
// the reader sees all of it.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
}  // namespace

void TestBranding::readsBothFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath(QStringLiteral("about.ini")),
                      "[BRAND]\n"
                      "VENDOR_NAME=Zida\n"
                      "PRODUCT_NAME=Darero Player\n"
                      "UI_PREFIX_STRING=Zida Darero\n"
                      "WEB_SITE=http://www.example.com/zida\n"
                      "REG_APP_PATH=installer.ini\n"
                      "[ABOUT]\n"
                      "TEXT_WORD=Plays'comma' converts'comma' and shares \xc3\xa9\xe2\x80\x94recordings.\n"));
    // The tag comes from this second file, while the other fields come from about.ini.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("Version.ini")), "[VERSION]\nUI_TAG_STRING=1.2.3 (build 45)\n"));

    const Branding b = readBranding(dir.path());
    QCOMPARE(b.vendorName, QStringLiteral("Zida"));
    QCOMPARE(b.productName, QStringLiteral("Darero Player"));
    QCOMPARE(b.uiPrefixString, QStringLiteral("Zida Darero"));
    QCOMPARE(b.webSite, QStringLiteral("http://www.example.com/zida"));
    QCOMPARE(b.regAppPath, QStringLiteral("installer.ini"));
    // Both tokens became commas, and the UTF-8 bytes were read as an accented e and a long dash.
    QCOMPARE(b.aboutText, QString::fromUtf8("Plays, converts, and shares \xc3\xa9\xe2\x80\x94recordings."));
    QCOMPARE(b.uiTagString, QStringLiteral("1.2.3 (build 45)"));
}

void TestBranding::missingFilesReadEmpty()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath(QStringLiteral("about.ini")), "[BRAND]\nVENDOR_NAME=Zida\n"));
    const Branding b = readBranding(dir.path());
    QCOMPARE(b.vendorName, QStringLiteral("Zida"));
    // A missing key, a missing section and a missing file each leave their field empty without
    // spoiling vendorName.
    QVERIFY(b.productName.isEmpty());
    QVERIFY(b.aboutText.isEmpty());
    QVERIFY(b.uiTagString.isEmpty());  // no Version.ini

    // Even a folder that does not exist gives an empty result.
    const Branding none = readBranding(dir.filePath(QStringLiteral("nowhere")));
    QVERIFY(none.vendorName.isEmpty());
    QVERIFY(none.regAppPath.isEmpty());
}

void TestBranding::aboutText_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("text");
    QTest::newRow("between words") << QByteArray("a'comma'b") << QString("a,b");
    // Tokens side by side are replaced one by one, and so is one at the very end.
    QTest::newRow("every one") << QByteArray("'comma''comma'x'comma'") << QString(",,x,");
    // Upper case, missing quotes or half a pair leave the text as it is.
    QTest::newRow("only the exact token") << QByteArray("'Comma' comma 'comma") << QString("'Comma' comma 'comma");
    QTest::newRow("utf-8") << QByteArray("\xe4\xbc\x9a'comma'\xc3\xa9") << QString::fromUtf8("\xe4\xbc\x9a,\xc3\xa9");
}

void TestBranding::aboutText()
{
    QFETCH(QByteArray, raw);
    QFETCH(QString, text);
    QCOMPARE(decodeAboutText(raw), text);
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestBranding)
#include "tst_branding.moc"
