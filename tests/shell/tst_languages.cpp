// The built translations: one per language the player offers, each loading into the main
// window and changing its texts.
#include "Globals.h"
#include "Settings.h"
#include "dazidaz_player.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {
const int kOffered[] = {1028, 1029, 1030, 1031, 1034, 1035, 1036, 1038, 1040, 1041, 1042,
                        1043, 1044, 1045, 1046, 1048, 1049, 1053, 1054, 1055, 2052};

QString languageFolder()
{
    return QStringLiteral(ZD_APP_DIR "/language");
}
}  // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneFilePerLanguage();
    void loadsAndChangesTexts_data();
    void loadsAndChangesTexts();

private:
    QTemporaryDir m_dir;
};

void TestLanguages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    gDataPath = m_dir.path() + QStringLiteral("/data");
    // The window loads ./language/ from the current folder, as the program does.
    QDir::setCurrent(QStringLiteral(ZD_APP_DIR));
}

void TestLanguages::oneFilePerLanguage()
{
    QStringList expected;
    for (int id : kOffered)
        expected << dazidaz_player::languageName(id) + QStringLiteral(".qm");
    QStringList built = QDir(languageFolder()).entryList({QStringLiteral("*.qm")}, QDir::Files);
    expected.sort();
    built.sort();
    QCOMPARE(built, expected);
}

void TestLanguages::loadsAndChangesTexts_data()
{
    QTest::addColumn<int>("identifier");
    for (int id : kOffered)
        QTest::newRow(qPrintable(dazidaz_player::languageName(id))) << id;
}

void TestLanguages::loadsAndChangesTexts()
{
    QFETCH(int, identifier);
    const QString file = languageFolder() + QLatin1Char('/') + dazidaz_player::languageName(identifier)
                         + QStringLiteral(".qm");
    QTranslator translator;
    QVERIFY2(translator.load(file), qPrintable(file));
    if (translator.isEmpty())
        QSKIP("no text of this language is translated yet");

    // A program folder whose installer values choose the language.
    const QString exe = m_dir.path() + QStringLiteral("/app%1").arg(identifier);
    QVERIFY(QDir().mkpath(exe));
    QFile about(exe + QStringLiteral("/about.ini"));
    QVERIFY(about.open(QIODevice::WriteOnly));
    about.write("[BRAND]\nREG_APP_PATH=installer.ini\n");
    about.close();
    QFile installer(exe + QStringLiteral("/installer.ini"));
    QVERIFY(installer.open(QIODevice::WriteOnly));
    installer.write("Language=" + QByteArray::number(identifier) + "\n");
    installer.close();
    gExePath = exe;

    auto window = std::make_unique<dazidaz_player>(QStringList{QStringLiteral("zidadarero")});
    QCOMPARE(window->settings()->language(), identifier);
    // The form's texts are applied again on the language change the installation posts.
    auto *recording = window->findChild<QPushButton *>(QStringLiteral("btnRecording"));
    QTRY_VERIFY2(recording->text() != QLatin1String("Start Recording"), qPrintable(recording->text()));
    QVERIFY(!recording->text().isEmpty());
    const QString warning = QCoreApplication::translate("dazidaz_player", "Should load a lumo file first.");
    QVERIFY(warning != QLatin1String("Should load a lumo file first."));
    window.reset();
    // Gone with the window.
    QCOMPARE(QCoreApplication::translate("dazidaz_player", "Should load a lumo file first."),
             QStringLiteral("Should load a lumo file first."));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
