// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiProgress.h"

#include "ui_UiProgress.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLayout>

namespace {
// The form's size, the least the dialog takes; longer texts of a language make it wider.
const QSize kFormSize(423, 172);
}  // namespace

UiProgress::UiProgress(QWidget *parent)
    : QFrame(parent), m_ui(std::make_unique<Ui::UiProgress>())
{
    qRegisterMetaType<PROGRESS_STATE>("PROGRESS_STATE");
    m_ui->setupUi(this);
    m_ui->labelTitle->clear();
    m_ui->labelTime->clear();
    // File names and paths are shown as they are, never read as markup.
    for (QLabel *label : {m_ui->labelTitle, m_ui->labelProcess, m_ui->labelTime})
        label->setTextFormat(Qt::PlainText);
    // A sentence around a file name can be long in some languages: it wraps.
    m_ui->labelProcess->setWordWrap(true);
    // The lines are as high as their script needs (the form's minimum is for Latin letters).
    m_ui->labelProcess->setMinimumSize(0, 0);
    m_ui->labelTime->setMinimumSize(0, 0);
    // The form is the least size; the dialog grows with its texts (fitContents).
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // 0x02003103: a dialog with title bar and system menu only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint);
    setWindowModality(Qt::WindowModal);
    fitContents();
    hide();
}

UiProgress::~UiProgress() = default;

void UiProgress::setState(PROGRESS_STATE state)
{
    m_state = state;
    if (state != PROGRESS_IDLE) {
        m_shownState = state;
        m_bCanceled = false;
    }
    applyStateTexts();
}

void UiProgress::applyStateTexts()
{
    if (m_shownState == PROGRESS_CONVERT) {
        setWindowTitle(tr("Convert Files"));
        m_ui->labelTitle->setText(tr("Converting") + QStringLiteral("..."));
    } else if (m_shownState == PROGRESS_UPLOAD) {
        setWindowTitle(tr("Upload Files"));
        m_ui->labelTitle->setText(tr("Uploading..."));
    }
}

void UiProgress::setLabelProcessText(QString text)
{
    m_process = {text, QString()};
    showLine(m_ui->labelProcess, m_process);
}

void UiProgress::setProcessFile(const QString &sentence, const QString &fileName)
{
    m_process = {sentence, fileName};
    showLine(m_ui->labelProcess, m_process);
}

void UiProgress::setLabelTimeText(QString text)
{
    m_time = {text, QString()};
    showLine(m_ui->labelTime, m_time);
}

void UiProgress::setTimeFile(const QString &sentence, const QString &fileName)
{
    m_time = {sentence, fileName};
    showLine(m_ui->labelTime, m_time);
}

void UiProgress::showLine(QLabel *label, const Line &line)
{
    if (line.fileName.isEmpty()) {
        label->setText(line.sentence);
        label->setToolTip(QString());
        fitContents();
        return;
    }
    // A long name is cut in its middle, so that its start and its ending stay; the sentence
    // around it stays whole, and the tool tip holds the whole name.
    const QFontMetrics metrics(label->font());
    const int lineWidth = kFormSize.width() - layoutMargins();
    const int rest = metrics.horizontalAdvance(QString(line.sentence).remove(QStringLiteral("%1")));
    const int room = rest <= lineWidth * 2 / 3 ? lineWidth - rest : lineWidth;
    const QString shown = metrics.elidedText(line.fileName, Qt::ElideMiddle, room);
    label->setText(QString(line.sentence).replace(QStringLiteral("%1"), shown));
    label->setToolTip(shown == line.fileName ? QString() : line.fileName);
    fitContents();
}

int UiProgress::layoutMargins() const
{
    // The frame's margins inside the dialog's, left and right.
    const QMargins outer = layout()->contentsMargins();
    const QMargins inner = m_ui->frame->layout()->contentsMargins();
    return outer.left() + outer.right() + inner.left() + inner.right();
}

void UiProgress::fitContents()
{
    // The labels' new sizes reach the dialog's layout only through the frame, at once rather
    // than at the next layout pass.
    ensurePolished();  // the title's size comes from its style sheet
    m_ui->frame->updateGeometry();
    QLayout *grid = layout();
    grid->invalidate();
    const int width = qMax(kFormSize.width(), grid->minimumSize().width());
    int height = qMax(kFormSize.height(), grid->totalMinimumSize().height());
    if (grid->hasHeightForWidth())
        height = qMax(height, grid->totalHeightForWidth(width));
    setMinimumSize(width, height);
    resize(size().expandedTo(minimumSize()));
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

void UiProgress::showEvent(QShowEvent *event)
{
    fitContents();
    QFrame::showEvent(event);
}

void UiProgress::changeEvent(QEvent *event)
{
    // The dialog is made before the language is loaded: its own texts follow a change.
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        applyStateTexts();
        fitContents();
    }
    QFrame::changeEvent(event);
}

void UiProgress::closeEvent(QCloseEvent *event)
{
    // The close is never refused: the owner decides what the request means.
    if (!m_bCanceled && m_state != PROGRESS_IDLE)
        emit btnCancelClicked(m_state);
    QFrame::closeEvent(event);
}
