// SPDX-License-Identifier: GPL-3.0-or-later
// The built translations: one per language the player offers, each loading into the main
// window and changing its texts.
#include "Globals.h"
#include "Settings.h"
#include "UiProgress.h"
#include "dazidaz_player.h"

#include <QDir>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {
// languageName() must give each of these a name of its own, since the name is also the file name
// of the translation: 1031 gives German and German.qm. English, 1033, is not in the list because
// it has no file.
const int kOffered[] = {1028, 1029, 1030, 1031, 1034, 1035, 1036, 1038, 1040, 1041, 1042,
                        1043, 1044, 1045, 2070, 1048, 1049, 1053, 1054, 1055, 2052};

QString languageFolder()
{
    return QStringLiteral(ZD_APP_DIR "/language");
}
}  // namespace

// Nearly every check goes through openWindow(), which writes a small installation for one language
// and starts a window on it. A window's translations last as long as the window, so the tests that
// look at the texts afterwards destroy it first.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneFilePerLanguage();
    void brazilianStaysEnglish();
    void loadsAndChangesTexts_data();
    void loadsAndChangesTexts();
    void qtTextsInGerman();
    void qtTextsFollowTheLanguage_data();
    void qtTextsFollowTheLanguage();

private:
    std::unique_ptr<dazidaz_player> openWindow(int identifier);
    QTemporaryDir m_dir;
};

// The language is reached in two steps: about.ini names installer.ini, and that holds the
// identifier, for example Language=1031 in the folder app1031. Null if a folder or file cannot be
// made. The window is returned without being shown.
std::unique_ptr<dazidaz_player> TestLanguages::openWindow(int identifier)
{
    // A program folder whose installer values choose the language.
    const QString exe = m_dir.path() + QStringLiteral("/app%1").arg(identifier);
    QFile about(exe + QStringLiteral("/about.ini"));
    QFile installer(exe + QStringLiteral("/installer.ini"));
    // The order matters: mkpath() has to make the folder before the files in it can be opened.
    // Opening for writing empties files left there by an earlier test with the same identifier.
    if (!QDir().mkpath(exe) || !about.open(QIODevice::WriteOnly) || !installer.open(QIODevice::WriteOnly))
        return nullptr;
    about.write("[BRAND]\nREG_APP_PATH=installer.ini\n");
    about.close();
    installer.write("Language=" + QByteArray::number(identifier) + "\n");
    installer.close();
    // Set before the window is constructed, which reads the language from this folder, and left
    // pointing there until the next call.
    gExePath = exe;
    return std::make_unique<dazidaz_player>(QStringList{QStringLiteral("zidadarero")});
}

void TestLanguages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    gDataPath = m_dir.path() + QStringLiteral("/data");
    // The window loads ./language/ from the current folder, as the program does.
    QDir::setCurrent(QStringLiteral(ZD_APP_DIR));
}

// Compares the whole lists, so a missing translation fails as much as one that no offered language
// uses. Both are sorted because the folder's order differs from that of the table.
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

void TestLanguages::brazilianStaysEnglish()
{
    // The Portuguese file is European Portuguese; an installation that chose Brazilian
    // Portuguese gets the default language rather than it.
    QCOMPARE(dazidaz_player::languageName(2070), QStringLiteral("Portuguese"));
    QCOMPARE(dazidaz_player::languageName(1046), QStringLiteral("English"));
    QVERIFY(!QFile::exists(languageFolder() + QStringLiteral("/English.qm")));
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
    // A file can load and yet hold no finished text. There is nothing to see in the window then,
    // so the language is skipped instead of failing.
    if (translator.isEmpty())
        QSKIP("no text of this language is translated yet");

    auto window = openWindow(identifier);
    QVERIFY(window);
    QCOMPARE(window->settings()->language(), identifier);
    // The form's texts are applied again on the language change the installation posts.
    auto *recording = window->findChild<QPushButton *>(QStringLiteral("btnRecording"));
    // The change reaches the form through a posted event, so it shows only once the event loop has
    // run; hence the repeated check.
    QTRY_VERIFY2(recording->text() != QLatin1String("Start Recording"), qPrintable(recording->text()));
    QVERIFY(!recording->text().isEmpty());
    // Looked up by context rather than read from a widget: this covers the texts used in code,
    // while the button above covers those of the form.
    const QString warning = QCoreApplication::translate("dazidaz_player", "Should load a lumo file first.");
    QVERIFY(warning != QLatin1String("Should load a lumo file first."));
    // Destroying the window has to take its translators out of the application, or the next row
    // would start with this language.
    window.reset();
    // Gone with the window.
    QCOMPARE(QCoreApplication::translate("dazidaz_player", "Should load a lumo file first."),
             QStringLiteral("Should load a lumo file first."));
}

void TestLanguages::qtTextsInGerman()
{
    // What Qt itself draws speaks the program's language: the progress dialog made before the
    // language was loaded, message-box buttons, the open dialog, shortcut names.
    UiProgress progress;
    auto window = openWindow(1031);
    QVERIFY(window);
    QTRY_COMPARE(progress.findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(), QStringLiteral("Abbrechen"));
    QMessageBox box(QMessageBox::Warning, QString(), QString(), QMessageBox::Yes | QMessageBox::No | QMessageBox::YesToAll);
    // The ampersand marks the shortcut letter, and its place may differ between Qt versions; it is
    // taken out so that the word alone is compared.
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Ja"));
    QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Nein"));
    QCOMPARE(box.button(QMessageBox::YesToAll)->text().remove(QLatin1Char('&')), QStringLiteral("Ja, alle"));
    QFileDialog open(nullptr, QString(), QDir::homePath());
    // Qt's own dialog is made of widgets that findChild() can reach; a native one would bring no
    // button box to look into.
    open.setOption(QFileDialog::DontUseNativeDialog);
    auto *buttons = open.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Open)->text().remove(QLatin1Char('&')), QStringLiteral("Öffnen"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Abbrechen"));
    QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_O).toString(QKeySequence::NativeText), QStringLiteral("Strg+O"));
    window.reset();
    QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_O).toString(QKeySequence::NativeText), QStringLiteral("Ctrl+O"));
}

void TestLanguages::qtTextsFollowTheLanguage_data()
{
    QTest::addColumn<int>("identifier");
    for (int id : kOffered)
        QTest::newRow(qPrintable(dazidaz_player::languageName(id))) << id;
}

void TestLanguages::qtTextsFollowTheLanguage()
{
    // Qt's own translation is loaded whenever Qt has one for exactly this language.
    QFETCH(int, identifier);
    const QString qtFile = dazidaz_player::qtTranslationFile(identifier);
    // Worked out independently of the player, from the files in Qt's translation folder. The
    // comparison holds in both directions: a file Qt has must be found, and where it has none the
    // player must return an empty name.
    const bool expected = QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_")
                                        + dazidaz_player::languageCode(identifier) + QStringLiteral(".qm"));
    QCOMPARE(!qtFile.isEmpty(), expected);
    if (!expected)
        QSKIP("Qt has no translation of its own for this language");
    auto window = openWindow(identifier);
    QVERIFY(window);
    // Made after the window, so that its button takes its text with the window's translations in
    // place.
    QMessageBox box(QMessageBox::Warning, QString(), QString(), QMessageBox::Yes);
    QVERIFY2(box.button(QMessageBox::Yes)->text() != QLatin1String("&Yes"), qPrintable(box.button(QMessageBox::Yes)->text()));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
