// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the modal dialogs a test provokes: message boxes with OK (recording title and
// text), open dialogs with the next file of its list (an empty entry cancels).
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class DialogAnswerer : public QObject
{
public:
    explicit DialogAnswerer(const QStringList &files = QStringList()) : m_files(files)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start(20);
    }

    QStringList boxTitles;
    QStringList boxTexts;
    QStringList boxDetails;  // informative texts
    QString lastDirectory;
    int fileDialogs = 0;
    QString lastCaption;
    QString lastFilter;

private:
    bool answered(QWidget *widget) const
    {
        for (const QPointer<QWidget> &seen : m_answered) {
            if (seen == widget)
                return true;
        }
        return false;
    }

    void answer()
    {
        const QWidgetList widgets = QApplication::topLevelWidgets();
        for (QWidget *widget : widgets) {
            if (!widget->isVisible() || !widget->isModal() || answered(widget))
                continue;
            // A dialog may still be visible one round after its answer.
            m_answered << QPointer<QWidget>(widget);
            if (auto *box = qobject_cast<QMessageBox *>(widget)) {
                boxTitles << box->windowTitle();
                boxTexts << box->text();
                boxDetails << box->informativeText();
                if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                    ok->click();
                else
                    box->reject();
            } else if (auto *dialog = qobject_cast<QFileDialog *>(widget)) {
                ++fileDialogs;
                lastCaption = dialog->windowTitle();
                lastFilter = dialog->selectedNameFilter();
                lastDirectory = dialog->directory().absolutePath();
                const QString file = m_files.isEmpty() ? QString() : m_files.takeFirst();
                if (file.isEmpty()) {
                    dialog->reject();
                } else {
                    // The path typed into the name field, and done() rather than accept():
                    // selections and accept() depend on a directory listing that is read
                    // in the background.
                    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                    if (edit)
                        edit->setText(file);
                    static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
                }
            }
        }
    }

    QStringList m_files;
    // Guarded: a later dialog may live at the address of a deleted one.
    QList<QPointer<QWidget>> m_answered;
    QTimer m_timer;
};
