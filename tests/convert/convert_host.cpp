// SPDX-License-Identifier: GPL-3.0-or-later
// A window that hosts the conversion page by itself, for trying it by hand before or beside
// the wizard:  convert-host [--mov] [--start] [RECORDING...]  (several: a batch)
// --mov chooses MOV, --start converts at once (the default layout, or the first three with --mov).
#include "ConvertPageHost.h"

#include "Globals.h"
#include "myListView.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    gExePath = QStringLiteral(ZD_APP_DIR);
    gDataPath = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/convert-host");
    QStringList args = app.arguments().mid(1);
    const bool mov = args.removeAll(QStringLiteral("--mov")) > 0;
    const bool start = args.removeAll(QStringLiteral("--start")) > 0;
    const QString recording = args.value(0);

    ConvertPageHost host(args.size() == 1 ? &recording : nullptr);
    if (args.size() > 1)
        host.page->setFiles(args);
    host.window.setWindowTitle(QStringLiteral("Conversion page"));
    auto *buttons = new QHBoxLayout;
    auto *convert = new QPushButton(QStringLiteral("Convert"), &host.window);
    buttons->addStretch();
    buttons->addWidget(convert);
    static_cast<QVBoxLayout *>(host.window.layout())->addLayout(buttons);
    QObject::connect(convert, &QPushButton::clicked, host.page, &LumoConvert::startConvert);
    QObject::connect(host.page, &LumoConvert::convertCompleted, host.page, [&host] {
        QMessageBox::information(&host.window, QString(), QStringLiteral("Conversion completed:\n")
                                                               + host.page->outputFiles().join(QLatin1Char('\n')));
        host.dialog->hide();
        host.page->resetConversion();
    });
    host.window.show();
    if (mov)
        host.find<QComboBox>("cbxFormat")->setCurrentIndex(1);
    if (start) {
        auto *list = host.find<myListView>("listView");
        for (int row = 0; mov && row < 3; ++row)
            list->selectionModel()->select(list->itemModel()->index(row, 0), QItemSelectionModel::Select);
        host.page->startConvert();
    }
    return app.exec();
}
