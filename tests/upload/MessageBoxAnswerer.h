// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Answers the message boxes a test provokes: looks for a visible QMessageBox among the
// top-level widgets and presses the chosen button. Keeps what each box said.
class MessageBoxAnswerer : public QObject
{
    Q_OBJECT
public:
    // The timer keeps firing inside the nested event loop of QMessageBox::exec(), which is how a
    // modal box gets answered while the test is blocked in it.
    explicit MessageBoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok) : m_answer(answer)
    {
        connect(&m_timer, &QTimer::timeout, this, &MessageBoxAnswerer::poll);
        m_timer.start(10);
    }

    void setAnswer(QMessageBox::StandardButton answer) { m_answer = answer; }

    // These five lists grow together, so index i describes the same box in each.
    QStringList texts;
    QStringList titles;
    QList<QMessageBox::StandardButtons> buttons;
    QList<QMessageBox::StandardButton> defaults;
    QList<Qt::TextFormat> formats;

private slots:
    void poll()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible() || box->property("answered").toBool())
                continue;
            // Marked before the click, because the click can run code that enters another event
            // loop and polls again; the box would then be recorded twice.
            box->setProperty("answered", true);
            texts.append(box->text());
            titles.append(box->windowTitle());
            buttons.append(box->standardButtons());
            // Gives NoButton when the box has no default button.
            defaults.append(box->standardButton(box->defaultButton()));
            formats.append(box->textFormat());
            // A box without the chosen button is rejected, so its exec() still returns and the
            // test does not hang.
            if (QAbstractButton *b = box->button(m_answer))
                b->click();
            else
                box->reject();
        }
    }

private:
    QTimer m_timer;
    QMessageBox::StandardButton m_answer;
};
