// SPDX-License-Identifier: GPL-3.0-or-later
// The settings loader: branding, the installer's values, the first-run line, settings.ini
// and the snapshot folder.
#include "Globals.h"
#include "Settings.h"
#include "Startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Creates missing parent folders too, so writing settings.ini under gDataPath also brings the data
// folder into being before any Settings object exists.
void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed QVERIFY returns from this helper only: the test is marked as failed, but its caller
    // runs on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// The marker keeps a file that cannot be opened distinct from an empty one in comparisons.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

// Each test builds its own small installation under m_root: init() makes the root and points HOME
// into it, makeProgramFolder() writes the ini files and sets the paths, and only then is a
// Settings object constructed. Loading and first-run work happen in that constructor, so files a
// test wants read must be written before it.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void brandingAndVersion();
    void language_data();
    void language();
    void firstRunLine();
    void firstRunWithoutInstallerValues();
    void defaultSnapshotFolder();
    void storedValues();
    void givenFolderCreatedAtLastLevelOnly();
    void storeWritesBoth();

private:
    // A program folder with about.ini naming installer.ini, and a home of its own.
    void makeProgramFolder(const QByteArray &installerValues = QByteArray(),
                           bool withRegistryPath = true);
    QString exeDir() const { return m_root->path() + QStringLiteral("/app"); }
    QString home() const { return m_root->path() + QStringLiteral("/home"); }

    std::unique_ptr<QTemporaryDir> m_root;
};

// Qt Test runs this before each test function and each data row, so no files carry over. Replacing
// m_root deletes the previous folder.
void TestSettings::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QDir().mkpath(home());
    qputenv("HOME", home().toLocal8Bit());
    // Under the XDG rules these variables take precedence over HOME, so a value from the
    // developer's session would lead the paths out of the temporary home.
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
}

// A null installerValues leaves installer.ini out, while an empty but non-null one would write an
// empty file. Without withRegistryPath the file may exist, but about.ini does not name it.
void TestSettings::makeProgramFolder(const QByteArray &installerValues, bool withRegistryPath)
{
    QByteArray about = "[BRAND]\nVENDOR_NAME=Vend\nPRODUCT_NAME=Prod\nUI_PREFIX_STRING=Prod Player\n"
                       "WEB_SITE=https://prod.example.org/\n";
    if (withRegistryPath)
        about += "REG_APP_PATH=installer.ini\n";
    about += "[ABOUT]\nTEXT_WORD=Plays'comma' converts and shares.\n";
    writeFile(exeDir() + QStringLiteral("/about.ini"), about);
    writeFile(exeDir() + QStringLiteral("/Version.ini"), "[VERSION]\nUI_TAG_STRING=2.5.1\n");
    if (!installerValues.isNull())
        writeFile(exeDir() + QStringLiteral("/installer.ini"), installerValues);
    // Comes last, when the ini files are in place. gDataPath is global and refers to this test's
    // home only after this call, so tests use it afterwards.
    Startup::initPaths(exeDir());
}

void TestSettings::brandingAndVersion()
{
    makeProgramFolder();
    QCOMPARE(gDataPath, home() + QStringLiteral("/.local/share/Vend/Prod"));
    Settings settings;
    QCOMPARE(settings.productName(), QStringLiteral("Prod Player"));
    QCOMPARE(settings.webSite(), QStringLiteral("https://prod.example.org/"));
    QCOMPARE(settings.version(), QStringLiteral("2.5.1"));
    // The quoted word in TEXT_WORD is turned into the character: "Plays'comma' converts" reads
    // "Plays, converts".
    QCOMPARE(settings.aboutText(), QStringLiteral("Plays, converts and shares."));
    QVERIFY(settings.isHidden());
}

void TestSettings::language_data()
{
    QTest::addColumn<QByteArray>("installer");
    QTest::addColumn<bool>("withRegistryPath");
    QTest::addColumn<int>("language");
    QTest::newRow("installer says German") << QByteArray("Language=1031\n") << true << 1031;
    QTest::newRow("no Language value") << QByteArray("Other=1\n") << true << 1033;
    QTest::newRow("installer file missing") << QByteArray() << true << 1033;
    // installer.ini does hold 1031 here, but nothing points to it, so the fallback 1033 applies.
    QTest::newRow("no registry path") << QByteArray("Language=1031\n") << false << 1033;
}

void TestSettings::language()
{
    QFETCH(QByteArray, installer);
    QFETCH(bool, withRegistryPath);
    QFETCH(int, language);
    makeProgramFolder(installer, withRegistryPath);
    Settings settings;
    QCOMPARE(settings.language(), language);
}

void TestSettings::firstRunLine()
{
    const QString folder = m_root->path() + QStringLiteral("/install user");
    QDir().mkpath(folder);
    // The list's path is joined from both values: "<root>/install user" and "users.txt" give
    // "<root>/install user/users.txt". The space in the folder name must survive.
    makeProgramFolder("Install User Folder=" + folder.toUtf8() + "\nUnUserFile=users.txt\n");
    const QString list = folder + QStringLiteral("/users.txt");
    // The missing data folder is what marks a first run, so setting up the paths must not have
    // created it.
    QVERIFY(!QDir(gDataPath).exists());

    { Settings first; }
    QVERIFY(QDir(gDataPath).exists());
    QCOMPARE(readFile(list), folder.toUtf8() + "\r\n");

    // Not again once the data folder exists.
    { Settings second; }
    QCOMPARE(readFile(list), folder.toUtf8() + "\r\n");
}

void TestSettings::firstRunWithoutInstallerValues()
{
    makeProgramFolder("UnUserFile=users.txt\n");
    { Settings settings; }
    QVERIFY(QDir(gDataPath).exists());
    // With no install folder given, joining an empty folder and "/users.txt" would name a file in
    // the filesystem root.
    QVERIFY(!QFile::exists(QStringLiteral("/users.txt")));
}

void TestSettings::defaultSnapshotFolder()
{
    makeProgramFolder();
    // None of the levels from Pictures down exists yet, and constructing Settings creates them
    // all, unlike for a folder given in settings.ini.
    const QString expected = home() + QStringLiteral("/Pictures/Vend/Prod/screenshot");
    QVERIFY(!QDir(expected).exists());
    Settings settings;
    QCOMPARE(settings.imagePath(), expected);
    QCOMPARE(Settings::defaultImagePath(QStringLiteral("Vend"), QStringLiteral("Prod")), expected);
    QVERIFY(QDir(expected).exists());
    QCOMPARE(settings.imageFormat(), 0);
    // The default is kept out of settings.ini until the user stores it.
    QSettings stored(Settings::settingsFile(), QSettings::IniFormat);
    QVERIFY(!stored.contains(QStringLiteral("IMAGE/PATH")));
}

void TestSettings::storedValues()
{
    makeProgramFolder();
    const QString folder = m_root->path() + QStringLiteral("/shots");
    QDir().mkpath(folder);
    writeFile(gDataPath + QStringLiteral("/settings.ini"),
              "[IMAGE]\nPATH=" + folder.toUtf8() + "\nFORMAT=5\n");
    Settings settings;
    QCOMPARE(settings.imagePath(), folder);
    QCOMPARE(settings.imageFormat(), 5);
}

// For "<root>/shots" the parent exists and the folder is made. For "<root>/missing/shots" the
// parent is absent, so nothing is made, yet imagePath() still returns the stored path unchanged.
void TestSettings::givenFolderCreatedAtLastLevelOnly()
{
    makeProgramFolder();
    const QString oneLevel = m_root->path() + QStringLiteral("/shots");
    writeFile(gDataPath + QStringLiteral("/settings.ini"), "[IMAGE]\nPATH=" + oneLevel.toUtf8() + "\n");
    { Settings settings; }
    QVERIFY(QDir(oneLevel).exists());

    const QString twoLevels = m_root->path() + QStringLiteral("/missing/shots");
    writeFile(gDataPath + QStringLiteral("/settings.ini"), "[IMAGE]\nPATH=" + twoLevels.toUtf8() + "\n");
    Settings settings;
    QCOMPARE(settings.imagePath(), twoLevels);
    QVERIFY(!QDir(twoLevels).exists());
}

void TestSettings::storeWritesBoth()
{
    makeProgramFolder();
    Settings settings;
    settings.storeImageSettings(settings.imagePath(), 0);
    // Replaces the pair stored just before. The folder need not exist to be stored.
    settings.storeImageSettings(QStringLiteral("/some/where"), 2);
    QCOMPARE(settings.imagePath(), QStringLiteral("/some/where"));
    QCOMPARE(settings.imageFormat(), 2);
    // A separate reader of the file shows that the values reached settings.ini and not just the
    // getters of the live object.
    QSettings stored(Settings::settingsFile(), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("IMAGE/PATH")).toString(), QStringLiteral("/some/where"));
    QCOMPARE(stored.value(QStringLiteral("IMAGE/FORMAT")).toInt(), 2);
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
