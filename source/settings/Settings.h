// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one settings object: loads branding, the installer's values and the user's
// settings.ini when it is built, and holds what the other windows read. It is also the
// settings window with its image, upload and about pages; hidden until the main window's
// settings button shows it.
#pragma once

#include <QFrame>
#include <QLocale>
#include <QString>
#include <QVariantMap>

#include <memory>

namespace Ui {
class Settings;
}

class SettingsAbout;
class SettingsImage;
class SettingsUpload;

class Settings : public QFrame
{
    Q_OBJECT

public:
    explicit Settings(QWidget *parent = nullptr);
    ~Settings() override;

    QString productName() const { return m_strProductName; }
    QString version() const { return m_strVersion; }
    QString aboutText() const { return m_strAboutText; }
    QString webSite() const { return m_strWebSite; }
    int language() const { return m_nLanguage; }
    QString imagePath() const { return m_strImagePath; }
    int imageFormat() const { return m_nImageFormat; }

    // Keeps folder and format and writes both to settings.ini, also when nothing changed.
    void storeImageSettings(const QString &path, int format);

    // Before showing: the image page gets the stored values back, the upload page asks the
    // upload service. The page shown last stays current.
    void refresh();
    // Shows the upload page (where accounts are linked).
    void showUploadPage();

    // vendor and product name the folder under the pictures folder.
    static QString defaultImagePath(const QString &vendor, const QString &product);
    static QString settingsFile();
    // The installer's "Language" value when it has one, else the locale's language when the
    // program offers it, else English (1033).
    static int languageFor(const QVariantMap &installerValues, const QLocale &locale);

signals:
    void settingsApplied();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    void load();
    void fitContents();
    void appendFirstRunLine(const QString &regAppPath);

    std::unique_ptr<Ui::Settings> ui;
    SettingsImage *m_pImagePage = nullptr;
    SettingsUpload *m_pUploadPage = nullptr;
    SettingsAbout *m_pAboutPage = nullptr;

    QString m_strImagePath;
    int m_nImageFormat = 0;
    QString m_strProductName;
    QString m_strVersion;
    QString m_strAboutText;
    QString m_strWebSite;
    int m_nLanguage = 1033;
};
