// SPDX-License-Identifier: GPL-3.0-or-later
// The progress dialog shared by conversions and uploads. Its owner drives the texts, the bar
// and the Cancel button; the dialog only reports a cancel request with the state it was made in.
#pragma once

#include "ProgressState.h"

#include <QFrame>
#include <QString>

#include <memory>

namespace Ui {
class UiProgress;
}
class QLabel;

class UiProgress : public QFrame
{
    Q_OBJECT
public:
    explicit UiProgress(QWidget *parent = nullptr);
    ~UiProgress() override;

    void setState(PROGRESS_STATE state);
    PROGRESS_STATE state() const { return m_state; }

signals:
    void btnCancelClicked(PROGRESS_STATE state);

public slots:
    void setLabelProcessText(QString text);
    void setLabelTimeText(QString text);
    void setProgressValue(int value);
    void setCancelEnable(bool enable);

public:
    // A sentence with "%1" for a file name: a long name is shortened in its middle so that
    // the sentence fits, and the whole name goes to the line's tool tip.
    void setProcessFile(const QString &sentence, const QString &fileName);
    void setTimeFile(const QString &sentence, const QString &fileName);

private slots:
    void on_btnCancel_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Line {
        QString sentence;
        QString fileName;  // empty: the sentence is shown as it is
    };
    void showLine(QLabel *label, const Line &line);
    void applyStateTexts();
    // At least the form's size, more when the texts need it.
    void fitContents();
    int layoutMargins() const;

    std::unique_ptr<Ui::UiProgress> m_ui;
    PROGRESS_STATE m_state = PROGRESS_IDLE;
    PROGRESS_STATE m_shownState = PROGRESS_IDLE;  // the last work whose titles are shown
    Line m_process;
    Line m_time;
    bool m_bCanceled = false;
};
