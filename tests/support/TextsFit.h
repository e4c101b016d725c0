// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QWidget>

// The texts of a window that are cut where they are shown: each visible label and button
// smaller than its text needs (a wrapping label: lower than its lines need).
inline QStringList cutTexts(QWidget *window)
{
    QStringList cut;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        QString text;
        bool wraps = false;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            text = label->text();
            wraps = label->wordWrap();
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            text = button->text();
        }
        if (text.isEmpty())
            continue;
        const QSize hint = widget->sizeHint();
        const bool fits = wraps ? widget->heightForWidth(widget->width()) <= widget->height()
                                : widget->width() >= hint.width() && widget->height() >= hint.height();
        if (!fits)
            cut << QStringLiteral("%1 \"%2\": %3x%4 of %5x%6")
                       .arg(widget->objectName(), text)
                       .arg(widget->width())
                       .arg(widget->height())
                       .arg(hint.width())
                       .arg(wraps ? widget->heightForWidth(widget->width()) : hint.height());
    }
    return cut;
}
