// SPDX-License-Identifier: GPL-3.0-or-later
#include "UploadManage.h"

#include "ui_UploadManage.h"

#include "DumpLog.h"
#include "ServiceRow.h"
#include "UiProgress.h"
#include "UiYouTubeUpload.h"

#include <QBoxLayout>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStandardItemModel>

namespace {
// Holds the files to upload in m_files and shows them as rows of m_pModel; both have to change
// together. Paths come in by drop, by the file picker or through setUploadRequest, and addFiles
// filters them all. startUpload then either hands them to m_pUpload with a mask of services, or
// opens the YouTube dialog, whose OK slot starts the run instead. Signals from m_pUpload come back
// queued and drive m_pProgress, and uploadCompleted reports the end. setProgressDialog has to run
// before the YouTube dialog can appear, since it creates it.
const int kPathRole = Qt::UserRole + 1;
const int kTrashColumn = 3;

// The file name without folder, and the text after its last "." (empty without one).
QString fileNameOf(const QString &path)
{
    // Without a slash lastIndexOf gives -1, so mid(0) returns the whole text.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString extensionOf(const QString &path)
{
    // The folder is cut off first, so a dot in a folder name does not count: "/a.b/clip" has no
    // extension.
    const QString name = fileNameOf(path);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}
} // namespace

UploadManage::UploadManage(QWidget *parent)
    : QFrame(parent), m_ui(std::make_unique<Ui::UploadManage>())
{
    m_ui->setupUi(this);
    m_pHint = new QLabel(this);
    m_pHint->setStyleSheet(QStringLiteral("font-size:16px;"));
    m_pHint->setAlignment(Qt::AlignCenter);
    // Some languages need more than the table's width for the hint.
    m_pHint->setWordWrap(true);
    m_pHint->setEnabled(false);
    m_pHint->setText(tr("Add items by dragging them into the box"));
    // The hint lies over the table, so that drops on it still reach the page.
    m_pHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    // From here on the table's moves and resizes reach eventFilter, which uses m_pHint, so the
    // label has to exist by now.
    m_ui->tableUpload->installEventFilter(this);

    m_allServicesIcon = QIcon(QStringLiteral(":/upload/img/upload/Google-Dropbox-YouTube.png"));
    m_noYouTubeIcon = QIcon(QStringLiteral(":/upload/img/upload/Google-Dropbox.png"));
    m_trashIcon = QIcon(QStringLiteral(":/upload/img/upload/trashbox.png"));
    setupTable();

    // Beside dropping, files can be picked.
    m_pAddFiles = new QPushButton(tr("Add files…"), this);
    m_pAddFiles->setObjectName(QStringLiteral("btnAddFiles"));
    // Puts the button right after the table; a layout of another kind leaves it without a place.
    if (auto *column = qobject_cast<QBoxLayout *>(layout()))
        column->insertWidget(column->indexOf(m_ui->tableUpload) + 1, m_pAddFiles, 0, Qt::AlignLeft);
    connect(m_pAddFiles, &QPushButton::clicked, this, &UploadManage::chooseFiles);

    // Has to come before initServices, which passes the pointer to each row. The destructor gives
    // the instance back.
    m_pUpload = UploadIntf::getInstance();
    for (const ServiceRow &row : serviceRows()) {
        // Copied for the lambda, because row belongs to a temporary list that is gone after the
        // loop.
        const UploadIntf::SOCIALSITE site = row.site;
        connect(row.linkButton(), &QPushButton::clicked, this, [this, site] { emit linkRequested(site); });
    }
    initServices();

    // Queued connections store their arguments in an event, which needs these types registered
    // under the names used in the signals.
    qRegisterMetaType<UploadIntf::SOCIALSITE>("UploadIntf::SOCIALSITE");
    qRegisterMetaType<UPLOAD_COMPLETE_CODE>("UPLOAD_COMPLETE_CODE");
    // Queued, so the slots run from the page's own event loop whichever thread emits, and never
    // inside the call that starts the upload.
    connect(m_pUpload, &UploadIntf::startUploadProgress, this, &UploadManage::onReceiveStartUploadProgress,
            Qt::QueuedConnection);
    connect(m_pUpload, &UploadIntf::updateUploadProgress, this, &UploadManage::onReceiveUpdateUploadProgress,
            Qt::QueuedConnection);
    connect(m_pUpload, &UploadIntf::uploadCompleted, this, &UploadManage::onReceiveUploadComplete,
            Qt::QueuedConnection);
}

UploadManage::~UploadManage()
{
    m_pUpload->releaseInstance();
}

void UploadManage::setupTable()
{
    m_pModel = new QStandardItemModel(0, 4, this);
    QTableView *table = m_ui->tableUpload;
    table->setModel(m_pModel);
    QHeaderView *header = table->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The header has sections to configure only after setModel. The name column takes the width
    // the fixed ones leave.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column <= 3; ++column)
        header->setSectionResizeMode(column, QHeaderView::Fixed);
    retranslateTable();
}

void UploadManage::retranslateTable()
{
    m_pModel->setHorizontalHeaderLabels({tr("Name"), tr("Type"), tr("Support Service"), QString()});
    // The fixed columns are as wide as their headers in the language shown, at least.
    QTableView *table = m_ui->tableUpload;
    // Smallest widths of columns 1 to 3: a "Support Service" header needing 140 pixels widens its
    // column to 140, one needing 90 leaves it at 120.
    const int widths[] = {70, 120, 22};
    for (int column = 1; column <= 3; ++column)
        table->setColumnWidth(column, qMax(widths[column - 1], table->horizontalHeader()->sectionSizeHint(column)));
}

void UploadManage::setProgressDialog(UiProgress *dialog)
{
    // May be null; the slots that use it check. A later call only swaps the progress dialog and
    // keeps the YouTube dialog and its connections.
    m_pProgress = dialog;
    if (m_pYouTube)
        return;
    m_pYouTube = new UiYouTubeUpload(this);
    connect(m_pYouTube, &UiYouTubeUpload::btnOKclicked, this, &UploadManage::onReceiveYoutubeUploadOK);
    connect(m_pYouTube, &UiYouTubeUpload::btnCancelclicked, this, &UploadManage::onReceiveYoutubeUploadCancel);
}

// The one place that ties a service to its widgets for linking, state display and retranslation.
// The ticks are read and set by name elsewhere, so a new service also needs changes in
// startUpload, onReceiveYoutubeUploadOK, setUploadRequest and resetPage.
QList<ServiceRow> UploadManage::serviceRows() const
{
    return {
        {UploadIntf::GOOGLEDRIVE, m_ui->widgetGoogleDrive, m_ui->ckxGoogleDrive, m_ui->labelGoogleDriveUser},
        {UploadIntf::DROPBOX, m_ui->widgetDropbox, m_ui->ckxDropbox, m_ui->labelDropboxUser},
        {UploadIntf::YOUTUBE, m_ui->widgetYoutube, m_ui->ckxYoutube, m_ui->labelYoutubeUser},
    };
}

void UploadManage::initServices()
{
    for (const ServiceRow &row : serviceRows()) {
        row.showState(m_pUpload);
        // Clears ticks made by setUploadRequest too, so a request has to be set after this.
        row.check->setChecked(false);
    }
}

void UploadManage::dragEnterEvent(QDragEnterEvent *event)
{
    // Any drag is accepted here; unsuitable content is sorted out only at the drop.
    event->acceptProposedAction();
}

void UploadManage::dragMoveEvent(QDragMoveEvent *event)
{
    event->acceptProposedAction();
}

void UploadManage::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
}

void UploadManage::dropEvent(QDropEvent *event)
{
    if (event->mimeData()->hasUrls()) {
        QStringList paths;
        for (const QUrl &url : event->mimeData()->urls()) {
            // Web addresses have no local path and are skipped.
            if (url.isLocalFile())
                paths.append(url.toLocalFile());
        }
        addPickedFiles(paths);
    }
    event->acceptProposedAction();
}

void UploadManage::addPickedFiles(const QStringList &paths)
{
    addFiles(paths, true);
    // Stays visible when nothing was accepted, for example after dropping only a text file.
    if (!m_files.isEmpty())
        m_pHint->hide();
}

void UploadManage::chooseFiles()
{
    // Opens where the last added file lies, or in the home folder when the list is empty.
    const QString folder = m_files.isEmpty() ? QDir::homePath() : QFileInfo(m_files.last()).absolutePath();
    const QStringList paths = QFileDialog::getOpenFileNames(
        this, tr("Add files"), folder,
        tr("Videos, pictures and recordings") + QStringLiteral(" (*.mp4 *.MP4 *.mov *.MOV *.bmp *.BMP *.jpg *.JPG *.png *.PNG *.lumo *.LUMO)"));
    // A cancelled picker returns an empty list, which adds nothing.
    addPickedFiles(paths);
}

void UploadManage::addFiles(const QStringList &paths, bool addRows)
{
    for (const QString &path : paths) {
        // Upper case because m_pattern is written so: "clip.mov" is tested as "MOV". A name
        // without extension gives an empty text and is skipped.
        const QString extension = extensionOf(path).toUpper();
        if (!m_pattern.match(extension).hasMatch())
            continue;
        // Duplicates are kept: a path added twice is listed twice. With addRows false the path is
        // listed without a row.
        m_files.append(path);
        if (addRows)
            addRow(path, extension);
    }
}

void UploadManage::addRow(const QString &path, const QString &extension)
{
    const QString fileName = fileNameOf(path);
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    auto *name = new QStandardItem(dot < 0 ? fileName : fileName.left(dot));
    name->setToolTip(path);
    auto *type = new QStandardItem(extension);
    // Only shows which services suit the file; the choice for YouTube is made by the dialog's
    // setFiles in startUpload.
    auto *support = new QStandardItem(extension.contains(QLatin1String("MP4")) ? m_allServicesIcon : m_noYouTubeIcon,
                                      QString());
    auto *trash = new QStandardItem(m_trashIcon, QString());
    // The row shows neither folder nor full name, so the trash cell carries the path that
    // on_tableUpload_clicked looks up in m_files.
    trash->setData(path, kPathRole);
    m_pModel->appendRow({name, type, support, trash});
}

// Connected by its name in setupUi, so renaming this slot or the table object cuts the connection
// without a compile error.
void UploadManage::on_tableUpload_clicked(const QModelIndex &index)
{
    if (index.column() != kTrashColumn)
        return;
    // The path has to be read before removeRow makes the index invalid. removeOne drops a single
    // entry, so the other row of a path added twice keeps its own.
    m_files.removeOne(index.data(kPathRole).toString());
    m_pModel->removeRow(index.row());
    if (m_pModel->rowCount() == 0)
        m_pHint->show();
}

bool UploadManage::readableFiles(const QStringList &paths)
{
    // A file gone or unreadable since it was added would end the run half way; refuse the
    // run before anything is sent.
    for (const QString &path : paths) {
        QFile file(path);
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
            DUMP_LOG(LOG_WARNING, "upload refused, file not readable: %s", qPrintable(path));
            // The failure is reported here, so callers just skip the start when they get false.
            emit uploadCompleted(UPLOAD_FAILED);
            return false;
        }
    }
    return true;
}

void UploadManage::startUpload()
{
    if (m_files.isEmpty()) {
        QMessageBox::warning(this, QCoreApplication::translate("QObject", "Warning"), tr("No files to upload!"),
                             QMessageBox::Ok);
        return;
    }
    // When setFiles takes the files, the run waits for the dialog's OK or Cancel. When it returns
    // false, the other ticked services go on below; with YouTube alone ticked the mask stays 0 and
    // the warning appears.
    if (m_ui->ckxYoutube->isChecked() && m_pYouTube && m_pYouTube->setFiles(m_files)) {
        m_pYouTube->show();
        return;
    }
    // Bits are placed by SOCIALSITE value, while setUploadRequest reads fixed bits 1, 2 and 4;
    // check the two against each other before passing one as the other.
    int mask = 0;
    if (m_ui->ckxGoogleDrive->isChecked())
        mask |= 1 << UploadIntf::GOOGLEDRIVE;
    if (m_ui->ckxDropbox->isChecked())
        mask |= 1 << UploadIntf::DROPBOX;
    if (mask == 0) {
        QMessageBox::warning(this, QCoreApplication::translate("QObject", "Warning"),
                             tr("Should select effective services!"), QMessageBox::Ok);
        return;
    }
    // Set before readableFiles, so that a refusal it reports arrives after the switch to the
    // upload state.
    if (m_pProgress)
        m_pProgress->setState(PROGRESS_UPLOAD);
    if (readableFiles(m_files))
        m_pUpload->uploadFiles(mask, m_files);
}

void UploadManage::onReceiveYoutubeUploadOK()
{
    if (m_pProgress)
        m_pProgress->setState(PROGRESS_UPLOAD);
    // Needs no check of the tick, since the dialog is shown only when YouTube was ticked.
    int mask = 1 << UploadIntf::YOUTUBE;
    if (m_ui->ckxDropbox->isChecked())
        mask |= 1 << UploadIntf::DROPBOX;
    if (m_ui->ckxGoogleDrive->isChecked())
        mask |= 1 << UploadIntf::GOOGLEDRIVE;

    QList<UploadItemData> items;
    QStringList paths;
    for (const YouTubeItemRecord &record : m_pYouTube->takeItems()) {
        // What stays in m_files is what the dialog did not take. With a.mp4 and b.png listed and
        // a.mp4 taken, a.mp4 goes with its details and b.png follows with skipYouTube. removeAll
        // keeps a path added twice from also appearing in the second group.
        m_files.removeAll(record.path);
        UploadItemData item;
        item.path = record.path;
        item.title = record.title;
        item.keywords = record.keywords;
        item.permission = record.permission;
        item.description = record.description;
        items.append(item);
        paths.append(record.path);
    }
    for (const QString &path : std::as_const(m_files)) {
        UploadItemData item;
        item.path = path;
        item.skipYouTube = true;
        items.append(item);
        paths.append(path);
    }
    if (readableFiles(paths))
        m_pUpload->uploadItems(mask, items);
}

void UploadManage::onReceiveYoutubeUploadCancel()
{
    // Nothing was sent, but listeners still get an end to the run. Files and ticks stay as they
    // were.
    emit uploadCompleted(UPLOAD_CANCELED_BEFORE_START);
}

void UploadManage::onReceiveStartUploadProgress(UploadIntf::SOCIALSITE type, QString fileName)
{
    if (!m_pProgress)
        return;
    QString service;
    if (type == UploadIntf::YOUTUBE)
        service = tr("to YouTube");
    else if (type == UploadIntf::DROPBOX)
        service = tr("to Dropbox");
    else if (type == UploadIntf::GOOGLEDRIVE)
        service = tr("to Google Drive");
    m_pProgress->setLabelProcessText(service);
    if (fileName.isEmpty()) {
        m_pProgress->setLabelTimeText(tr("Preparing upload process."));
    } else {
        // Kept because the later progress signal carries only a percentage.
        m_strFileName = fileName;
        m_pProgress->setTimeFile(tr("Preparing upload file: %1"), fileName);
    }
    // The previous file may have left the bar at 99.
    m_pProgress->setProgressValue(0);
    m_pProgress->setCancelEnable(true);
    m_pProgress->show();
}

void UploadManage::onReceiveUpdateUploadProgress(uint percentage)
{
    if (!m_pProgress)
        return;
    // At 100 the file is sent but the service has not confirmed it yet.
    if (percentage >= 100) {
        m_pProgress->setTimeFile(tr("Uploading file: %1"), m_strFileName);
        // Held at 99 so that 100 appears only with onReceiveUploadComplete.
        m_pProgress->setProgressValue(99);
    } else {
        m_pProgress->setTimeFile(tr("Transporting file: %1"), m_strFileName);
        m_pProgress->setProgressValue(int(percentage));
    }
}

void UploadManage::onReceiveUploadComplete(UPLOAD_COMPLETE_CODE code)
{
    // The bar is filled for every code, failures included; the code itself tells the listener how
    // the run ended.
    if (m_pProgress)
        m_pProgress->setProgressValue(100);
    emit uploadCompleted(code);
}

void UploadManage::setUploadRequest(int mask, const QStringList &paths, bool addRows)
{
    // Only adds ticks and never clears one: mask 5 ticks Google Drive and YouTube and leaves
    // Dropbox as it was.
    if (mask & 1)
        m_ui->ckxGoogleDrive->setChecked(true);
    if (mask & 2)
        m_ui->ckxDropbox->setChecked(true);
    if (mask & 4)
        m_ui->ckxYoutube->setChecked(true);
    addFiles(paths, addRows);
}

void UploadManage::cancelUpload()
{
    m_pUpload->stopUpload();
}

void UploadManage::resetPage()
{
    if (m_pProgress)
        m_pProgress->setState(PROGRESS_IDLE);
    m_ui->ckxGoogleDrive->setChecked(false);
    m_ui->ckxDropbox->setChecked(false);
    m_ui->ckxYoutube->setChecked(false);
    m_files.clear();
    m_pHint->show();
    m_pModel->removeRows(0, m_pModel->rowCount());
    // Section -1 removes the sort arrow from the header.
    m_ui->tableUpload->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

bool UploadManage::eventFilter(QObject *watched, QEvent *event)
{
    // The geometry is already the new one when these events arrive. The event is passed on, so the
    // table still handles it.
    if (watched == m_ui->tableUpload && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        m_pHint->setGeometry(m_ui->tableUpload->geometry());
    return QFrame::eventFilter(watched, event);
}

void UploadManage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        m_pHint->setText(tr("Add items by dragging them into the box"));
        m_pAddFiles->setText(tr("Add files…"));
        retranslateTable();
        // Comes after retranslateUi, which puts the form's own texts back and would otherwise
        // overwrite the account state shown in the rows.
        for (const ServiceRow &row : serviceRows())
            row.showState(m_pUpload);
    }
    QFrame::changeEvent(event);
}
