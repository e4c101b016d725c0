// SPDX-License-Identifier: GPL-3.0-or-later
#include "LumoConvert.h"

#include "ClockTime.h"
#include "DestinationCheck.h"
#include "DiskSpace.h"
#include "FrontendLog.h"
#include "Globals.h"
#include "IfConvertAVI.h"
#include "LayoutFile.h"
#include "LumoConvert_thread.h"
#include "OutputName.h"
#include "ProgressToken.h"
#include "RecordingInfo.h"
#include "ServiceRow.h"
#include "UiProgress.h"
#include "UploadIntf.h"
#include "myListView.h"
#include "server_thread.h"

#include "ui_LumoConvert.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTime>

namespace {

// Runs the conversion page: a chosen recording fills the layout list, and a start checks range,
// destination and existing outputs before work begins. MP4 and sound use an engine object owned by
// the page; MOV uses a converter driven by one thread while a second serves its progress
// connection. Success leads to itemCompleted(), a reported failure to failureReset(). A batch
// repeats the same start for each recording, and m_nBatchIndex returns to -1 when it ends. The
// flags for converting, cancelling, closing and abandoning decide how a late end of a run is
// treated.
QString layoutIniPath()
{
    return gExePath + QStringLiteral("/layout.ini");
}

// The modulus also keeps the cast to int in range: 90061 seconds leave 3661, shown as 01:01:01.
QString hms(uint seconds)
{
    // A time of day: 24 hours and more wrap.
    return QTime(0, 0, 0).addSecs(int(seconds % 86400)).toString(QStringLiteral("hh:mm:ss"));
}

}  // namespace

LumoConvert::LumoConvert(QWidget *parent, const QString *file)
    : QFrame(parent), m_ui(std::make_unique<Ui::LumoConvert>())
{
    // Queued signals carry their arguments through Qt's meta-type system, so the types are
    // registered before anything is connected.
    registerConvertMetaTypes();
    m_ui->setupUi(this);
    m_pListView = m_ui->listView;
    // Runs before the findChildren() loop below, so that the added fields are watched for mouse
    // moves as well, and before setFile(), whose estimates read the range fields.
    addRangeFields();
    // The sound alone, from the same engine as MP4.
    m_ui->cbxFormat->addItem(QString());
    m_ui->cbxFormat->addItem(QString());
    // The two added formats have empty texts until here. The same call names them again after a
    // language change, since the generated retranslateUi() does not know items it did not create.
    retranslateRange();
    // The time label box keeps its whole text; the window grows for it instead.
    m_ui->ckxAddTime->setSizePolicy(QSizePolicy::Minimum, m_ui->ckxAddTime->sizePolicy().verticalPolicy());
    // Mouse moves over the page outside the list hide the preview; its widgets take moves
    // themselves, so they are watched too.
    setMouseTracking(true);
    for (QWidget *child : findChildren<QWidget *>()) {
        // The list and the widgets inside it are left out, so that moves over the layouts do not
        // hide the preview through this filter.
        if (child != m_pListView && !m_pListView->isAncestorOf(child)) {
            child->setMouseTracking(true);
            child->installEventFilter(this);
        }
    }
    m_freeSpace = [](const QString &path, quint64 &freeBytes) { return platform::volumeFreeBytes(path, freeBytes); };
    if (file)
        setFile(*file);
    // The engine's default budget for this machine; no less than one encoder needs, so that a
    // limit set here always holds.
    m_ui->spinMemory->setMinimum(int(IfConvertAVI::planFor(1, 1).oneEncoderMB));
    // setValue() clamps to the spin box's range, so the minimum has to be set first for a smaller
    // default to be raised to it.
    m_ui->spinMemory->setValue(IfConvertAVI::defaultMemoryBudgetMB());
    m_pListView->setPopupParent(this);
    m_pListView->movePopup(QPoint(70, 0));
    // Applies the MP4 rules for selection mode, tooltip and check boxes directly, without waiting
    // for an index change.
    on_cbxFormat_currentIndexChanged(0);

    m_pConvertThread = std::make_unique<LumoConvert_thread>();
    m_pServer = std::make_unique<server_thread>();
    // The signal comes from the ending thread while this page lives in the window's thread, so the
    // slot runs later from the event loop. By then the same thread object may have been started
    // again, which onFinishedConvertMOV() allows for.
    connect(m_pConvertThread.get(), &QThread::finished, this, &LumoConvert::onFinishedConvertMOV);
    connect(m_pConvertThread.get(), &LumoConvert_thread::warning, this, &LumoConvert::warn);
    connect(m_pServer.get(), &server_thread::timeProgress, this, &LumoConvert::onServerTime);
    m_pUpload = UploadIntf::getInstance();
    for (const ServiceRow &row : serviceRows()) {
        // Copied for the lambda: row ends with this pass of the loop, and a reference to it would
        // dangle when the button is clicked.
        const UploadIntf::SOCIALSITE site = row.site;
        connect(row.linkButton(), &QPushButton::clicked, this, [this, site] { emit linkRequested(site); });
    }
    updateUploadAccounts();
}

LumoConvert::~LumoConvert()
{
    // Pairs with the getInstance() call in the constructor.
    if (m_pUpload)
        m_pUpload->releaseInstance();
    // Neither thread object may go while it runs; a converter still at work is cancelled
    // rather than waited for to the end.
    if (m_bMovRunning)
        m_pServer->cancel();
    m_pServer->requestStop();
    m_pServer->closeSockets();
    // Both waits come after the stop requests; waiting first could block until the converter had
    // finished its whole job.
    m_pConvertThread->wait();
    m_pServer->wait();
    m_pConvertThread.reset();
    m_pServer.reset();
    m_pEngine.reset();
    m_ui.reset();
}

// Makes path the source and refills the stream labels, the layout list and the name field from it.
// The path needs forward slashes, because name and folder are cut at the last "/": "C:/rec/a.lumo"
// shows "a.lumo". An empty path is refused and the old source stays. startBatchItem() also comes
// through here, and a running batch is then left alone.
bool LumoConvert::setFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    // A recording of its own ends the batch chosen before.
    if (!inBatch() && m_pBatchList) {
        // setFiles() stores its list only after its own call of setFile(), so clearing the batch
        // here does not lose a new choice.
        m_batch.clear();
        m_batchStates.clear();
        showBatchStates();
    }
    m_strSource = path;
    int mask = 0;
    RecordingInfo info;
    // A file that cannot be read still becomes the source: its conversion reports it.
    getRecordingInfo(path, mask, info);

    qCDebug(lcFrontend) << "LumoConvert::setFile" << "mask" << mask;
    showStreams(mask);

    loadLayouts(mask, info);
    m_ui->lineEditSrc->setText(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    // A destination that is already filled in is kept; only an empty field gets the recording's
    // own folder.
    if (m_ui->lineEditDes->text().isEmpty())
        m_ui->lineEditDes->setText(path.left(path.lastIndexOf(QLatin1Char('/'))));
    return true;
}

// The mask is a set of bits, so a mask of 5 (1 and 4) gives the count 2 and the text
// "Near/Content".
void LumoConvert::showStreams(int mask)
{
    QStringList names;
    if (mask & 1)
        names << tr("Near");
    if (mask & 2)
        names << tr("Far");
    if (mask & 4)
        names << tr("Content");
    m_ui->label_streamNo->setText(QString::number(names.size()));
    m_ui->label_streamType->setText(names.join(QLatin1Char('/')));
}

// Rebuilds the list and m_layoutNumbers together, so that row r of the list is layout
// m_layoutNumbers[r]; the code that turns rows into layouts and back depends on this match. mask
// and info are kept, which lets the range fields call this again for new estimates without reading
// the recording a second time.
void LumoConvert::loadLayouts(int mask, const RecordingInfo &info)
{
    m_pListView->clearItems();
    m_layoutNumbers.clear();
    m_nStreamMask = mask;
    m_info = info;

    // A missing file lists nothing, silently.
    lumoconv::LayoutFile file;
    file.load(layoutIniPath());
    QStringList pictures;
    QStringList descriptions;
    QList<quint64> sizes;
    // The estimates are those of the range.
    const RecordingInfo ranged = rangedInfo();
    for (const lumoconv::LayoutEntry &layout : file.fitting(mask)) {
        pictures << gExePath + QStringLiteral("/img/") + layout.fileName + QStringLiteral(".png");
        descriptions << layout.description;
        m_layoutNumbers << layout.number;
        sizes << lumoconv::movEstimate(layout, ranged);
    }
    // One value more than there are layouts: the length in seconds follows the estimates as the
    // last element of the same list.
    sizes << quint64(ranged.durationSeconds);
    m_pListView->setItems(pictures, sizes, descriptions);
    m_pListView->updateSizeTexts(m_ui->cbxFormat->currentIndex() != 0);
}

int LumoConvert::defaultLayout(int mask)
{
    lumoconv::LayoutFile file;
    file.load(layoutIniPath());
    return file.defaultFor(mask);
}

// Gives -1 when the layout is not in the list, which callers test or pass on to rowDescription().
int LumoConvert::rowOfLayout(int number) const
{
    return m_layoutNumbers.indexOf(number);
}

// Row -1 or a missing item gives an empty description, so an unlisted default layout can still be
// passed through outputPath().
QString LumoConvert::rowDescription(int row) const
{
    QStandardItem *item = row >= 0 ? m_pListView->itemModel()->item(row, 0) : nullptr;
    return item ? item->data(myListView::DescriptionRole).toString() : QString();
}

// The converter is handed the same pattern: the destination folder and the recording's name.
QString LumoConvert::outputPattern() const
{
    // The slash comes along with the name: destination "D:/out" and source "C:/rec/a.lumo" give
    // "D:/out/a.lumo".
    return m_ui->lineEditDes->text() + m_strSource.mid(m_strSource.lastIndexOf(QLatin1Char('/')));
}

QString LumoConvert::outputPath(int row, const QString &suffix) const
{
    return lumoconv::outputName(outputPattern(), rowDescription(row), suffix);
}

// The dialog may be null, and the page's uses of m_pProgress test for that. The server's signals
// for a MOV run go to the dialog directly, while the engine's progress passes through
// onReceivedProgress().
void LumoConvert::setProgressDialog(UiProgress *dialog)
{
    m_pProgress = dialog;
    if (!dialog)
        return;
    connect(m_pServer.get(), &server_thread::startConversion, dialog, &UiProgress::setCancelEnable);
    connect(m_pServer.get(), &server_thread::getProcess, dialog, &UiProgress::setProgressValue);
}

void LumoConvert::on_btnSrc_clicked()
{
    QStringList files = QFileDialog::getOpenFileNames(this, tr("Open"), QDir::homePath(), QStringLiteral("Lumo files (*.lumo)"));
    if (files.isEmpty())
        return;
    // setFile() and outputPattern() cut paths at "/", so the separators are unified before a path
    // is stored.
    for (QString &file : files)
        file.replace(QLatin1Char('\\'), QLatin1Char('/'));
    setFiles(files);
    emit chooseFileChanged(m_strSource);
}

void LumoConvert::on_btnDes_clicked()
{
    QString folder = QFileDialog::getExistingDirectory(this, tr("Destination search / Browse Destination:"),
                                                       m_ui->lineEditDes->text(),
                                                       QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    m_ui->lineEditDes->setText(folder);
}

void LumoConvert::applyListToolTip()
{
    m_pListView->setToolTip(m_ui->cbxFormat->currentIndex() == 0 ? tr("Single select!")
                                                                 : tr("Press Ctrl for multi-select!"));
}

void LumoConvert::on_cbxFormat_currentIndexChanged(int index)
{
    // Dropped before the mode changes: several layouts picked for MOV must not stay selected once
    // only one is allowed.
    m_pListView->clearSelection();
    // The sound alone has no layout, no picture to label, nothing for YouTube.
    const bool sound = index >= FormatM4a;
    m_pListView->setEnabled(!sound);
    if (sound) {
        m_ui->ckxYoutube->setChecked(false);
        m_ui->ckxYoutube->setEnabled(false);
        m_ui->ckxAddTime->setVisible(false);
        return;
    }
    const bool mp4 = index == 0;
    m_pListView->setSelectionMode(mp4 ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
    applyListToolTip();
    m_pListView->updateSizeTexts(!mp4);
    if (mp4) {
        // Whether YouTube is linked is its row's business: the box itself follows the format.
        m_ui->ckxYoutube->setEnabled(true);
    } else {
        m_ui->ckxYoutube->setChecked(false);
        m_ui->ckxYoutube->setEnabled(false);
    }
    m_ui->ckxAddTime->setVisible(mp4);
}

void LumoConvert::showProcessText()
{
    if (!m_pProgress)
        return;
    const QString name = m_strSource.mid(m_strSource.lastIndexOf(QLatin1Char('/')) + 1);
    // The batch text gets a literal "%1" back in place of the name, so setProcessFile() receives
    // the same placeholder as in the plain text. The arg() with several strings replaces in one
    // pass and does not touch that literal again. The second of three recordings gives "Converting
    // %1 (2 of 3), please wait...".
    if (inBatch())
        m_pProgress->setProcessFile(tr("Converting %1 (%2 of %3), please wait...")
                                        .arg(QStringLiteral("%1"), QString::number(m_nBatchIndex + 1),
                                             QString::number(m_batch.size())),
                                    name);
    else
        m_pProgress->setProcessFile(tr("Converting %1, please wait..."), name);
}

// Returns the button pressed. The two "to all" answers are offered only with forAll, so a caller
// with a single output needs to test for Ok alone.
int LumoConvert::askReplace(const QString &path, bool forAll)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Ok | QMessageBox::No;
    if (forAll)
        buttons |= QMessageBox::YesToAll | QMessageBox::NoToAll;
    // The path is shown as it is, never read as markup.
    QMessageBox box(QMessageBox::Warning, tr("Existing file"), tr("Do you want to replace the file %1?").arg(path),
                    buttons, this);
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

void LumoConvert::warn(const QString &text)
{
    // Paths in the texts are shown as they are, never read as markup.
    QMessageBox box(QMessageBox::Warning, tr("Warning"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void LumoConvert::startConvert()
{
    if (m_strSource.isNull()) {
        QMessageBox::warning(this, tr("Warning"), tr("Should load a lumo file first."), QMessageBox::Ok);
        // One chance to choose a file: if the dialog is cancelled the source is still null and
        // nothing starts.
        on_btnSrc_clicked();
        if (m_strSource.isNull())
            return;
    }
    if (!m_batch.isEmpty()) {
        // A start during a running batch is ignored, as the index, states and outputs reset below
        // are in use.
        if (inBatch())
            return;
        m_nBatchIndex = 0;
        m_nBatchElapsedMs = 0;
        m_batchOutputs.clear();
        m_batchStates = QList<BatchState>(m_batch.size(), BatchWaiting);
        // Kept as layout numbers and not as rows, because setFile() rebuilds the list for each
        // recording and the same layout may then sit in another row. With nothing selected the
        // list stays empty and each recording falls back to its own default layout.
        m_batchLayouts.clear();
        for (const QModelIndex &index : m_pListView->selectionModel()->selectedIndexes())
            m_batchLayouts << m_layoutNumbers.value(index.row());
        startBatchItem();
        return;
    }
    startChosenFormat();
}

void LumoConvert::startChosenFormat()
{
    // The combo index is used as the format itself, so the order of its items has to match the
    // Format values. An index outside the three named cases is converted as WAV.
    switch (m_ui->cbxFormat->currentIndex()) {
    case FormatMp4: startConvertMP4(); break;
    case FormatMov: startConvertMOV(); break;
    case FormatM4a: startConvertSound(QStringLiteral("m4a")); break;
    default: startConvertSound(QStringLiteral("wav")); break;
    }
}

void LumoConvert::addRangeFields()
{
    auto *grid = qobject_cast<QGridLayout *>(m_ui->grpConvert->layout());
    if (!grid)
        return;
    auto *row = new QWidget(m_ui->grpConvert);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    m_pRangeLabel = new QLabel(m_ui->grpConvert);
    m_pFromLabel = new QLabel(row);
    m_pToLabel = new QLabel(row);
    m_pFrom = new QLineEdit(row);
    m_pTo = new QLineEdit(row);
    m_pPlayerPosition = new QPushButton(row);
    m_pFrom->setObjectName(QStringLiteral("lineEditFrom"));
    m_pTo->setObjectName(QStringLiteral("lineEditTo"));
    m_pPlayerPosition->setObjectName(QStringLiteral("btnPlayerPosition"));
    // Stays disabled until setPositionSource() supplies a way to ask for the position.
    m_pPlayerPosition->setEnabled(false);
    m_pFromLabel->setBuddy(m_pFrom);
    m_pToLabel->setBuddy(m_pTo);
    line->addWidget(m_pFromLabel);
    line->addWidget(m_pFrom, 1);
    line->addWidget(m_pToLabel);
    line->addWidget(m_pTo, 1);
    line->addWidget(m_pPlayerPosition);
    // Read once, before anything is added, because the grid grows with the next calls. The range
    // row goes to this index and the batch list directly below it.
    const int at = grid->rowCount();
    grid->addWidget(m_pRangeLabel, at, 0);
    grid->addWidget(row, at, 1, 1, grid->columnCount() - 1);
    // The estimates follow the range once it is typed.
    for (QLineEdit *field : {m_pFrom, m_pTo})
        connect(field, &QLineEdit::editingFinished, this, [this] {
            // Before a recording is chosen there is no mask or length to estimate from.
            if (!m_strSource.isNull())
                loadLayouts(m_nStreamMask, m_info);
        });
    connect(m_pPlayerPosition, &QPushButton::clicked, this, &LumoConvert::fillFromPlayer);
    m_pBatchList = new QListWidget(m_ui->grpConvert);
    m_pBatchList->setObjectName(QStringLiteral("listBatch"));
    m_pBatchList->setSelectionMode(QAbstractItemView::NoSelection);
    m_pBatchList->setMaximumHeight(90);
    m_pBatchList->hide();
    grid->addWidget(m_pBatchList, at + 1, 0, 1, grid->columnCount());
}

bool LumoConvert::setFiles(const QStringList &paths)
{
    if (inBatch() || paths.isEmpty() || !setFile(paths.first()))
        return false;
    // A single path is an ordinary conversion: m_batch stays empty, and startConvert() then goes
    // straight to the chosen format.
    m_batch = paths.size() > 1 ? paths : QStringList();
    m_batchStates = QList<BatchState>(m_batch.size(), BatchWaiting);
    m_batchSeconds.clear();
    for (int i = 0; i < m_batch.size(); ++i) {
        // The first was read by setFile.
        int mask = 0;
        RecordingInfo info = m_info;
        if (i > 0)
            getRecordingInfo(m_batch.at(i), mask, info);
        // Counts as at least 1 second, so that a recording whose length could not be read still
        // has a weight in batchSecondsAfter().
        m_batchSeconds.append(qMax<qint64>(info.durationSeconds, 1));
    }
    showBatchStates();
    if (!m_batch.isEmpty())
        m_ui->lineEditSrc->setText(tr("%1 recordings").arg(m_batch.size()));
    return true;
}

void LumoConvert::showBatchStates()
{
    // Rebuilt as a whole at each change of state. m_batchStates runs parallel to m_batch, so both
    // have to be set before this is called.
    m_pBatchList->clear();
    m_pBatchList->setVisible(!m_batch.isEmpty());
    for (int i = 0; i < m_batch.size(); ++i) {
        QString state;
        switch (m_batchStates.value(i)) {
        case BatchWaiting: state = tr("waiting"); break;
        case BatchConverting: state = tr("converting"); break;
        case BatchDone: state = tr("done"); break;
        case BatchFailed: state = tr("failed"); break;
        case BatchCancelled: state = tr("cancelled"); break;
        }
        const QString &path = m_batch.at(i);
        m_pBatchList->addItem(QStringLiteral("%1 \u2014 %2").arg(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1), state));
    }
}

void LumoConvert::startBatchItem()
{
    setFile(m_batch.at(m_nBatchIndex));
    // setFile() has just put the single file name here, so the count is written again.
    m_ui->lineEditSrc->setText(tr("%1 recordings").arg(m_batch.size()));
    // The layouts chosen for the first recording, where they fit this one.
    if (m_ui->cbxFormat->currentIndex() <= FormatMov) {
        auto *selection = m_pListView->selectionModel();
        for (const int number : m_batchLayouts) {
            const int row = rowOfLayout(number);
            if (row >= 0) {
                selection->select(m_pListView->itemModel()->index(row, 0), QItemSelectionModel::Select);
                // NoUpdate moves the current index without disturbing the selection just made.
                // startConvertMP4() takes its row from the current index, so that index has to sit
                // on a selected layout.
                selection->setCurrentIndex(m_pListView->itemModel()->index(row, 0), QItemSelectionModel::NoUpdate);
            }
        }
    }
    m_batchStates[m_nBatchIndex] = BatchConverting;
    showBatchStates();
    m_itemTimer.start();
    // A refused start returns with m_bConverting still false, and the test below relies on that;
    // itemCompleted() therefore clears the flag before it moves on to the next recording. If the
    // refusal has already ended the batch through failureReset(), the endBatch() below does
    // nothing.
    startChosenFormat();
    // Refused before it started (a range, the destination, a file not to be replaced).
    if (!m_bConverting)
        endBatch(BatchFailed);
}

void LumoConvert::itemCompleted()
{
    if (!inBatch()) {
        emit convertCompleted();
        return;
    }
    m_batchStates[m_nBatchIndex] = BatchDone;
    // Each start replaces m_outputFiles, so the outputs are gathered here and put back as one list
    // when the batch is through, for getUploadRequest().
    m_batchOutputs += m_outputFiles;
    m_nBatchElapsedMs += m_itemTimer.elapsed();
    showBatchStates();
    if (m_nBatchIndex + 1 >= m_batch.size()) {
        m_outputFiles = m_batchOutputs;
        // Cleared before the signal, so that its receivers find no batch running.
        m_nBatchIndex = -1;
        emit convertCompleted();
        return;
    }
    // The engine is inside its own signal: the next recording starts from the event loop.
    QMetaObject::invokeMethod(this, [this] {
        // The batch may have ended between queuing this call and running it.
        if (!inBatch())
            return;
        m_pEngine.reset();
        m_bConverting = false;
        ++m_nBatchIndex;
        startBatchItem();
    }, Qt::QueuedConnection);
}

// May be called repeatedly: the first call settles the outcome, later ones find no batch and
// return. onReceivedComplete() uses this to set the right state before failureReset() calls again
// with its own. Recordings that were not reached stay "waiting", and the list itself is kept.
void LumoConvert::endBatch(BatchState last)
{
    if (!inBatch())
        return;
    m_batchStates[m_nBatchIndex] = last;
    m_nBatchIndex = -1;
    showBatchStates();
}

qint64 LumoConvert::batchSecondsAfter(uint passTime, uint complete) const
{
    if (!inBatch())
        return 0;
    qint64 done = 0;
    for (int i = 0; i < m_nBatchIndex; ++i)
        done += m_batchSeconds.value(i);
    qint64 rest = 0;
    for (int i = m_nBatchIndex + 1; i < m_batch.size(); ++i)
        rest += m_batchSeconds.value(i);
    // Seconds of work per second of recording: of the finished recordings, else of this one.
    const double current = double(m_batchSeconds.value(m_nBatchIndex)) * qMin<uint>(complete, 95) / 95.0;
    // With recordings finished, pace is time spent over length done: 60 s of work for 120 s of
    // recording is 0.5, so 300 s still waiting add 150 s. During the first recording it comes from
    // the progress, where 95 percent counts as the whole: 200 s at 38 percent count as 80 s, and
    // 20 s of work give a pace of 0.25. With no progress yet the result is 0.
    const double pace = done > 0 ? double(m_nBatchElapsedMs) / 1000.0 / double(done)
                                 : (current > 0 ? double(passTime) / current : 0);
    return qint64(pace * double(rest));
}

void LumoConvert::retranslateRange()
{
    m_ui->cbxFormat->setItemText(FormatM4a, tr("M4A (sound only)"));
    m_ui->cbxFormat->setItemText(FormatWav, tr("WAV (sound only)"));
    // Without the range row only the two format names are set.
    if (!m_pRangeLabel)
        return;
    m_pRangeLabel->setText(tr("Range:"));
    m_pFromLabel->setText(tr("From"));
    m_pToLabel->setText(tr("To"));
    m_pFrom->setPlaceholderText(tr("start"));
    m_pTo->setPlaceholderText(tr("end"));
    const QString tip = tr("Seconds, or [h:]mm:ss; empty: the whole recording");
    m_pFrom->setToolTip(tip);
    m_pTo->setToolTip(tip);
    m_pPlayerPosition->setText(tr("Player position"));
    m_pPlayerPosition->setToolTip(tr("From where the player is in this recording"));
}

void LumoConvert::setPositionSource(PositionSource source)
{
    m_position = std::move(source);
    // An empty function is allowed and disables the button again.
    m_pPlayerPosition->setEnabled(bool(m_position));
}

void LumoConvert::fillFromPlayer()
{
    QString file;
    qint64 ms = 0;
    // The position counts only if the player has this very recording open. The paths are compared
    // as text, so the source has to deliver its path written the same way, with forward slashes.
    if (!m_position || !m_position(&file, &ms) || file != m_strSource) {
        warn(tr("The player is not playing this recording."));
        return;
    }
    m_pFrom->setText(lumo::formatClockTime(ms));
    // setText() does not emit editingFinished, so the estimates are refreshed here.
    loadLayouts(m_nStreamMask, m_info);
}

bool LumoConvert::readRange(ExportOptions *range)
{
    *range = ExportOptions();
    // A time that does not parse leaves its field of the range as it was.
    const QString from = m_pFrom->text().trimmed();
    const QString to = m_pTo->text().trimmed();
    // An empty field is skipped and its bound keeps the default from ExportOptions; a negative
    // toMs stands for no end. The first text that does not parse is reported and ends the check.
    for (const auto &[text, ms] : {std::pair{from, &range->fromMs}, std::pair{to, &range->toMs}}) {
        if (!text.isEmpty() && !lumo::parseClockTime(text, ms)) {
            warn(tr("%1 is not a time: write seconds, or [h:]mm:ss.").arg(text));
            return false;
        }
    }
    const qint64 length = m_info.durationSeconds * 1000;
    // A recording of unknown length (0) is not checked against its end. With 60000 ms, a start at
    // 60000 is outside, an end at 60000 is allowed and one at 60001 is refused.
    const bool outside = length > 0 && (range->fromMs >= length || range->toMs > length);
    if ((range->toMs >= 0 && range->fromMs >= range->toMs) || outside) {
        warn(tr("The range must start before it ends, within the recording (%1).")
                 .arg(lumo::formatClockTime(length)));
        return false;
    }
    return true;
}

// Scales the recording's figures to the typed range for the size estimates. It shows no warning,
// since it runs while the fields are still being filled in; readRange() does the strict check at
// the start of a conversion.
RecordingInfo LumoConvert::rangedInfo() const
{
    ExportOptions range;
    if (m_pFrom)
        lumo::parseClockTime(m_pFrom->text(), &range.fromMs);
    if (m_pTo)
        lumo::parseClockTime(m_pTo->text(), &range.toMs);
    const qint64 length = m_info.durationSeconds * 1000;
    if (length <= 0)
        return m_info;
    const qint64 end = range.toMs >= 0 ? qMin(range.toMs, length) : length;
    // The start is capped at the end, so a start behind it gives 0 and not a negative length. Of
    // 100 s, from 20 s to 50 s keeps 30000 ms, and 10,000,000 bytes are scaled to 3,000,000.
    const qint64 kept = qMax<qint64>(end - qMin(range.fromMs, end), 0);
    RecordingInfo info = m_info;
    const auto share = [&](qint64 bytes) { return qint64(double(bytes) * double(kept) / double(length)); };
    info.localBytes = share(info.localBytes);
    info.remoteBytes = share(info.remoteBytes);
    info.contentBytes = share(info.contentBytes);
    info.audioValue = share(info.audioValue);
    // Rounded up to whole seconds: 30001 ms count as 31.
    info.durationSeconds = (kept + 999) / 1000;
    return info;
}

void LumoConvert::startConvertMP4()
{
    ExportOptions range;
    if (!readRange(&range))
        return;
    QItemSelectionModel *selection = m_pListView->selectionModel();
    int layout;
    int row;
    // Both tests are needed: a current index can stay valid while nothing is selected. In that
    // case the default layout for the recording's streams is used.
    if (selection->hasSelection() && selection->currentIndex().isValid()) {
        row = selection->currentIndex().row();
        layout = m_layoutNumbers.value(row);
    } else {
        layout = defaultLayout(m_nStreamMask);
        row = rowOfLayout(layout);
    }
    // A default layout that is not listed has row -1; the estimate is then 0 and the amount of
    // free space does not stop the run.
    QStandardItem *item = row >= 0 ? m_pListView->itemModel()->item(row, 0) : nullptr;
    const quint64 estimate = item ? item->data(myListView::Mp4SizeRole).toULongLong() : 0;

    // Comes before the question about replacing, so the user is not asked about a run that cannot
    // start.
    if (!destinationFits(estimate))
        return;

    const QString output = outputPath(row, QStringLiteral("mp4"));
    // Declining leaves m_bConverting false, which a batch takes as a failed recording.
    if (QFile::exists(output) && askReplace(output, false) != QMessageBox::Ok)
        return;
    m_outputFiles = QStringList{output};
    startEngine(QList<ConvertOutput>{ConvertOutput{output, layout}}, m_ui->ckxAddTime->isChecked(), range);
}

void LumoConvert::startConvertSound(const QString &suffix)
{
    ExportOptions range;
    if (!readRange(&range))
        return;
    // 16-bit PCM, the larger of the two, in MiB.
    const quint64 estimate = quint64(rangedInfo().durationSeconds) * 32000 / (1024 * 1024) + 1;
    // The estimate is rounded down and then raised by 1: an hour is 115,200,000 bytes, 109 whole
    // MiB, so 110 are asked for. M4A is held to the same figure.
    if (!destinationFits(estimate))
        return;
    const QString output = lumoconv::soundOutputName(outputPattern(), suffix);
    if (QFile::exists(output) && askReplace(output, false) != QMessageBox::Ok)
        return;
    m_outputFiles = QStringList{output};
    startEngine(QList<ConvertOutput>{ConvertOutput{output, defaultLayout(m_nStreamMask)}}, false, range);
}

void LumoConvert::startEngine(const QList<ConvertOutput> &outputs, bool addTime, const ExportOptions &range)
{
    m_pEngine = std::make_unique<IfConvertAVI>(m_strSource, outputs, addTime, range, this, m_ui->spinMemory->value());
    // Queued, so the slots run from this thread's event loop and not within the engine's emitting
    // call.
    connect(m_pEngine.get(), &IfConvertAVI::sendProgress, this, &LumoConvert::onReceivedProgress, Qt::QueuedConnection);
    connect(m_pEngine.get(), &IfConvertAVI::receivedComplete, this, &LumoConvert::onReceivedComplete,
            Qt::QueuedConnection);

    // startBatchItem() reads this flag right after the start to tell a running conversion from a
    // refused one.
    m_bConverting = true;
    if (m_pProgress) {
        showProcessText();
        m_pProgress->setLabelTimeText(
            QStringLiteral("%1 %2 00:00:00").arg(tr("Parsing file:"), tr("Elapsed time")));
        m_pProgress->setCancelEnable(true);
    }
    showProgress();
}

bool LumoConvert::destinationFits(quint64 neededMiB)
{
    const QString folder = m_ui->lineEditDes->text();
    const QString problem = DestinationCheck::problemBefore(folder, neededMiB, m_freeSpace);
    if (!problem.isEmpty()) {
        warn(problem);
        // Also ends a running batch as failed, unless a cancel was requested.
        failureReset();
        return false;
    }
    // Kept apart from the edit field, so that failureText() examines the folder this run was
    // started with even if the field changes meanwhile.
    m_strRunFolder = folder;
    return true;
}

// A folder that is gone or takes no more files explains a failure better than the code's own text,
// so it replaces the fallback.
QString LumoConvert::failureText(const QString &fallback) const
{
    const QString problem = DestinationCheck::problemAfter(m_strRunFolder);
    return problem.isEmpty() ? fallback : problem;
}

void LumoConvert::showProgress()
{
    // The preview of a layout would stay over the progress dialog.
    m_pListView->hidePopup();
    if (!m_pProgress)
        return;
    m_pProgress->setState(PROGRESS_CONVERT);
    m_pProgress->setProgressValue(0);
    m_pProgress->show();
}

void LumoConvert::startConvertMOV()
{
    ExportOptions range;
    if (!readRange(&range))
        return;
    const QString destination = m_ui->lineEditDes->text();

    const QModelIndexList rows = m_pListView->selectionModel()->selectedIndexes();
    quint64 estimate = 0;
    if (rows.isEmpty()) {
        if (QStandardItem *item = m_pListView->itemModel()->item(rowOfLayout(defaultLayout(m_nStreamMask)), 0))
            estimate = item->data(myListView::MovSizeRole).toULongLong();
    }
    // Each selected layout becomes a file of its own, so their sizes add up.
    for (const QModelIndex &index : rows)
        estimate += index.data(myListView::MovSizeRole).toULongLong();
    if (!destinationFits(estimate))
        return;

    m_outputFiles.clear();
    QString layoutArgument;
    if (rows.isEmpty()) {
        const QString output = outputPath(rowOfLayout(defaultLayout(m_nStreamMask)), QStringLiteral("mov"));
        if (QFile::exists(output) && askReplace(output, false) != QMessageBox::Ok)
            return;
        m_outputFiles << output;
        // The argument is a count followed by that many layout numbers. Here no number is named,
        // and the expected file name is taken from the default layout.
        layoutArgument = QStringLiteral(" -l 0");
    } else {
        bool yesToAll = false;
        bool noToAll = false;
        QList<int> accepted;
        for (const QModelIndex &index : rows) {
            const QString output = outputPath(index.row(), QStringLiteral("mov"));
            // After "yes to all" the question is no longer asked. After "no to all" only files
            // that already exist are skipped, and layouts without a file are still accepted.
            // accepted and m_outputFiles grow together, one entry for each layout.
            if (QFile::exists(output) && !yesToAll) {
                if (noToAll)
                    continue;
                const int answer = askReplace(output, true);
                if (answer == QMessageBox::YesToAll) {
                    yesToAll = true;
                } else if (answer == QMessageBox::NoToAll) {
                    noToAll = true;
                    continue;
                } else if (answer != QMessageBox::Ok) {
                    continue;
                }
            }
            accepted << m_layoutNumbers.value(index.row());
            m_outputFiles << output;
        }
        // Each file was declined, so there is nothing to convert.
        if (accepted.isEmpty())
            return;
        // The count announces exactly the numbers that follow.
        layoutArgument = QStringLiteral(" -l %1").arg(accepted.size());
        // Accepted layouts 3 and 7 give " -l 2 3 7".
        for (int number : accepted)
            layoutArgument += QStringLiteral(" %1").arg(number);
    }

    // A converter that was reset away ends first (it has been cancelled).
    if (m_pConvertThread->isRunning() || m_pServer->isRunning()) {
        // The thread objects are reused, and start() on a thread that still runs does nothing.
        // Both therefore have to end before they get new values. This blocks the window until the
        // old converter is gone.
        m_pConvertThread->wait();
        stopServer(false);
    }
    if (m_pProgress) {
        showProcessText();
        // Until the converter connects; the start line of a MOV run is not translated.
        m_pProgress->setLabelTimeText(QStringLiteral("Parsing file: Elapsed time 00:00:00"));
        // Usable once the converter has connected (the progress server enables it).
        m_pProgress->setCancelEnable(false);
    }
    // The listeners open before either thread starts, since the converter has to be given the port
    // it will connect to.
    const quint16 port = m_pServer->openListeners();
    if (port == 0) {
        // Without a port the converter could neither report nor be cancelled.
        warn(tr("No local port is free for the conversion's progress."));
        failureReset();
        return;
    }
    m_pConvertThread->setLayoutArgument(layoutArgument);
    m_pConvertThread->setSourcePath(m_strSource);
    m_pConvertThread->setOutput(destination);
    m_pConvertThread->setPort(port);
    m_pConvertThread->setMemoryLimit(m_ui->spinMemory->value());
    m_pConvertThread->setRange(range.fromMs, range.toMs);
    // A fresh secret per run: the server takes only the converter's own connections.
    const QByteArray token = lumoconv::makeProgressToken();
    m_pServer->setToken(token);
    m_pConvertThread->setToken(token);
    m_bConverting = true;
    // Unlike m_bConverting, this survives a reset until the converter has really ended, so the
    // destructor and resetConversion() know there is still one to cancel.
    m_bMovRunning = true;
    showProgress();
    // Started ahead of the converter, which connects to it.
    m_pServer->start(QThread::InheritPriority);
    m_pConvertThread->start(QThread::InheritPriority);
}

void LumoConvert::onReceivedProgress(uint passTime, uint complete, uint leftTime)
{
    Phase phase = PhaseWriting;
    qint64 left = -1;
    // leftTime carries the phase as well as a time. The parsing word is compared as a whole before
    // single bits are tested, and the cancel bit goes before the transcoding mark. With that mark
    // the low 24 bits are the seconds left, so 0x5A there means 90. Anything else counts as
    // writing, with -1 for no time to show.
    if (leftTime == IfConvertAVI::kParsingWord) {
        phase = PhaseParsing;
    } else if (leftTime & 0x80000000u) {
        phase = PhaseCanceling;
    } else if (leftTime & IfConvertAVI::kTranscodingMark) {
        phase = PhaseTranscoding;
        left = qint64(leftTime & 0x00FFFFFFu);
    }
    showTime(phase, passTime, complete, left);
    if (m_pProgress)
        m_pProgress->setProgressValue(int(complete));
}

// Maps the server's phase numbers: 0 and below parse, 1 transcodes, and higher ones write. While
// writing, -1 is passed so that no time left is shown.
void LumoConvert::onServerTime(int phase, uint elapsedSeconds, uint complete, int leftSeconds)
{
    // The converter's time left holds until it writes.
    const Phase shown = phase <= 0 ? PhaseParsing : phase == 1 ? PhaseTranscoding : PhaseWriting;
    showTime(shown, elapsedSeconds, complete, shown == PhaseWriting ? -1 : leftSeconds);
}

void LumoConvert::showTime(Phase phase, uint elapsedSeconds, uint complete, qint64 leftSeconds)
{
    if (!m_pProgress)
        return;
    QString text;
    switch (phase) {
    case PhaseParsing: text = tr("Parsing file:"); break;
    case PhaseTranscoding: text = tr("Transcoding file:"); break;
    case PhaseWriting: text = tr("Writing file:"); break;
    case PhaseCanceling: text = tr("Canceling:"); break;
    }
    QString elapsed = hms(elapsedSeconds);
    // A negative value means the time left is unknown, and only the elapsed time is shown. In a
    // batch the expected work on the waiting recordings is added: 30 s here and 150 s for the rest
    // show 00:03:00.
    if (leftSeconds >= 0) {
        const qint64 left = leftSeconds + batchSecondsAfter(elapsedSeconds, complete);
        elapsed += QStringLiteral(" / %1 %2").arg(tr("Time left"), hms(uint(left)));
    }
    m_pProgress->setLabelTimeText(QStringLiteral("%1 %2 %3").arg(text, tr("Elapsed time"), elapsed));
}

void LumoConvert::onReceivedComplete(COMPLETE_CODE code)
{
    if (code == COMPLETE_SUCCESS) {
        if (m_pProgress)
            m_pProgress->setProgressValue(100);
        // Nothing is reset here after a success: m_bConverting and the engine stay as they are
        // until resetConversion() or the next recording of the batch.
        itemCompleted();
        return;
    }
    QString text;
    switch (code) {
    case COMPLETE_CANCELED: text = tr("File Converting Canceled !"); break;
    case COMPLETE_NO_INPUT: text = tr("None file to be converted"); break;
    case COMPLETE_BAD_INPUT: text = tr("Error file !"); break;
    case COMPLETE_OPEN_INPUT_FAILED: text = tr("Can't open the file !"); break;
    case COMPLETE_CONVERT_FAILED: text = tr("Fail to convert file!"); break;
    case COMPLETE_BAD_OUTPUT_DIR: text = tr("Wrong output directory."); break;
    case COMPLETE_WRITE_FAILED: text = tr("There is no more space of disk for conversion!"); break;
    case COMPLETE_BAD_INPUT_DIR: text = tr("Wrong input directory"); break;
    case COMPLETE_OPEN_OUTPUT_FAILED:
        text = tr("The output file %1 cannot be created.").arg(QDir::toNativeSeparators(m_outputFiles.value(0)));
        break;
    default: text = tr("Unexpected error") + QStringLiteral("(%1)").arg(int(code)); break;
    }
    // A cancelled run needs no cause, so the folder is examined only for the other codes.
    if (code != COMPLETE_CANCELED)
        text = failureText(text);
    // The list says it before the message does.
    endBatch(code == COMPLETE_CANCELED ? BatchCancelled : BatchFailed);
    // A page closed during the conversion ends it without a message.
    if (!m_bClosing)
        warn(text);
    failureReset();
}

void LumoConvert::stopServer(bool atOnce)
{
    m_pServer->requestStop();
    // Without atOnce the server has one second to end by itself before its sockets are closed. The
    // last wait() returns only when the thread has ended, so the object can then be started again
    // or destroyed.
    if (atOnce || !m_pServer->wait(1000))
        m_pServer->closeSockets();
    m_pServer->wait();
}

void LumoConvert::onFinishedConvertMOV()
{
    if (m_bAbandoned) {
        // The end of a converter that was reset away; a new one may run already.
        m_bAbandoned = false;
        // The signal is queued: if startConvertMOV() has waited for the old converter and started
        // a new one, the old end arrives only now. The thread then runs again, and m_bMovRunning
        // and the server belong to the new run and must be left alone.
        if (!m_pConvertThread->isRunning()) {
            m_bMovRunning = false;
            stopServer(false);
        }
        return;
    }
    m_bMovRunning = false;
    const bool startFailed = m_pConvertThread->startFailed();
    // A converter that never ran will not connect: nothing to wait for.
    stopServer(startFailed);
    if (m_bClosing)
        return;
    const uint code = m_pConvertThread->exitCode();
    QString text;
    if (startFailed) {
        text = LumoConvert_thread::startFailedText();
    } else if (m_bCancelRequested && code != 0) {
        // Only for a code other than 0: a cancel that came too late to stop the converter still
        // counts as a success below.
        text = tr("File Converting Canceled !");
    } else {
        switch (code) {
        case 0:
            if (m_pProgress)
                m_pProgress->setProgressValue(100);
            itemCompleted();
            return;
        case 1: text = tr("Wrong input directory"); break;
        case 2: text = tr("Wrong output directory."); break;
        case 3: text = tr("Can't open layout.ini!"); break;
        case 4: text = tr("Can't open directory of user's folder!"); break;
        case 5: text = tr("There is no more space of disk with user's folder!"); break;
        case 6: text = tr("There is no more space of disk for conversion!"); break;
        case 7: text = tr("Fail to convert file!"); break;
        case 8: text = tr("Fail to parse .lumo file!"); break;
        case 9: text = tr("Fail to build .mov file!"); break;
        case 10: text = tr("Can't convert file with format H261."); break;
        case 11: text = tr("The range lies outside the recording."); break;
        default:
            qCDebug(lcFrontend) << "Unexpected error" << code;
            text = tr("Unexpected error");
            break;
        }
        // Start failures and cancels do not pass here, so the folder is examined only for a
        // converter that ran and reported an error.
        text = failureText(text);
    }
    endBatch(m_bCancelRequested ? BatchCancelled : BatchFailed);
    warn(text);
    failureReset();
}

void LumoConvert::failureReset()
{
    // A batch stops; the recordings converted before stay.
    endBatch(m_bCancelRequested ? BatchCancelled : BatchFailed);
    if (m_pProgress)
        m_pProgress->hide();
    // Has to come after endBatch(), because it clears m_bCancelRequested, which tells a cancelled
    // batch from a failed one.
    resetConversion();
}

void LumoConvert::resetConversion()
{
    m_bClosing = false;
    m_bCancelRequested = false;
    m_bConverting = false;
    if (m_pProgress)
        m_pProgress->setState(PROGRESS_IDLE);
    m_pEngine.reset();
    // Like the engine's, a converter still at work goes: cancelled, and its end reports nothing.
    if (m_bMovRunning && !m_bAbandoned) {
        // Marks the finished signal still to come as that of a dropped run; without it
        // onFinishedConvertMOV() would report a failure the user no longer expects. The test above
        // keeps a second reset from cancelling again.
        m_bAbandoned = true;
        m_pServer->cancel();
        m_pServer->requestStop();
    }
}

void LumoConvert::cancelConversion()
{
    if (!m_bConverting || m_bCancelRequested)
        return;
    // This only asks for the end. The outcome arrives later through the completion slots, which
    // read this flag, and until a reset clears it further calls return at once.
    m_bCancelRequested = true;
    // A run without an engine is the MOV converter, which is reached through the server.
    if (m_pEngine) {
        m_pEngine->cancel();
    } else {
        m_pServer->cancel();
        m_pServer->requestStop();
    }
}

void LumoConvert::closeEvent(QCloseEvent *event)
{
    if (m_bConverting) {
        // Set before the cancel, so that the completion slots find the page closing and show no
        // message.
        m_bClosing = true;
        cancelConversion();
    }
    // Waits one second at most, so closing stays quick; a converter that takes longer is waited
    // for in the destructor.
    if (m_pConvertThread->isRunning())
        m_pConvertThread->wait(1000);
    QFrame::closeEvent(event);
}

void LumoConvert::mouseMoveEvent(QMouseEvent *event)
{
    m_pListView->hidePopup();
    QFrame::mouseMoveEvent(event);
}

bool LumoConvert::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove)
        m_pListView->hidePopup();
    // The event is only observed: the base class's answer is returned, so the watched widget still
    // gets its mouse move.
    return QFrame::eventFilter(watched, event);
}

void LumoConvert::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // retranslateUi() covers only the form's own texts, so the added range row and formats,
        // the tooltip, the stream names, the sizes and the account rows are set again after it.
        retranslateRange();
        applyListToolTip();
        if (!m_strSource.isNull())
            showStreams(m_nStreamMask);
        m_pListView->updateSizeTexts(m_ui->cbxFormat->currentIndex() != 0);
        for (const ServiceRow &row : serviceRows())
            row.showState(m_pUpload);
    }
    QFrame::changeEvent(event);
}

// Packs the ticked services into bits: YouTube and Google Drive together give 5. files receives
// the outputs of the latest run in either case, and the result is false when no service is ticked.
bool LumoConvert::getUploadRequest(int &mask, QStringList &files) const
{
    mask = 0;
    if (m_ui->ckxYoutube->isChecked())
        mask += 4;
    if (m_ui->ckxDropbox->isChecked())
        mask += 2;
    if (m_ui->ckxGoogleDrive->isChecked())
        mask += 1;
    files = m_outputFiles;
    return mask != 0;
}

// Built anew at each call from pointers to the form's widgets, so a row must not be used after the
// form is gone.
QList<ServiceRow> LumoConvert::serviceRows() const
{
    return {
        {UploadIntf::GOOGLEDRIVE, m_ui->widgetGoogleDrive, m_ui->ckxGoogleDrive, m_ui->labelGoogleDriveUser},
        {UploadIntf::DROPBOX, m_ui->widgetDropbox, m_ui->ckxDropbox, m_ui->labelDropboxUser},
        {UploadIntf::YOUTUBE, m_ui->widgetYoutube, m_ui->ckxYoutube, m_ui->labelYoutubeUser},
    };
}

void LumoConvert::updateUploadAccounts()
{
    for (const ServiceRow &row : serviceRows()) {
        row.showState(m_pUpload);
        // The tick is dropped whatever the account's state, so an upload has to be chosen again
        // after this call. A language change refreshes the rows without clearing the ticks.
        row.check->setChecked(false);
    }
}
