// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window: its pages, OK and Cancel, and the upload page against the local
// service emulator.
#include "DialogAnswerer.h"
#include "Globals.h"
#include "ServiceEmulator.h"
#include "Settings.h"
#include "TestBrowser.h"
#include "UploadIntf.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

using Site = UploadIntf::SOCIALSITE;

namespace {

// QVERIFY returns from this helper alone, so a failed open marks the test as failed but the caller
// still carries on. The file is closed when the QFile goes out of scope, which puts the text on
// disk before the caller continues. Truncate lets a later call replace an earlier file completely.
void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Searches the whole tree below the parent by object name and type. A missing child gives a
// warning and a null pointer, and the tests use the result unchecked, so after renaming a widget
// the warning just before a crash tells which name is stale. The default type serves tests that
// need just the enabled state or the identity of a widget.
template <typename T = QWidget>
T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

}  // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so every run has
// its own folder, emulator and window. The window is not built by init() but by the first open(),
// which leaves a test room to change about.ini or settings.ini beforehand.
class TestSettingsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aboutPage_data();
    void aboutPage();
    void pageShownLastStays();
    void okStoresCancelDiscards();
    void unknownFormatKeepsChoice();
    void folderDialog();
    void languageChoice_data();
    void languageChoice();
    void longerTextsFit_data();
    void longerTextsFit();

    void linkTextsFromTheStart();
    void youtubeLinkThenActivate();
    void driveLinkThenCancelUnlinks();
    void dropboxLinkThenOkThenUnlink();
    void failedChecks_data();
    void failedChecks();

private:
    Settings *open();
    void writeAbout(const QByteArray &webSite);
    QString exeDir() const { return m_dir->path() + QStringLiteral("/app"); }
    QPair<QString, QString> accountOf(Site site);
    QString accountName(Site site) { return accountOf(site).first; }

    // Members are destroyed in reverse order of declaration, so the window goes first, then the
    // emulator, then the folder, the same order that cleanup() uses. Keep it when adding members.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ServiceEmulator> m_emu;
    std::unique_ptr<Settings> m_settings;
};

void TestSettingsWindow::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zidadarero"));
    qputenv("ZD_GOOGLE_CLIENT_NUMBER", "123456789012-abcdefghijklmnopqrstuvwxyz012345");
    qputenv("ZD_GOOGLE_CLIENT_SECRET", "AbCdEfGhIjKlMnOpQrStUv12");
    qputenv("ZD_DROPBOX_APP_KEY", "abcdefghijklmno");
    qputenv("ZD_DROPBOX_APP_SECRET", "pqrstuvwxyz0123");
    qputenv("ZD_CREDENTIALS_FILE", "/nonexistent/credentials.ini");
    // QSignalSpy can record a signal argument of a custom type only if the type is registered. The
    // tests spy on verifyCompleted and read the site back from its first argument.
    qRegisterMetaType<UploadIntf::SOCIALSITE>();
}

// Order matters here: the folder comes first because all paths derive from it, and the emulator
// must exist before it can write its configuration. All of this is in place before a test can call
// open().
void TestSettingsWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_emu = std::make_unique<ServiceEmulator>();
    qputenv("HOME", m_dir->path().toLocal8Bit());
    // QFile does not create missing folders, so this one must exist before about.ini and
    // Version.ini are written into it.
    QDir().mkpath(exeDir());
    // These two globals outlive a test, so they are set again for each new temporary folder. The
    // Dropbox test later looks for upload.ini under gDataPath.
    gExePath = exeDir();
    gDataPath = m_dir->path() + QStringLiteral("/data");
    QDir().mkpath(gDataPath);
    qputenv("ZELTSOCIAL_CONFIG", m_emu->writeConfig(m_dir->path(), 30000, 64 * 1024).toLocal8Bit());
    writeAbout("https://prod.example.org");
    writeFile(exeDir() + QStringLiteral("/Version.ini"), "[VERSION]\nUI_TAG_STRING=2.5.1\n");
}

// Rewrites the whole about.ini; just the web address varies, and it goes in unescaped. The word
// 'comma' in quotes is a placeholder: aboutPage() expects "Plays'comma' converts" to be shown as
// "Plays, converts".
void TestSettingsWindow::writeAbout(const QByteArray &webSite)
{
    writeFile(exeDir() + QStringLiteral("/about.ini"),
              "[BRAND]\nVENDOR_NAME=Vend\nPRODUCT_NAME=Prod\nUI_PREFIX_STRING=Prod Player\nWEB_SITE=" + webSite
                  + "\n[ABOUT]\nTEXT_WORD=Plays'comma' converts and shares.\n");
}

void TestSettingsWindow::cleanup()
{
    // The window holds the upload service, which must go before its emulator.
    m_settings.reset();
    m_emu.reset();
    // Goes last because destroying a QTemporaryDir deletes the folder with the files that the
    // window and the emulator were given.
    m_dir.reset();
}

// The first call in a test builds the window; later calls refresh and show the same object. Tests
// rely on this when they keep pointers to child widgets across calls. The window stays owned by
// m_settings, so callers must not delete the result.
Settings *TestSettingsWindow::open()
{
    if (!m_settings)
        m_settings = std::make_unique<Settings>();
    m_settings->refresh();
    m_settings->show();
    return m_settings.get();
}

// Account name and default folder as the upload service has them.
QPair<QString, QString> TestSettingsWindow::accountOf(Site site)
{
    // Each getInstance() in these tests is paired with a releaseInstance(). The two other strings
    // that getAccount() fills are dropped.
    UploadIntf *up = UploadIntf::getInstance();
    QString account, data, folder, spare;
    up->getAccount(site, account, data, folder, spare);
    up->releaseInstance();
    return {account, folder};
}

void TestSettingsWindow::aboutPage_data()
{
    QTest::addColumn<QByteArray>("site");
    QTest::newRow("plain address") << QByteArray("https://prod.example.org");
    // The characters &, < and > have a meaning in HTML, so this row shows whether the address is
    // escaped when it is put into the label's rich text.
    QTest::newRow("address with a query") << QByteArray("https://prod.example.org/?a=1&b=<2>");
}

void TestSettingsWindow::aboutPage()
{
    QFETCH(QByteArray, site);
    // Replaces the default about.ini from init() while no window exists yet.
    writeAbout(site);
    Settings *settings = open();
    QCOMPARE(settings->windowTitle(), QStringLiteral("Setting"));
    QCOMPARE(child<QLabel>(settings, "labelProduct")->text(), QStringLiteral("Prod Player"));
    QCOMPARE(child<QLabel>(settings, "labelContent")->text(),
             QStringLiteral("Version 2.5.1\n\nPlays, converts and shares."));

    // The address itself is the link text; the link points to it with "/" appended.
    QTextDocument link;
    // Parsing the label's markup back into a document compares what the user sees and not how the
    // HTML is written: an escaped &lt;2&gt; comes out as <2> again.
    link.setHtml(child<QLabel>(settings, "labelComWeb")->text());
    QCOMPARE(link.toPlainText(), QString::fromUtf8(site));
    const QTextBlock block = link.begin();
    // The link target belongs to the character format of the first text fragment. For the second
    // row it ends in "b=<2>/", since the slash is appended even after a query.
    QCOMPARE(block.begin().fragment().charFormat().anchorHref(), QString::fromUtf8(site) + QLatin1Char('/'));
}

void TestSettingsWindow::pageShownLastStays()
{
    Settings *settings = open();
    auto *pages = child<QStackedWidget>(settings, "stackedWidget");
    QCOMPARE(pages->currentWidget(), child(settings, "pageAbout"));
    QVERIFY(child<QToolButton>(settings, "btnAbout")->isChecked());

    child<QToolButton>(settings, "btnUpload")->click();
    QCOMPARE(pages->currentWidget(), child(settings, "pageUpload"));
    child<QToolButton>(settings, "btnImage")->click();
    QCOMPARE(pages->currentWidget(), child(settings, "pageImage"));
    child<QPushButton>(settings, "btnCancel")->click();
    QVERIFY(!settings->isVisible());

    // Reopens the same window object, so this checks that refreshing and showing it leaves the
    // page chosen before Cancel in place.
    open();
    QCOMPARE(pages->currentWidget(), child(settings, "pageImage"));
    QVERIFY(child<QToolButton>(settings, "btnImage")->isChecked());
}

void TestSettingsWindow::okStoresCancelDiscards()
{
    Settings *settings = open();
    const QString stored = settings->imagePath();
    QVERIFY(QDir(stored).exists());
    auto *path = child<QLineEdit>(settings, "lineEditPath");
    QCOMPARE(path->text(), stored);
    QVERIFY(child<QRadioButton>(settings, "rbtnBmp")->isChecked());

    // Cancel: nothing stored, and the next showing has the stored values again.
    path->setText(m_dir->path());
    child<QRadioButton>(settings, "rbtnPng")->setChecked(true);
    // One spy covers both halves of the test: the count must still be 0 after Cancel and exactly 1
    // after OK.
    QSignalSpy applied(settings, &Settings::settingsApplied);
    child<QPushButton>(settings, "btnCancel")->click();
    QVERIFY(!settings->isVisible());
    QCOMPARE(settings->imagePath(), stored);
    QCOMPARE(settings->imageFormat(), 0);
    // Asks whether the key exists and not for its value, so even writing the unchanged default
    // path to the file would fail here.
    QVERIFY(!QSettings(Settings::settingsFile(), QSettings::IniFormat).contains(QStringLiteral("IMAGE/PATH")));
    QCOMPARE(applied.size(), 0);
    open();
    QCOMPARE(path->text(), stored);
    QVERIFY(child<QRadioButton>(settings, "rbtnBmp")->isChecked());

    // OK: stored in the object and in settings.ini.
    path->setText(m_dir->path());
    // The format is stored as a number: the BMP button corresponds to 0, as checked above, and
    // JPEG to 1.
    child<QRadioButton>(settings, "rbtnJpeg")->setChecked(true);
    child<QPushButton>(settings, "btnOK")->click();
    QVERIFY(!settings->isVisible());
    QCOMPARE(applied.size(), 1);
    QCOMPARE(settings->imagePath(), m_dir->path());
    QCOMPARE(settings->imageFormat(), 1);
    QSettings ini(Settings::settingsFile(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("IMAGE/PATH")).toString(), m_dir->path());
    QCOMPARE(ini.value(QStringLiteral("IMAGE/FORMAT")).toInt(), 1);
}

void TestSettingsWindow::unknownFormatKeepsChoice()
{
    {
        QSettings ini(Settings::settingsFile(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("IMAGE/FORMAT"), 5);
    }
    Settings *settings = open();
    // The number 5 matches no radio button. The window still reports it unchanged, while the
    // buttons keep whatever was checked: BMP at first, then PNG after the second open(). With a
    // known format, reopening would reset the buttons to the stored choice, as
    // okStoresCancelDiscards() shows.
    QCOMPARE(settings->imageFormat(), 5);
    QVERIFY(child<QRadioButton>(settings, "rbtnBmp")->isChecked());
    child<QRadioButton>(settings, "rbtnPng")->setChecked(true);
    open();
    QVERIFY(child<QRadioButton>(settings, "rbtnPng")->isChecked());
}

void TestSettingsWindow::folderDialog()
{
    const QString chosen = m_dir->path() + QStringLiteral("/shots");
    QVERIFY(QDir().mkpath(chosen));
    Settings *settings = open();
    auto *path = child<QLineEdit>(settings, "lineEditPath");
    const QString before = path->text();
    {
        // A single empty answer acts as a dismissed dialog: the dialog is still counted, but the
        // path stays as it was. The block ends this answerer before the next one takes over.
        DialogAnswerer cancel(QStringList{QString()});
        child<QPushButton>(settings, "btnPath")->click();
        QCOMPARE(cancel.fileDialogs, 1);
        QCOMPARE(cancel.lastCaption, QStringLiteral("Destination search / Browse Destination:"));
        QCOMPARE(path->text(), before);
    }
    DialogAnswerer choose(QStringList{chosen});
    child<QPushButton>(settings, "btnPath")->click();
    QCOMPARE(choose.fileDialogs, 1);
    QCOMPARE(path->text(), chosen);
}

// Each row gives the installer's values, the system locale and the expected Windows language
// number. A usable installer number wins; otherwise the locale decides, and a locale without a
// match falls back to 1033, English.
void TestSettingsWindow::languageChoice_data()
{
    QTest::addColumn<QVariantMap>("installer");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("language");
    const QVariantMap none;
    const QVariantMap german{{QStringLiteral("Language"), 1031}};
    QTest::newRow("installer wins over the locale") << german << "ja_JP" << 1031;
    // An installer number is taken as it is, even if no translation goes with it: 1032 stays 1032.
    // The same language coming from the locale, el_GR below, gives 1033 instead.
    QTest::newRow("installer value not in the table") << QVariantMap{{QStringLiteral("Language"), 1032}}
                                                      << "de_DE" << 1032;
    // Text that is not a number counts as no installer value, so fr_FR decides and gives 1036.
    QTest::newRow("installer value not a number") << QVariantMap{{QStringLiteral("Language"), QStringLiteral("x")}}
                                                  << "fr_FR" << 1036;
    QTest::newRow("German locale") << none << "de_AT" << 1031;
    QTest::newRow("Japanese locale") << none << "ja_JP" << 1041;
    QTest::newRow("Chinese of Taiwan") << none << "zh_TW" << 1028;
    // Chinese is told apart by script as well as by country: Hong Kong with the Traditional script
    // gets the same file as Taiwan, and Singapore with the Simplified script the same as China.
    QTest::newRow("Traditional script") << none << "zh_Hant_HK" << 1028;
    QTest::newRow("Chinese of China") << none << "zh_CN" << 2052;
    QTest::newRow("Simplified script in Singapore") << none << "zh_Hans_SG" << 2052;
    QTest::newRow("Norwegian Bokmal") << none << "nb_NO" << 1044;
    QTest::newRow("Norwegian Nynorsk") << none << "nn_NO" << 1044;
    // The Portuguese file is European Portuguese: Brazil has no file and stays in English.
    QTest::newRow("European Portuguese") << none << "pt_PT" << 2070;
    QTest::newRow("Portuguese of Mozambique") << none << "pt_MZ" << 2070;
    QTest::newRow("Brazilian Portuguese") << none << "pt_BR" << 1033;
    QTest::newRow("Thai") << none << "th_TH" << 1054;
    QTest::newRow("Greek is not offered") << none << "el_GR" << 1033;
    QTest::newRow("C locale") << none << "C" << 1033;
}

void TestSettingsWindow::languageChoice()
{
    QFETCH(QVariantMap, installer);
    QFETCH(QString, locale);
    QFETCH(int, language);
    // languageFor() is static and takes both inputs as arguments, so no window is opened and the
    // locale of the machine running the test has no influence.
    QCOMPARE(Settings::languageFor(installer, QLocale(locale)), language);
}

void TestSettingsWindow::longerTextsFit_data()
{
    QTest::addColumn<QString>("file");
    // ZD_APP_DIR must be a string literal macro, because it is joined with "/language" at compile
    // time. Each .qm file found there becomes a row, so a new translation is covered without
    // changing the test.
    const QDir folder(QStringLiteral(ZD_APP_DIR "/language"));
    for (const QString &name : folder.entryList({QStringLiteral("*.qm")}, QDir::Files))
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
    // Without rows the test would run once with no data to fetch, so an empty folder skips it.
    if (folder.entryList({QStringLiteral("*.qm")}, QDir::Files).isEmpty())
        QSKIP("no translations built");
}

void TestSettingsWindow::longerTextsFit()
{
    QFETCH(QString, file);
    QTranslator translator;
    QVERIFY(translator.load(file));
    // The window is built before the translator is installed, so its texts have to change while it
    // is open, not just at construction.
    Settings *settings = open();
    QCoreApplication::installTranslator(&translator);
    // Installing a translator makes Qt send language change events to the top-level windows; they
    // must be handled before the sizes are measured.
    QCoreApplication::processEvents();
    open();
    // The size needed and the sample text are taken while the translation is still installed,
    // since removing it triggers another language change. The text just helps to read a failure
    // message.
    const QSize needed = settings->layout()->minimumSize();
    const QString text = child<QToolButton>(settings, "btnUpload")->text();
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(settings->width() >= needed.width() && settings->height() >= needed.height(),
             qPrintable(QStringLiteral("%1x%2 for %3x%4 (%5)").arg(settings->width()).arg(settings->height())
                            .arg(needed.width()).arg(needed.height()).arg(text)));
    // Short texts must not shrink the window: 600x400 is the lower limit in every language.
    QVERIFY(settings->width() >= 600 && settings->height() >= 400);
}

void TestSettingsWindow::linkTextsFromTheStart()
{
    Settings *settings = open();
    for (const char *name : {"btnGoogleDriveUser", "btnDropboxUser", "btnYoutubeUser"}) {
        auto *button = child<QPushButton>(settings, name);
        QCOMPARE(button->text(), QStringLiteral("Link"));
        QVERIFY(button->isEnabled());
    }
    for (const char *name : {"btnIconGoogleDrive", "btnIconDropbox", "btnIconYoutube"})
        QVERIFY(!child(settings, name)->isEnabled());
    QCOMPARE(child<QPushButton>(settings, "btnVerify")->text(), QStringLiteral("Activate"));
}

void TestSettingsWindow::youtubeLinkThenActivate()
{
    TestBrowser browser(*m_emu);
    Settings *settings = open();
    UploadIntf *up = UploadIntf::getInstance();
    // The spy is attached before the link is started, so the signal cannot be missed. It stays
    // usable after the release below because the window holds the service too.
    QSignalSpy verified(up, &UploadIntf::verifyCompleted);
    up->releaseInstance();

    auto *link = child<QPushButton>(settings, "btnYoutubeUser");
    link->click();
    QVERIFY(!link->isEnabled());
    QVERIFY(verified.wait(20000));
    QVERIFY(verified[0][1].toBool());
    // Polled, because the account name may become available slightly later than the signal.
    QTRY_COMPARE(accountName(UploadIntf::YOUTUBE), m_emu->channelTitle);
    // The page changes only on "Activate".
    QVERIFY(!link->isEnabled());
    QVERIFY(child<QLabel>(settings, "labelYoutubeUser")->text().isEmpty());

    child<QPushButton>(settings, "btnVerify")->click();
    QVERIFY(link->isEnabled());
    QCOMPARE(link->text(), QStringLiteral("Unlink"));
    QVERIFY(child(settings, "btnIconYoutube")->isEnabled());
    QCOMPARE(child<QLabel>(settings, "labelYoutubeUser")->text(), m_emu->channelTitle);
    // Uses findChild directly since the label is expected to be absent, and child() would print a
    // warning for that.
    QVERIFY(!settings->findChild<QLabel *>(QStringLiteral("labelYoutubeFolder")));
    // Other services were not touched.
    QVERIFY(!child(settings, "btnIconGoogleDrive")->isEnabled());
    // "Activate" must work from the result already received, without a second trip to the browser.
    QCOMPARE(browser.opened.size(), 1);
}

void TestSettingsWindow::driveLinkThenCancelUnlinks()
{
    TestBrowser browser(*m_emu);
    Settings *settings = open();
    child<QPushButton>(settings, "btnGoogleDriveUser")->click();
    // Waits until the service itself has the account, so that Cancel has something to undo.
    QTRY_COMPARE_WITH_TIMEOUT(accountName(UploadIntf::GOOGLEDRIVE), m_emu->driveAccount, 20000);

    child<QPushButton>(settings, "btnCancel")->click();
    QVERIFY(!settings->isVisible());
    // Linking takes effect in the service at once, not on OK, so Cancel has to remove the account
    // again and not merely reset the page.
    QVERIFY(accountName(UploadIntf::GOOGLEDRIVE).isEmpty());
    open();
    auto *link = child<QPushButton>(settings, "btnGoogleDriveUser");
    QCOMPARE(link->text(), QStringLiteral("Link"));
    QVERIFY(link->isEnabled());
    QVERIFY(!child(settings, "btnIconGoogleDrive")->isEnabled());
    QVERIFY(child<QLabel>(settings, "labelGoogleDriveUser")->text().isEmpty());
}

void TestSettingsWindow::dropboxLinkThenOkThenUnlink()
{
    TestBrowser browser(*m_emu);
    DialogAnswerer answerer;  // grants the permission question
    Settings *settings = open();
    UploadIntf *up = UploadIntf::getInstance();
    QSignalSpy verified(up, &UploadIntf::verifyCompleted);
    up->releaseInstance();

    auto *link = child<QPushButton>(settings, "btnDropboxUser");
    // Runs the permission question and the token dialog until the token has come.
    link->click();
    QCOMPARE(answerer.boxTexts.size(), 1);
    QCOMPARE(browser.opened.size(), 1);
    // Having the token is not enough to finish: the button stays disabled until the account check
    // that OK starts has completed.
    QVERIFY(!link->isEnabled());

    // OK closes the window; the check it starts still updates the page.
    child<QPushButton>(settings, "btnOK")->click();
    QVERIFY(!settings->isVisible());
    // wait() looks for a signal that arrives from now on, so this relies on the check finishing in
    // the event loop and not inside the click on OK.
    QVERIFY(verified.wait(20000));
    QCOMPARE(verified[0][0].value<Site>(), UploadIntf::DROPBOX);
    QTRY_VERIFY(link->isEnabled());
    QCOMPARE(link->text(), QStringLiteral("Unlink"));
    QVERIFY(child(settings, "btnIconDropbox")->isEnabled());
    QCOMPARE(child<QLabel>(settings, "labelDropboxUser")->text(), m_emu->dropboxAccount);
    QCOMPARE(child<QLabel>(settings, "labelDropboxFolder")->text(), QStringLiteral("Folder:public/RodedoVovuze"));

    // Unlinking forgets the account and its folder, also in upload.ini.
    open();
    // The same button now reads "Unlink". The click takes effect immediately; the checks below
    // pass without OK being pressed.
    link->click();
    QCOMPARE(link->text(), QStringLiteral("Link"));
    QVERIFY(!child(settings, "btnIconDropbox")->isEnabled());
    QVERIFY(child<QLabel>(settings, "labelDropboxUser")->text().isEmpty());
    QVERIFY(child<QLabel>(settings, "labelDropboxFolder")->text().isEmpty());
    QVERIFY(accountName(UploadIntf::DROPBOX).isEmpty());
    QVERIFY(accountOf(UploadIntf::DROPBOX).second.isEmpty());
    QSettings ini(gDataPath + QStringLiteral("/upload.ini"), QSettings::IniFormat);
    // A missing key also reads as an empty string, so these two checks accept both a removed and a
    // blanked entry.
    QVERIFY(ini.value(QStringLiteral("DropboxAccount")).toString().isEmpty());
    QVERIFY(ini.value(QStringLiteral("DropboxPath")).toString().isEmpty());
}

// The second column tells whether a failed check brings up a message box. Dropbox is the silent
// case and takes the other branch of failedChecks().
void TestSettingsWindow::failedChecks_data()
{
    QTest::addColumn<Site>("site");
    QTest::addColumn<bool>("warned");
    QTest::newRow("Google Drive") << UploadIntf::GOOGLEDRIVE << true;
    QTest::newRow("YouTube") << UploadIntf::YOUTUBE << true;
    QTest::newRow("Dropbox: no message") << UploadIntf::DROPBOX << false;
}

void TestSettingsWindow::failedChecks()
{
    QFETCH(Site, site);
    QFETCH(bool, warned);
    DialogAnswerer answerer;
    Settings *settings = open();
    UploadIntf *up = UploadIntf::getInstance();
    // Emits the service's signal directly to imitate a failed check, so no browser, token or
    // request to the emulator is involved.
    emit up->verifyCompleted(site, false, -1);
    up->releaseInstance();
    if (warned) {
        QTRY_COMPARE(answerer.boxTexts, QStringList{QStringLiteral("The username or password is incorrect")});
        QCOMPARE(answerer.boxTitles, QStringList{QStringLiteral("Warning")});
    } else {
        // The absence of a message cannot be polled for, so the event loop runs for a fixed 200 ms
        // to give an unwanted box time to appear. Afterwards the Dropbox account must still show
        // as unlinked, with its button ready for another try.
        QTest::qWait(200);
        QVERIFY(answerer.boxTexts.isEmpty());
        QVERIFY(!child(settings, "btnIconDropbox")->isEnabled());
        QVERIFY(child(settings, "btnDropboxUser")->isEnabled());
    }
}

// Creates the QApplication that widgets need and runs the private slots as tests. The .moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
