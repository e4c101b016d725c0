/*
 * Shows texts, a bar and a Cancel button for the job that is running, and turns a click or the
 * closing of the window into a cancel signal. setState starts a job and clears m_bCanceled, so
 * that each job can be cancelled anew; stopping the job is left to the receiver of the signal.
 */
#include "UiProgress.h"

#include "ui_UiProgress.h"

#include <QCloseEvent>

UiProgress::UiProgress(QWidget *parent)
    : QFrame(parent), m_ui(std::make_unique<Ui::UiProgress>())
{
    qRegisterMetaType<PROGRESS_STATE>("PROGRESS_STATE");
    m_ui->setupUi(this);
    m_ui->btnCancel->setText(tr("Cancel"));
    m_ui->labelTitle->clear();
    m_ui->labelTime->clear();
    // 0x02003103: a fixed-size dialog with title bar and system menu only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint);
    setWindowModality(Qt::WindowModal);
    hide();
}

UiProgress::~UiProgress() = default;

// Going idle leaves the title and texts as they are; it only keeps closeEvent from reporting a
// cancel.
void UiProgress::setState(PROGRESS_STATE state)
{
    m_state = state;
    if (state == PROGRESS_CONVERT) {
        setWindowTitle(tr("Convert Files"));
        m_ui->labelTitle->setText(tr("Converting") + QStringLiteral("..."));
        m_bCanceled = false;
    } else if (state == PROGRESS_UPLOAD) {
        setWindowTitle(tr("Upload Files"));
        m_ui->labelTitle->setText(tr("Uploading..."));
        m_bCanceled = false;
    }
}

void UiProgress::setLabelProcessText(QString text)
{
    m_ui->labelProcess->setText(text);
}

void UiProgress::setLabelTimeText(QString text)
{
    m_ui->labelTime->setText(text);
}

void UiProgress::setProgressValue(int value)
{
    m_ui->progressBar->setValue(value);
}

void UiProgress::setCancelEnable(bool enable)
{
    m_ui->btnCancel->setEnabled(enable);
}

void UiProgress::on_btnCancel_clicked()
{
    // Set before the signal, so that a close that follows, even from within a slot, does not
    // report the cancel again.
    m_bCanceled = true;
    m_ui->btnCancel->setEnabled(false);
    emit btnCancelClicked(m_state);
}

void UiProgress::closeEvent(QCloseEvent *event)
{
    // The close is never refused: the owner decides what the request means.
    if (!m_bCanceled && m_state != PROGRESS_IDLE)
        emit btnCancelClicked(m_state);
    QFrame::closeEvent(event);
}
