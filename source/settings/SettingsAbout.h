// SPDX-License-Identifier: GPL-3.0-or-later
// The about page of the settings window: logo, product name, version, text and web link.
#pragma once

#include <QFrame>
#include <QString>

#include <memory>

namespace Ui {
class SettingsAbout;
}

struct AboutTexts
{
    QString productName;
    QString version;
    QString aboutText;
    QString webSite;
};

class SettingsAbout : public QFrame
{
    Q_OBJECT

public:
    explicit SettingsAbout(QWidget *parent = nullptr);
    ~SettingsAbout() override;

    void setTexts(const AboutTexts &texts);

protected:
    void changeEvent(QEvent *event) override;

private:
    void showTexts();

    std::unique_ptr<Ui::SettingsAbout> ui;
    AboutTexts m_texts;
};
