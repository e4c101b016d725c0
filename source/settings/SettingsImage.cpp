// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsImage.h"

#include "ui_SettingsImage.h"

#include <QEvent>
#include <QFileDialog>

// Lets the user edit a folder and an image format that live only in the page's widgets. setValues
// fills the widgets and values reads them back; storing the result is left to the caller. The
// browse dialog writes to the same line edit.
SettingsImage::SettingsImage(QWidget *parent)
    : QFrame(parent), ui(std::make_unique<Ui::SettingsImage>())
{
    ui->setupUi(this);
    // The ids equal ImageSettings::format, so button() and checkedId() convert between the two
    // without a table.
    ui->btnGroupFormat->setId(ui->rbtnBmp, 0);
    ui->btnGroupFormat->setId(ui->rbtnJpeg, 1);
    ui->btnGroupFormat->setId(ui->rbtnPng, 2);
}

SettingsImage::~SettingsImage() = default;

void SettingsImage::setValues(const ImageSettings &values)
{
    ui->lineEditPath->setText(values.path);
    if (QAbstractButton *button = ui->btnGroupFormat->button(values.format))
        button->setChecked(true);
}

ImageSettings SettingsImage::values() const
{
    return {ui->lineEditPath->text(), ui->btnGroupFormat->checkedId()};
}

void SettingsImage::on_btnPath_clicked()
{
    QString folder = QFileDialog::getExistingDirectory(
        this, tr("Destination search / Browse Destination:"), ui->lineEditPath->text(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // An empty string means the dialog was cancelled; the old folder stays.
    if (folder.isEmpty())
        return;
    ui->lineEditPath->setText(folder.replace(QLatin1Char('\\'), QLatin1Char('/')));
}

void SettingsImage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QFrame::changeEvent(event);
}
