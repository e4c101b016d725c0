#include "dazidaz_player.h"

#include "CLoadingThread.h"
#include "CManager.h"
#include "CVideoThread.h"
#include "Globals.h"
#include "HandOver.h"
#include "PlayThread.h"
#include "Process.h"
#include "RecordingInfo.h"
#include "ScreenWidget.h"
#include "Settings.h"
#include "SingleInstance.h"
#include "Snapshot.h"
#include "Startup.h"
#include "ui_dazidaz_player.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QMovie>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QtDebug>

#include <SDL.h>

// The artwork lives in the static shell library; its resources are registered here.
static void initResources()
{
    Q_INIT_RESOURCE(img);
    Q_INIT_RESOURCE(upload);
}

namespace {

constexpr int kPollMs = 200;
// Longest a poll blocks on a file switch before leaving the rest to the next poll.
constexpr int kSwitchWaitMs = 1000;

QString warningTitle()
{
    return QCoreApplication::translate("QObject", "Warning");
}

QString normalised(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

}  // namespace

dazidaz_player::dazidaz_player(const QStringList &arguments, QWidget *parent)
    : QFrame(parent), ui(std::make_unique<Ui::dazidaz_player>())
{
    gMainWindow = this;
    initResources();
    ui->setupUi(this);
    m_pSnapshot = new Snapshot(this);
    m_pSettings = new Settings(this);
    m_pHandOver = Startup::handOverSegment();

    setWindowTitle(m_pSettings->productName());
    loadLanguage(m_pSettings->language());

    ui->pauseButton->hide();
    ui->btnRecording->hide();
    ui->btnExport->hide();
    QFile sliderStyle(QStringLiteral(":/img/img/slider.qss"));
    if (sliderStyle.open(QIODevice::ReadOnly))
        ui->vollSlider->setStyleSheet(QString::fromUtf8(sliderStyle.readAll()));
    ui->vollSlider->setRange(0, 100);
    ui->vollSlider->setValue(gVolume);
    connect(ui->vollSlider, &QSlider::valueChanged, this, &dazidaz_player::setVolume);

    m_pMovie = new QMovie(QStringLiteral(":/img/img/file-read.gif"), QByteArray(), this);
    ui->readLabel->setMovie(m_pMovie);
    m_pMovie->start();
    ui->readLabel->hide();

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &dazidaz_player::checkLoadingThread);
    connect(m_pTimer, &QTimer::timeout, this, &dazidaz_player::checkSharedMemory);
    m_pTimer->start(kPollMs);

    // Nobody reads SDL's event queue here: SIGINT and SIGTERM keep their default action
    // instead of becoming SDL quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The manager draws into a surface of its own; "imgWidget" paints it.
    m_pManager = std::make_unique<CManager>(nullptr);
    m_pManager->setStopCallback(&dazidaz_player::playbackStopped);
    CVideoThread *video = m_pManager->videoThread();
    ui->imgWidget->setSource([video](const QRect &rect) { return video->grabScreen(rect); });
    connect(m_pManager.get(), &CManager::screenUpdated, ui->imgWidget, &ScreenWidget::screenUpdated);

    m_pPlayThread = new PlayThread(this);
    connect(m_pPlayThread, &PlayThread::getValue, ui->progressBar, &QProgressBar::setValue);
    connect(m_pPlayThread, &PlayThread::playFinished, this, &dazidaz_player::whenStop);
    connect(m_pPlayThread, &PlayThread::setTime, this, &dazidaz_player::SetTimeLabel,
            Qt::QueuedConnection);
    connect(m_pManager.get(), &CManager::startReadFileMovie, this, &dazidaz_player::setMovieStart);

    m_pLoadingThread = new CLoadingThread(this);
    connect(m_pLoadingThread, &CLoadingThread::setTimeLabel, this, &dazidaz_player::SetTimeLabel);
    connect(m_pLoadingThread, &CLoadingThread::setTextLabel, this, &dazidaz_player::setTextLabel);
    connect(m_pLoadingThread, &CLoadingThread::setTextLabelToolTip, this,
            &dazidaz_player::setTextLabelToolTip);
    connect(m_pLoadingThread, &CLoadingThread::warning, this, &dazidaz_player::showWarning,
            Qt::QueuedConnection);

    if (arguments.size() > 1) {
        const QString file = normalised(arguments.at(1));
        m_pManager->addFile(file);
        qDebug().noquote() << file;
        m_pLoadingThread->start();
        playAndStartThread();
    }
}

dazidaz_player::~dazidaz_player()
{
    m_pTimer->stop();
    m_pLoadingThread->wait();
    m_pManager->stop();
    // The manager must be stopped before it goes; its wait thread ends playback.
    for (int i = 0; i < 2500 && m_pManager->state() != 2; ++i)
        QThread::msleep(2);
    m_pPlayThread->terminate();
    // The stop callback runs in the manager's wait thread, which must be done before the
    // manager goes.
    for (int i = 0; i < 1000 && m_bCallbackPending; ++i)
        QThread::msleep(2);
    ui->imgWidget->setSource(nullptr);
    m_pManager.reset();
    QCoreApplication::removeTranslator(&m_translator);
    if (gMainWindow == this)
        gMainWindow = nullptr;
}

void dazidaz_player::playbackStopped()
{
    auto *window = static_cast<dazidaz_player *>(gMainWindow);
    if (!window || !window->m_pPlayThread)
        return;
    window->m_pPlayThread->setFinishFlag();
    window->m_pPlayThread->wait(500);
    window->m_bCallbackPending = false;
}

void dazidaz_player::settlePreviousPlayback()
{
    for (int i = 0; i < 1000 && m_bCallbackPending; ++i)
        QThread::msleep(2);
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

bool dazidaz_player::playAndStartThread()
{
    settlePreviousPlayback();
    // A playback can end, and its stop callback run, before play() has returned (a recording
    // with no elements): the play thread is armed and the callback counted first, so that
    // such an end is neither undone nor waited for.
    m_pPlayThread->arm();
    m_bCallbackPending = true;
    if (!m_pManager->play()) {
        m_bCallbackPending = false;
        return false;
    }
    m_pPlayThread->start();
    ui->opButton->hide();
    ui->pauseButton->show();
    return true;
}

QString dazidaz_player::languageName(int identifier)
{
    switch (identifier) {
    case 1028: return QStringLiteral("Traditional Chinese");
    case 1029: return QStringLiteral("Czech");
    case 1030: return QStringLiteral("Danish");
    case 1031: return QStringLiteral("German");
    case 1034: return QStringLiteral("Spanish");
    case 1035: return QStringLiteral("Finnish");
    case 1036: return QStringLiteral("French");
    case 1038: return QStringLiteral("Hungarian");
    case 1040: return QStringLiteral("Italian");
    case 1041: return QStringLiteral("Japanese");
    case 1042: return QStringLiteral("Korean");
    case 1043: return QStringLiteral("Dutch");
    case 1044: return QStringLiteral("Norwegian");
    case 1045: return QStringLiteral("Polish");
    case 1046: return QStringLiteral("Portuguese");
    case 1048: return QStringLiteral("Romanian");
    case 1049: return QStringLiteral("Russian");
    case 1053: return QStringLiteral("Swedish");
    case 1054: return QStringLiteral("Thai");
    case 1055: return QStringLiteral("Turkish");
    case 2052: return QStringLiteral("Simplified Chinese");
    default: return QStringLiteral("English");
    }
}

void dazidaz_player::loadLanguage(int identifier)
{
    const QString file = QStringLiteral("./language/") + languageName(identifier) + QStringLiteral(".qm");
    if (!QFile::exists(file) || !m_translator.load(file))
        return;
    QCoreApplication::installTranslator(&m_translator);
}

void dazidaz_player::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QFrame::changeEvent(event);
}

QString dazidaz_player::timeText(quint32 nElapsedTime, quint32 nTotalTime)
{
    const auto two = [](quint32 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    const quint32 totalHours = nTotalTime / 3600;
    const quint32 elapsedHours = nElapsedTime / 3600;
    const QString elapsed = QStringLiteral("%1:%2:%3")
                                .arg(totalHours >= 10 ? two(elapsedHours) : QString::number(elapsedHours),
                                     two(nElapsedTime % 3600 / 60), two(nElapsedTime % 60));
    const QString total = QStringLiteral("%1:%2:%3")
                              .arg(QString::number(totalHours), two(nTotalTime % 3600 / 60),
                                   two(nTotalTime % 60));
    return elapsed + QLatin1Char('/') + total;
}

void dazidaz_player::SetTimeLabel(QString strFileName, quint32 nElapsedTime, quint32 nTotalTime)
{
    ui->textLabel->setText(strFileName);
    ui->timeLabel->setText(timeText(nElapsedTime, nTotalTime));
}

void dazidaz_player::setTextLabel(QString str)
{
    ui->textLabel->setText(str);
}

void dazidaz_player::setTextLabelToolTip(QString str)
{
    ui->textLabel->setToolTip(str);
}

void dazidaz_player::setMovieStart(bool start)
{
    if (start) {
        m_pMovie->start();
        ui->readLabel->raise();
        ui->readLabel->show();
    } else {
        ui->readLabel->hide();
    }
}

void dazidaz_player::setVolume(int value)
{
    gVolume = value;
}

void dazidaz_player::showWarning(QString title, QString text)
{
    QMessageBox::warning(nullptr, title, text);
}

bool dazidaz_player::openFile()
{
    m_bNoErrorBox = false;
    const QString file = QFileDialog::getOpenFileName(this, tr("Open"), QDir::homePath(),
                                                      tr("Lumo files (*.lumo)"));
    if (file.isEmpty()) {
        m_pLoadingThread->m_bForConvert = false;
        return false;
    }
    m_pManager->addFile(normalised(file));
    m_pLoadingThread->start();
    return true;
}

void dazidaz_player::waitForLoading(int stepMs)
{
    while (m_pLoadingThread->isRunning())
        QThread::msleep(stepMs);
}

void dazidaz_player::askForFirstFile(bool thenPlay)
{
    m_bInHandler = true;
    QMessageBox::warning(this, warningTitle(), tr("Should load a lumo file first."));
    const bool chosen = openFile();
    m_bInHandler = false;
    if (chosen && thenPlay) {
        waitForLoading(kPollMs);
        startPlay();
    }
}

void dazidaz_player::startPlay()
{
    switch (m_pManager->state()) {
    case 1:
        m_pManager->resume();
        ui->opButton->hide();
        ui->pauseButton->show();
        break;
    case 2:
        if (!m_pPlayThread->isFinished())
            m_pPlayThread->terminate();
        if (!playAndStartThread())
            QMessageBox::warning(this, warningTitle(), tr("Failed to play this file!"));
        break;
    default:
        break;
    }
}

void dazidaz_player::on_fileButton_clicked()
{
    if (m_pLoadingThread->isRunning())
        return;
    if (m_pManager->state() != 2)
        m_pManager->stop();
    m_bInHandler = true;
    const bool chosen = openFile();
    m_bInHandler = false;
    if (chosen) {
        waitForLoading(kPollMs);
        startPlay();
    }
}

void dazidaz_player::on_fbButton_clicked()
{
    if (m_pLoadingThread->isRunning())
        return;
    if (m_strFileName.isNull()) {
        askForFirstFile(true);
        return;
    }
    if (m_pManager->state() == 0)
        m_pManager->skipBack();
}

void dazidaz_player::on_opButton_clicked()
{
    if (m_pLoadingThread->isRunning())
        return;
    if (m_strFileName.isNull()) {
        askForFirstFile(true);
        return;
    }
    startPlay();
}

void dazidaz_player::on_pauseButton_clicked()
{
    if (m_pLoadingThread->isRunning())
        return;
    if (!m_pManager->pause())
        return;
    ui->pauseButton->hide();
    ui->opButton->show();
}

void dazidaz_player::on_ffButton_clicked()
{
    if (m_pLoadingThread->isRunning())
        return;
    if (m_strFileName.isNull()) {
        askForFirstFile(true);
        return;
    }
    if (m_pManager->state() == 0 && m_pManager->skipForward()) {
        m_pMovie->start();
        ui->readLabel->raise();
        ui->readLabel->show();
    }
}

void dazidaz_player::on_stopButton_clicked()
{
    if (m_pLoadingThread->isRunning())
        return;
    if (m_strFileName.isNull()) {
        askForFirstFile(true);
        return;
    }
    if (m_pManager->state() != 2)
        m_pManager->stop();
}

void dazidaz_player::on_snapshotButton_clicked()
{
    const QString file = Snapshot::fileNameFor(m_pSettings->imagePath(), m_pSettings->imageFormat(),
                                               QDateTime::currentDateTime());
    m_pSnapshot->showPicture(m_pManager->snapshot(file));
}

void dazidaz_player::on_layoutButton_clicked()
{
    if (m_pLoadingThread->isRunning())
        return;
    if (m_strFileName.isNull()) {
        askForFirstFile(false);
        return;
    }
    if (m_pManager->state() == 0)
        m_pManager->switchLayout();
}

void dazidaz_player::on_convertButton_clicked()
{
    if (m_pLoadingThread->isRunning())
        return;
    if (m_strFileName.isNull()) {
        // The user picks a recording inside the wizard.
        return;
    }
    if (m_pManager->state() != 2) {
        m_bConvertPrompt = true;
        const auto answer = QMessageBox::warning(this, tr("Zidadarero is playing!"), tr("Please stop playing first"),
                                                 QMessageBox::Yes | QMessageBox::No);
        m_bConvertPrompt = false;
        if (answer != QMessageBox::Yes)
            return;
        m_pManager->stop();
        m_pPlayThread->terminate();
    }
    if (!QFile::exists(m_strFileName)) {
        QMessageBox::warning(this, warningTitle(), tr("Can't open the file !"));
        return;
    }
    // Held only while this handler runs: an external converter that holds it is busy; one
    // that died leaves it free.
    SingleInstance converter(m_converterGuard.segmentKey, 1);
    if (converter.settle() != SingleInstance::FirstInstance) {
        QMessageBox::warning(this, warningTitle(), tr("LumoConvert.exe has been called by other application!"));
        return;
    }
    killProcessByName(m_converterGuard.converterImage);
    killProcessByName(m_converterGuard.transcoderImage);

    int streamMask = 0;
    RecordingInfo info;
    getRecordingInfo(m_pManager->currentFileName(), streamMask, info);
    m_pLoadingThread->m_bForConvert = true;
    // No totals yet: the recording has no info block and was not scanned in this process.
    if (info.audioValue == 0) {
        ui->textLabel->setText(tr("Loading file, please wait..."));
        m_pLoadingThread->start();
    }
}

void dazidaz_player::on_settingsButton_clicked()
{
    m_pSettings->refresh();
    m_pSettings->show();
}

void dazidaz_player::on_btnRecording_toggled(bool checked)
{
    m_pManager->setRecording(checked);
}

void dazidaz_player::on_btnExport_toggled(bool checked)
{
    m_pManager->setExport(checked);
}

void dazidaz_player::whenStop()
{
    ui->progressBar->setValue(0);
    ui->pauseButton->hide();
    ui->opButton->show();
    ui->readLabel->hide();
    if (!m_bNoErrorBox && !m_pManager->stopRequested() && !m_pPlayThread->m_bNearEnd) {
        QMessageBox::warning(this, warningTitle(),
                             tr("Error occur when playing file:") + m_strFileName);
    }
    m_bNoErrorBox = false;
    m_bPlayStopped = true;
    ui->btnRecording->setChecked(false);
    ui->btnExport->setChecked(false);
}

void dazidaz_player::checkLoadingThread()
{
    // The wizard that takes a prepared recording comes later; until then nothing waits.
    if (m_pLoadingThread->isFinished() && m_pLoadingThread->m_bForConvert)
        m_pLoadingThread->m_bForConvert = false;
}

void dazidaz_player::checkSharedMemory()
{
    m_bNoErrorBox = true;
    QString path;
    if (m_pHandOver) {
        path = takeHandedOverPath(*m_pHandOver);
        if (!path.isEmpty())
            m_bFileReady = false;
    }

    if (m_bInHandler || m_bConvertPrompt)
        return;
    if (m_bSkipPoll) {
        m_bSkipPoll = false;
        return;
    }
    if (!m_mutex.tryLock())
        return;

    if (!path.isEmpty()) {
        qDebug().noquote() << "SharedMemory" << path;
        if (m_pLoadingThread->isRunning()) {
            qDebug("still load the file, please wait..");
            m_mutex.unlock();
            return;
        }

        m_pManager->stop();
        if (!m_pPlayThread->isFinished()) {
            m_bPlayStopped = false;
            m_pPlayThread->terminate();
            while (m_pPlayThread->isRunning()) {
                qDebug("m_pPlayThread->notFinished()");
                qDebug() << "isRunning?" << m_pPlayThread->isRunning();
            }
            m_bPlayStopped = true;
        }

        m_pManager->addFile(normalised(path));
        m_pLoadingThread->start();
        m_bSwitchPending = true;
        m_nStopRounds = 0;
    }

    // The new file is ready once it has loaded and the old playback has stopped. Each poll
    // waits for that only a bounded time; a later poll finishes the switch.
    if (m_bSwitchPending && switchSettled(kSwitchWaitMs)) {
        m_bSwitchPending = false;
        m_bFileReady = true;
    }

    if (m_bPlayStopped && m_bFileReady) {
        qDebug("\nPlayStoped");
        settlePreviousPlayback();
        m_bPlayStopped = false;
        m_bFileReady = false;
        playAndStartThread();
    }
    m_mutex.unlock();
}

bool dazidaz_player::switchSettled(int maxWaitMs)
{
    const QDeadlineTimer deadline(maxWaitMs);
    while (!m_pLoadingThread->isFinished()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    while (m_pManager->state() != 2) {
        ++m_nStopRounds;
        qDebug() << "state != Stop," << m_nStopRounds;
        if (m_nStopRounds == 100)
            m_pManager->stop();
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
    return true;
}

void dazidaz_player::mouseMoveEvent(QMouseEvent *event)
{
    struct Tip
    {
        QWidget *button;
        const char *text;
        int dx, dy;
    };
    const Tip tips[] = {
        {ui->fileButton, QT_TR_NOOP("open file"), -5, 25},
        {ui->fbButton, QT_TR_NOOP("backward"), -10, 25},
        {ui->ffButton, QT_TR_NOOP("forward"), -5, 25},
        {ui->stopButton, QT_TR_NOOP("stop"), 5, 25},
        {ui->opButton, QT_TR_NOOP("play"), 10, 30},
        {ui->pauseButton, QT_TR_NOOP("pause"), 5, 30},
        {ui->snapshotButton, QT_TR_NOOP("ScreenShot"), -15, 25},
        {ui->layoutButton, QT_TR_NOOP("change layout"), -20, 25},
        {ui->convertButton, QT_TR_NOOP("Convert & Upload"), -2, 25},
        {ui->settingsButton, QT_TR_NOOP("Setting"), 0, 25},
    };
    const QPoint pos = event->position().toPoint();
    for (const Tip &tip : tips) {
        if (!tip.button->isVisible())
            continue;
        const QRect area(tip.button->mapTo(this, QPoint(0, 0)), tip.button->size());
        if (area.contains(pos)) {
            QToolTip::showText(mapToGlobal(area.topLeft() + QPoint(tip.dx, tip.dy)), tr(tip.text), this);
        }
    }
    QFrame::mouseMoveEvent(event);
}

void dazidaz_player::closeEvent(QCloseEvent *event)
{
    m_pManager->stop();
    if (!m_pPlayThread->isFinished()) {
        whenStop();
        m_pPlayThread->terminate();
    }
    event->accept();
}
