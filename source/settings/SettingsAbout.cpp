// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsAbout.h"

#include "ui_SettingsAbout.h"

#include <QEvent>

// Fills its labels from the texts last passed to setTexts. They are kept in m_texts so that a
// language change can rebuild the labels without asking the caller again.
SettingsAbout::SettingsAbout(QWidget *parent)
    : QFrame(parent), ui(std::make_unique<Ui::SettingsAbout>())
{
    ui->setupUi(this);
}

SettingsAbout::~SettingsAbout() = default;

void SettingsAbout::setTexts(const AboutTexts &texts)
{
    m_texts = texts;
    showTexts();
}

void SettingsAbout::showTexts()
{
    ui->labelProduct->setText(m_texts.productName);
    // The two-argument arg() replaces both markers in one pass, so a "%1" inside the about text
    // stays as written.
    ui->labelContent->setText(tr("Version %1\n\n%2").arg(m_texts.version, m_texts.aboutText));
    // The label opens the link in the system browser.
    const QString site = m_texts.webSite.toHtmlEscaped();
    ui->labelComWeb->setText(QStringLiteral("<a href=\"%1/\">%1</a>").arg(site));
}

void SettingsAbout::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        showTexts();
    QFrame::changeEvent(event);
}
