// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"

#include <QAction>

#include "Branding.h"
#include "Globals.h"
#include "Paths.h"
#include "RegistryValues.h"
#include "SettingsAbout.h"
#include "SettingsImage.h"
#include "SettingsUpload.h"
#include "ui_Settings.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLayout>
#include <QSettings>

// The artwork lives in this static library; its resources are registered by whoever
// builds a window from it.
static void initResources()
{
    // Q_INIT_RESOURCE declares a function, so it must be used outside any namespace.
    Q_INIT_RESOURCE(img);
    Q_INIT_RESOURCE(upload);
}

namespace {
constexpr int kDefaultLanguage = 1033;
}

// The order matters: resources are registered before setupUi builds the form, and load() fills the
// members before they are copied into the image and about pages. The upload page is given nothing
// here because it asks the upload service itself.
Settings::Settings(QWidget *parent) : QFrame(parent), ui(std::make_unique<Ui::Settings>())
{
    initResources();
    ui->setupUi(this);
    m_pImagePage = ui->pageImage;
    m_pUploadPage = ui->pageUpload;
    m_pAboutPage = ui->pageAbout;
    // Qt::Dialog makes this a window of its own even with a parent; without it the frame would be
    // embedded in the parent.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);

    load();

    m_pImagePage->setValues({m_strImagePath, m_nImageFormat});
    m_pAboutPage->setTexts({m_strProductName, m_strVersion, m_strAboutText, m_strWebSite});
    // The ids are page indexes of stackedWidget, which lets idClicked drive setCurrentIndex
    // directly. Reordering the pages in the form means changing these numbers too.
    ui->buttonGroup->setId(ui->btnImage, 0);
    ui->buttonGroup->setId(ui->btnUpload, 1);
    ui->buttonGroup->setId(ui->btnAbout, 2);
    connect(ui->buttonGroup, &QButtonGroup::idClicked, ui->stackedWidget, &QStackedWidget::setCurrentIndex);
    ui->stackedWidget->setCurrentIndex(ui->buttonGroup->checkedId());
    // Escape does what Cancel does.
    auto *cancel = new QAction(this);
    cancel->setShortcut(QKeySequence::Cancel);
    cancel->setShortcutContext(Qt::WindowShortcut);
    connect(cancel, &QAction::triggered, this, &Settings::on_btnCancel_clicked);
    addAction(cancel);
    hide();
}

void Settings::showUploadPage()
{
    // setChecked does not emit idClicked, so the page has to be switched by hand.
    ui->btnUpload->setChecked(true);
    ui->stackedWidget->setCurrentIndex(ui->buttonGroup->id(ui->btnUpload));
}

Settings::~Settings() = default;

// Overwrites edits that a cancelled showing left in the image page. fitContents comes last because
// account names and folders filled in before it can need more room.
void Settings::refresh()
{
    m_pImagePage->setValues({m_strImagePath, m_nImageFormat});
    m_pUploadPage->openAccounts();
    m_pUploadPage->refresh();
    fitContents();
}

// Grows the window but does not shrink it: with a layout minimum of 640 x 380, the minimum becomes
// 640 x 400 and a 600 x 400 window is widened to 640.
void Settings::fitContents()
{
    // Longer texts of a language may need more than the form's 600 x 400.
    setMinimumSize(QSize(600, 400).expandedTo(layout()->minimumSize()));
    resize(size().expandedTo(minimumSize()));
}

// The slot's name ties it to btnOK through Qt's connection by name, so renaming either one breaks
// the link. The signal goes out last, when the getters already return the new values.
void Settings::on_btnOK_clicked()
{
    const ImageSettings values = m_pImagePage->values();
    storeImageSettings(values.path, values.format);
    m_pUploadPage->finish();
    close();
    emit settingsApplied();
}

void Settings::on_btnCancel_clicked()
{
    // Only the upload page has something to undo; edits on the image page were never stored.
    m_pUploadPage->undo();
    close();
}

void Settings::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Translated texts differ in length, so the size is worked out again after they are
        // replaced.
        fitContents();
    }
    QFrame::changeEvent(event);
}

int Settings::languageFor(const QVariantMap &installerValues, const QLocale &locale)
{
    bool ok = false;
    // A missing or non-numeric value leaves ok false and falls through to the locale. A number is
    // returned as it is, without a check against the languages listed below.
    const int installed = installerValues.value(QStringLiteral("Language")).toInt(&ok);
    if (ok)
        return installed;
    switch (locale.language()) {
    case QLocale::Chinese:
        // Traditional script, or the territories that write it when no script is named.
        if (locale.script() == QLocale::TraditionalHanScript
            || (locale.script() == QLocale::AnyScript
                && (locale.territory() == QLocale::Taiwan || locale.territory() == QLocale::HongKong
                    || locale.territory() == QLocale::Macao)))
            return 1028;
        // A named script wins over the territory, so simplified script in Hong Kong also ends
        // here.
        return 2052;
    case QLocale::Czech: return 1029;
    case QLocale::Danish: return 1030;
    case QLocale::German: return 1031;
    case QLocale::Spanish: return 1034;
    case QLocale::Finnish: return 1035;
    case QLocale::French: return 1036;
    case QLocale::Hungarian: return 1038;
    case QLocale::Italian: return 1040;
    case QLocale::Japanese: return 1041;
    case QLocale::Korean: return 1042;
    case QLocale::Dutch: return 1043;
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk: return 1044;
    case QLocale::Polish: return 1045;
    case QLocale::Portuguese:
        // The Portuguese file is European Portuguese (2070); Brazil (1046) has none and stays
        // on the default.
        return locale.territory() == QLocale::Brazil ? kDefaultLanguage : 2070;
    case QLocale::Romanian: return 1048;
    case QLocale::Russian: return 1049;
    case QLocale::Swedish: return 1053;
    case QLocale::Thai: return 1054;
    case QLocale::Turkish: return 1055;
    default: return kDefaultLanguage;
    }
}

// Built from gDataPath on each call, so gDataPath must be set before a Settings object is
// constructed.
QString Settings::settingsFile()
{
    return gDataPath + QStringLiteral("/settings.ini");
}

// With pictures in "D:\Pictures", vendor V and product P, the result is
// "D:/Pictures/V/P/screenshot". Nothing is created here.
QString Settings::defaultImagePath(const QString &vendor, const QString &product)
{
    QString pictures = platform::picturesLocation();
    pictures.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return pictures + QLatin1Char('/') + vendor + QLatin1Char('/') + product
           + QStringLiteral("/screenshot");
}

void Settings::load()
{
    // Branding is read first because it supplies the registry path and the names used for the
    // default image folder.
    const Branding branding = readBranding(gExePath);
    m_strProductName = branding.uiPrefixString;
    m_strWebSite = branding.webSite;
    m_strAboutText = branding.aboutText;
    m_strVersion = branding.uiTagString;

    QVariantMap installerValues;
    // With no registry path the map stays empty and the language comes from the locale.
    if (!branding.regAppPath.isEmpty())
        installerValues = platform::readRegistryValues(branding.regAppPath, gExePath);
    m_nLanguage = languageFor(installerValues, QLocale::system());

    // A missing data folder marks the first run. Creating it ends that state, so later starts do
    // not append the line again.
    if (!QDir(gDataPath).exists()) {
        appendFirstRunLine(branding.regAppPath);
        QDir().mkpath(gDataPath);
    }

    QSettings stored(settingsFile(), QSettings::IniFormat);
    m_strImagePath = stored.value(QStringLiteral("IMAGE/PATH")).toString();
    m_nImageFormat = stored.value(QStringLiteral("IMAGE/FORMAT"), 0).toInt();

    if (m_strImagePath.isEmpty()) {
        // The default is kept in memory only and reaches settings.ini through storeImageSettings.
        m_strImagePath = defaultImagePath(branding.vendorName, branding.productName);
        QDir().mkpath(m_strImagePath);
    }
    // mkdir makes just the last folder level, so a stored path whose parent is gone is not
    // rebuilt; the path itself is kept.
    if (!QDir(m_strImagePath).exists())
        QDir().mkdir(m_strImagePath);
}

void Settings::appendFirstRunLine(const QString &regAppPath)
{
    const QVariantMap values = platform::readRegistryValues(regAppPath, gExePath);
    const QString folder = values.value(QStringLiteral("Install User Folder")).toString();
    const QString fileName = values.value(QStringLiteral("UnUserFile")).toString();
    if (folder.isEmpty() || fileName.isEmpty())
        return;
    // The installer names the file as folder + backslash + name; the platform layer takes
    // either separator here.
    QString path = folder + QLatin1Char('\\') + fileName;
#ifndef Q_OS_WIN
    // Elsewhere a backslash is an ordinary character in a file name and would not separate folder
    // from name.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
    QFile file(path);
    // Append keeps lines already in the file and creates the file when it is missing.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // The file is not opened in text mode, so the line ending is written out in full.
    file.write(folder.toUtf8() + "\r\n");
}

void Settings::storeImageSettings(const QString &path, int format)
{
    // The members change before the file is written, so imagePath() and imageFormat() give the new
    // values at once.
    m_strImagePath = path;
    m_nImageFormat = format;
    QSettings stored(settingsFile(), QSettings::IniFormat);
    stored.setValue(QStringLiteral("IMAGE/PATH"), m_strImagePath);
    stored.setValue(QStringLiteral("IMAGE/FORMAT"), m_nImageFormat);
}
