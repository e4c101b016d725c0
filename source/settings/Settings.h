// The program's one settings object: loads branding, the installer's values and the user's
// settings.ini when it is built, and holds what the other windows read. Later it is also the
// settings window; until then it stays hidden.
#pragma once

#include <QFrame>
#include <QString>

class Settings : public QFrame
{
    Q_OBJECT

public:
    explicit Settings(QWidget *parent = nullptr);

    QString productName() const { return m_strProductName; }
    QString version() const { return m_strVersion; }
    QString aboutText() const { return m_strAboutText; }
    QString webSite() const { return m_strWebSite; }
    int language() const { return m_nLanguage; }
    QString imagePath() const { return m_strImagePath; }
    int imageFormat() const { return m_nImageFormat; }

    // Keeps folder and format and writes both to settings.ini, also when nothing changed.
    void storeImageSettings(const QString &path, int format);

    // vendor and product name the folder under the pictures folder.
    static QString defaultImagePath(const QString &vendor, const QString &product);
    static QString settingsFile();

private:
    void load();
    void appendFirstRunLine(const QString &regAppPath);

    QString m_strImagePath;
    int m_nImageFormat = 0;
    QString m_strProductName;
    QString m_strVersion;
    QString m_strAboutText;
    QString m_strWebSite;
    int m_nLanguage = 1033;
};
