// SPDX-License-Identifier: GPL-3.0-or-later
// A window that hosts the conversion page with its progress dialog, wired as the wizard wires
// them: the dialog's Cancel cancels the conversion.
#pragma once

#include "LumoConvert.h"
#include "UiProgress.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

struct ConvertPageHost {
    QWidget window;
    UiProgress *dialog;
    LumoConvert *page;

    explicit ConvertPageHost(const QString *file = nullptr)
    {
        auto *layout = new QVBoxLayout(&window);
        page = new LumoConvert(&window, file);
        layout->addWidget(page);
        dialog = new UiProgress(&window);
        page->setProgressDialog(dialog);
        QObject::connect(dialog, &UiProgress::btnCancelClicked, page, [this](PROGRESS_STATE state) {
            if (state == PROGRESS_CONVERT)
                page->cancelConversion();
        });
    }

    template <typename T>
    T *find(const char *name) const
    {
        return window.findChild<T *>(QString::fromLatin1(name));
    }
    QProgressBar *bar() const { return find<QProgressBar>("progressBar"); }
    QString processText() const { return find<QLabel>("labelProcess")->text(); }
    QString timeText() const { return find<QLabel>("labelTime")->text(); }
};
