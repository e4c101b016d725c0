// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConvertAndUpload.h"

#include "ui_ConvertAndUpload.h"

#include "LumoConvert.h"
#include "RecordingInfo.h"
#include "ResultMessage.h"
#include "UiProgress.h"
#include "UploadManage.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QMessageBox>

// Joins a conversion page and an upload page in one window and steers a run from OK to its closing
// message. OK starts the page whose button is checked, and the pages answer through queued
// completion signals. A finished conversion either ends with a message or passes its files to the
// upload page, whose own completion then ends the run. The progress dialog is shared, so its
// cancel signal carries a state that tells which page to stop.
ConvertAndUpload::ConvertAndUpload(QWidget *parent)
    : QFrame(parent), m_ui(std::make_unique<Ui::ConvertAndUpload>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowFlags(0x08000103));
    setWindowModality(Qt::WindowModal);
    m_ui->stackedWidget->setCurrentIndex(m_ui->btnConvert->isChecked() ? 0 : 1);

    m_pProgress = new UiProgress(this);
    // The ids double as page indexes: idClicked feeds setCurrentIndex() directly, so they must
    // follow the order of the stacked pages, 0 for conversion and 1 for upload.
    m_ui->buttonGroup->setId(m_ui->btnConvert, 0);
    m_ui->buttonGroup->setId(m_ui->btnUpload, 1);
    m_ui->pageConvert->setProgressDialog(m_pProgress);
    m_ui->pageUpload->setProgressDialog(m_pProgress);

    connect(m_ui->buttonGroup, &QButtonGroup::idClicked, m_ui->stackedWidget, &QStackedWidget::setCurrentIndex);
    // Queued, because the handler may open a modal message and reset the page; the page's emitting
    // code has returned by then.
    connect(m_ui->pageConvert, &LumoConvert::convertCompleted, this, &ConvertAndUpload::onConvertCompleted,
            Qt::QueuedConnection);
    // A queued connection stores its arguments by meta type, so the enum is registered before
    // connecting.
    qRegisterMetaType<UPLOAD_COMPLETE_CODE>("UPLOAD_COMPLETE_CODE");
    connect(m_ui->pageUpload, &UploadManage::uploadCompleted, this, &ConvertAndUpload::onUploadCompleted,
            Qt::QueuedConnection);
    qRegisterMetaType<PROGRESS_STATE>("PROGRESS_STATE");
    connect(m_pProgress, &UiProgress::btnCancelClicked, this, &ConvertAndUpload::onProgressCanceling);
    connect(m_ui->pageConvert, &LumoConvert::linkRequested, this, &ConvertAndUpload::linkRequested);
    connect(m_ui->pageUpload, &UploadManage::linkRequested, this, &ConvertAndUpload::linkRequested);
    // Escape does what Cancel does.
    auto *cancel = new QAction(this);
    cancel->setShortcut(QKeySequence::Cancel);
    cancel->setShortcutContext(Qt::WindowShortcut);
    connect(cancel, &QAction::triggered, this, &ConvertAndUpload::on_btnCancel_clicked);
    addAction(cancel);
    fitContents();
    hide();
}

ConvertAndUpload::~ConvertAndUpload() = default;

LumoConvert *ConvertAndUpload::convertPage() const
{
    return m_ui->pageConvert;
}

UploadManage *ConvertAndUpload::uploadPage() const
{
    return m_ui->pageUpload;
}

void ConvertAndUpload::refreshServices()
{
    m_ui->pageUpload->openAccounts();
    m_ui->pageConvert->updateUploadAccounts();
    m_ui->pageUpload->initServices();
}

bool ConvertAndUpload::setFile(const QString &path)
{
    return m_ui->pageConvert->setFile(path);
}

void ConvertAndUpload::on_btnOK_clicked()
{
    if (m_ui->btnConvert->isChecked()) {
        m_ui->pageConvert->startConvert();
    } else {
        // Remembered before the start, since onUploadCompleted() names these files once the run
        // has ended.
        m_uploadFiles = m_ui->pageUpload->uploadList();
        m_ui->pageUpload->startUpload();
    }
}

void ConvertAndUpload::on_btnCancel_clicked()
{
    m_pProgress->hide();
    m_ui->pageConvert->resetConversion();
    m_ui->pageUpload->resetPage();
    close();
}

// A chained upload runs on the upload page, so cancelling it goes there and not to the conversion
// that came before. Other states are ignored.
void ConvertAndUpload::onProgressCanceling(PROGRESS_STATE state)
{
    if (state == PROGRESS_CONVERT)
        m_ui->pageConvert->cancelConversion();
    else if (state == PROGRESS_UPLOAD)
        m_ui->pageUpload->cancelUpload();
}

void ConvertAndUpload::onConvertCompleted()
{
    int mask = 0;
    QStringList files;
    m_ui->pageConvert->getUploadRequest(mask, files);
    // A mask of 0 means that no service was chosen. Otherwise this handler returns early, leaving
    // the message, the reset of both pages and the hiding of the progress dialog to
    // onUploadCompleted().
    if (mask != 0) {
        // Goes on as if started on the upload page, YouTube details first.
        m_ui->pageUpload->setUploadRequest(mask, files, false);
        m_uploadFiles = files;
        m_ui->pageUpload->startUpload();
        return;
    }
    // The run is over: nothing is left to cancel while the message is up.
    m_pProgress->setCancelEnable(false);
    // The message blocks until it is dismissed, and the source path is read for it before
    // resetConversion() runs.
    ResultMessage::show(this, tr("Conversion completed."), files, skippedBytesOf(m_ui->pageConvert->sourcePath()), true);
    m_pProgress->hide();
    m_ui->pageConvert->resetConversion();
}

void ConvertAndUpload::onUploadCompleted(UPLOAD_COMPLETE_CODE code)
{
    const QString warning = QCoreApplication::translate("QObject", "Warning");
    m_pProgress->setCancelEnable(false);
    switch (code) {
    case UPLOAD_COMPLETED:
        ResultMessage::show(this, tr("Uploading completed."), m_uploadFiles, 0, false);
        break;
    case UPLOAD_CANCELED:
    case UPLOAD_CANCELED_BEFORE_START:
        QMessageBox::warning(this, warning, tr("Uploading canceled."), QMessageBox::Ok);
        break;
    case UPLOAD_FAILED:
        QMessageBox::warning(this, warning, tr("Uploading failed."), QMessageBox::Ok);
        break;
    }
    // The conversion page is reset as well, because the upload may have followed a conversion.
    m_ui->pageConvert->resetConversion();
    m_ui->pageUpload->resetPage();
    m_pProgress->hide();
}

quint64 ConvertAndUpload::skippedBytesOf(const QString &source)
{
    // The player scanned its recording; one chosen here is walked now (chunk heads only).
    lumo::ScanTotals totals;
    // Totals that are already known spare a new scan. When neither way gives any, the result is 0,
    // as for an undamaged recording, and the message then says nothing of damage.
    if (lumo::lastScanTotals(source, &totals) || lumo::scanRecordingFile(source, &totals) == lumo::ScanOk)
        return totals.skippedBytes;
    return 0;
}

void ConvertAndUpload::fitContents()
{
    // The navigation column's least width is the form's, or its buttons' in a longer language.
    QWidget *navigation = m_ui->frame;
    // Buttons that need 130 pixels widen the column to 130; if they need 90, it keeps 105.
    navigation->setMinimumWidth(qMax(105, navigation->layout()->totalMinimumSize().width()));
    // Width and height are taken separately: a layout minimum of 640 x 500 gives 640 x 550.
    const QSize least = QSize(600, 550).expandedTo(layout()->minimumSize());
    if (least != minimumSize())
        setMinimumSize(least);
    // The window grows and never shrinks here, so a size the user enlarged is kept: 700 x 500 with
    // a least size of 640 x 550 becomes 700 x 550.
    if (size() != size().expandedTo(least))
        resize(size().expandedTo(least));
}

void ConvertAndUpload::showEvent(QShowEvent *event)
{
    // The pages' texts (the recording's streams, the accounts) are set before it is shown.
    fitContents();
    QFrame::showEvent(event);
}

void ConvertAndUpload::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QFrame::changeEvent(event);
}

bool ConvertAndUpload::event(QEvent *event)
{
    // The base class goes first, so that the layout is up to date when fitContents() measures it.
    const bool handled = QFrame::event(event);
    // New texts on the pages (a language, a recording, the accounts) reach the window as a
    // layout request once the pages' layouts have taken them.
    if (event->type() == QEvent::LayoutRequest)
        fitContents();
    return handled;
}
