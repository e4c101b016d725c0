// SPDX-License-Identifier: GPL-3.0-or-later
// The image page of the settings window: the snapshot folder and file format.
#pragma once

#include <QFrame>
#include <QString>

#include <memory>

namespace Ui {
class SettingsImage;
}

// What the page shows and gives back: folder (forward slashes) and format (0 BMP, 1 JPEG,
// 2 PNG).
struct ImageSettings
{
    QString path;
    int format = 0;
};

class SettingsImage : public QFrame
{
    Q_OBJECT

public:
    explicit SettingsImage(QWidget *parent = nullptr);
    ~SettingsImage() override;

    // A format that no radio button has leaves the one checked before.
    void setValues(const ImageSettings &values);
    ImageSettings values() const;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnPath_clicked();

private:
    std::unique_ptr<Ui::SettingsImage> ui;
};
