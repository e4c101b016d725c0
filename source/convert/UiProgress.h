// The progress dialog shared by conversions and uploads. Its owner drives the texts, the bar
// and the Cancel button; the dialog only reports a cancel request with the state it was made in.
#pragma once

#include "ProgressState.h"

#include <QFrame>

#include <memory>

namespace Ui {
class UiProgress;
}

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

private slots:
    void on_btnCancel_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<Ui::UiProgress> m_ui;
    PROGRESS_STATE m_state = PROGRESS_IDLE;
    bool m_bCanceled = false;
};
