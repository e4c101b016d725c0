// SPDX-License-Identifier: GPL-3.0-or-later
#include "dazidaz_player.h"
#include "ClockTime.h"

#include "CLoadingThread.h"
#include "CManager.h"
#include "CVideoThread.h"
#include "ConvertAndUpload.h"
#include "LumoConvert.h"
#include "Globals.h"
#include "HandOver.h"
#include "LoadFailure.h"
#include "LumoFormat.h"
#include "PlayThread.h"
#include "PlaybackSpeed.h"
#include "PlayerCommands.h"
#include "PlayerPreferences.h"
#include "Process.h"
#include "RecordingInfo.h"
#include "RecordingMarks.h"
#include "ResumeStore.h"
#include "ScreenWidget.h"
#include "SeekBar.h"
#include "ShellLog.h"
#include "VideoLayout.h"
#include "Settings.h"
#include "SingleInstance.h"
#include "Snapshot.h"
#include "Startup.h"
#include "ui_dazidaz_player.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLibraryInfo>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QVBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QMovie>
#include <QResizeEvent>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <SDL.h>

#include <functional>
#include <utility>

// The artwork lives in the static shell library; its resources are registered here.
static void initResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, hence a plain function at file level. The
    // constructor calls it before setupUi, so the ":/img/..." paths can be found from then on.
    Q_INIT_RESOURCE(img);
    Q_INIT_RESOURCE(upload);
}

namespace {

// Period of m_pTimer, which drives the loading check, the hand-over check and the position
// tracking; also the sleep step where a handler waits for a load.
constexpr int kPollMs = 200;
// The form's size and the height of its video area: the control strip keeps its height.
constexpr int kFormWidth = 1024;
constexpr int kFormHeight = 679;
constexpr int kSeekStepMs = 10000;
constexpr int kVolumeStep = 5;
// How often a seek that waits for the jump before it looks again.
constexpr int kSeekRetryMs = 40;
// Longest a poll blocks on a file switch before leaving the rest to the next poll.
constexpr int kSwitchWaitMs = 1000;
// How long "Resumed at ..." shows.
constexpr int kNoticeMs = 5000;

QString warningTitle()
{
    return QCoreApplication::translate("QObject", "Warning");
}

QString normalised(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

}  // namespace

// The order of construction matters. The settings come before loadLanguage, which takes its
// language from them; the manager comes before the threads' connections, the speed control and the
// menu that use it; setupCommands comes before anything that calls showPlaying, which needs the
// actions. A file on the command line is played last, when all of this stands.
dazidaz_player::dazidaz_player(const QStringList &arguments, QWidget *parent)
    : QFrame(parent), ui(std::make_unique<Ui::dazidaz_player>())
{
    // playbackStopped is a static callback without a window argument and finds this window through
    // the global, so it has to be set before any playback.
    gMainWindow = this;
    initResources();
    ui->setupUi(this);
    m_pSnapshot = new Snapshot(this);
    m_pConvertAndUpload = new ConvertAndUpload(this);
    // The conversion page's "Player position" takes where this window plays.
    m_pConvertAndUpload->convertPage()->setPositionSource([this](QString *file, qint64 *ms) {
        // False tells the page there is no position to take: no manager yet, or no recording.
        if (!m_pManager || m_strFileName.isEmpty())
            return false;
        *file = m_strFileName;
        *ms = m_pManager->currentTime();
        return true;
    });
    m_pSettings = new Settings(this);
    // A wizard row's "Link…": the settings window's upload page, above the wizard; the rows
    // follow what was linked there.
    connect(m_pConvertAndUpload, &ConvertAndUpload::linkRequested, this, [this] {
        m_pSettings->refresh();
        m_pSettings->showUploadPage();
        m_pSettings->show();
        m_pSettings->raise();
        m_pSettings->activateWindow();
    });
    connect(m_pSettings, &Settings::settingsApplied, m_pConvertAndUpload, &ConvertAndUpload::refreshServices);
    m_pPreferences = std::make_unique<PlayerPreferences>();
    gVolume = m_pPreferences->volume();
    m_pHandOver = Startup::handOverSegment();
    // The speed shows under the time while it is not 1.0.
    m_pSpeedLabel = new QLabel(ui->widget);
    m_pSpeedLabel->setObjectName(QStringLiteral("speedLabel"));
    const QRect time = ui->timeLabel->geometry();
    m_pSpeedLabel->setGeometry(time.x(), time.bottom() + 1, time.width(), 16);
    m_pSpeedLabel->setStyleSheet(QStringLiteral(
        "QLabel{color: rgb(255, 140, 40); background-color: transparent; font-family: \"Arial\"; font-size: 11px;}"));
    // Records the place of each control as the form draws it. layoutControls shifts from these
    // originals on each resize, so rounding does not add up. The video and the seek bar are left
    // out because they stretch with the window; the speed label, created just above, is included.
    for (QWidget *child : ui->widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != ui->imgWidget && child != ui->progressBar)
            m_formPlaces.append(qMakePair(child, child->geometry()));
    }

    setWindowTitle(m_pSettings->productName());
    loadLanguage(m_pSettings->language());

    ui->btnRecording->hide();
    ui->btnExport->hide();
    QFile sliderStyle(QStringLiteral(":/img/img/slider.qss"));
    if (sliderStyle.open(QIODevice::ReadOnly))
        ui->vollSlider->setStyleSheet(QString::fromUtf8(sliderStyle.readAll()));
    ui->vollSlider->setRange(0, 100);
    // Set before the connect below, so that showing the stored volume does not go through
    // setVolume and store it again.
    ui->vollSlider->setValue(gVolume);
    connect(ui->vollSlider, &QSlider::valueChanged, this, &dazidaz_player::setVolume);

    m_pMovie = new QMovie(QStringLiteral(":/img/img/file-read.gif"), QByteArray(), this);
    ui->readLabel->setMovie(m_pMovie);
    m_pMovie->start();
    ui->readLabel->hide();

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &dazidaz_player::checkLoadingThread);
    connect(m_pTimer, &QTimer::timeout, this, &dazidaz_player::checkSharedMemory);
    // Timeouts are delivered by the event loop, so the slots do not run while the constructor is
    // still creating the members they use.
    m_pTimer->start(kPollMs);

    // Nobody reads SDL's event queue here: SIGINT and SIGTERM keep their default action
    // instead of becoming SDL quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The manager draws into a surface of its own; "imgWidget" paints it.
    m_pManager = std::make_unique<CManager>(nullptr);
    m_pManager->setStopCallback(&dazidaz_player::playbackStopped);
    CVideoThread *video = m_pManager->videoThread();
    // The function holds a bare pointer to the manager's video thread; the destructor clears the
    // source before it deletes the manager.
    ui->imgWidget->setSource(
        [video](const QRect &rect, const ScreenWidget::Use &use) { video->withScreen(rect, use); });
    connect(m_pManager.get(), &CManager::screenUpdated, ui->imgWidget, &ScreenWidget::screenUpdated);

    m_pPlayThread = new PlayThread(this);
    connect(m_pPlayThread, &PlayThread::getValue, ui->progressBar, &SeekBar::setPlaybackValue);
    connect(m_pPlayThread, &PlayThread::playFinished, this, &dazidaz_player::whenStop);
    // Queued, so the label is changed in the window's thread and the sender does not wait for it.
    connect(m_pPlayThread, &PlayThread::setTime, this, &dazidaz_player::SetTimeLabel,
            Qt::QueuedConnection);
    connect(m_pManager.get(), &CManager::startReadFileMovie, this, &dazidaz_player::setMovieStart);

    m_pLoadingThread = new CLoadingThread(this);
    connect(m_pLoadingThread, &CLoadingThread::setTimeLabel, this, &dazidaz_player::SetTimeLabel);
    connect(m_pLoadingThread, &CLoadingThread::setTextLabel, this, &dazidaz_player::setTextLabel);
    connect(m_pLoadingThread, &CLoadingThread::setTextLabelToolTip, this,
            &dazidaz_player::setTextLabelToolTip);
    // A message box runs an event loop of its own and stays until it is answered. Queued delivery
    // keeps it in the window's thread and lets the loading thread go on.
    connect(m_pLoadingThread, &CLoadingThread::warning, this, &dazidaz_player::showWarning,
            Qt::QueuedConnection);
    connect(m_pLoadingThread, &CLoadingThread::loadFailed, this, &dazidaz_player::showLoadFailure,
            Qt::QueuedConnection);

    // Single-shot: applyPendingSeek starts it again each time it still finds a jump running.
    m_pSeekTimer = new QTimer(this);
    m_pSeekTimer->setSingleShot(true);
    m_pSeekTimer->setInterval(kSeekRetryMs);
    connect(m_pSeekTimer, &QTimer::timeout, this, &dazidaz_player::applyPendingSeek);
    connect(ui->progressBar, &SeekBar::seekRequested, this, &dazidaz_player::seekToFraction);
    ui->imgWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->imgWidget, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        const std::unique_ptr<QMenu> menu = makeContextMenu();
        menu->exec(ui->imgWidget->mapToGlobal(pos));
    });
    m_pSpeed = new PlaybackSpeed(m_pManager.get(), m_pPreferences.get(), this);
    m_pMarks = new RecordingMarks(this);
    m_pResume = std::make_unique<ResumeStore>();
    connect(m_pMarks, &RecordingMarks::changed, this, &dazidaz_player::showMarks);
    const auto showSpeed = [this] { m_pSpeedLabel->setText(PlaybackSpeed::label(m_pSpeed->percent())); };
    connect(m_pSpeed, &PlaybackSpeed::changed, this, showSpeed);
    showSpeed();
    // Slots run in the order they were connected, so on each tick the position is read after the
    // loading and hand-over checks.
    connect(m_pTimer, &QTimer::timeout, this, &dazidaz_player::trackPosition);
    // Before any recording: what to do, and the recordings opened last.
    m_pEmptyHint = new QLabel(ui->imgWidget);
    m_pEmptyHint->setObjectName(QStringLiteral("emptyHint"));
    m_pEmptyHint->setAlignment(Qt::AlignCenter);
    m_pEmptyHint->setTextFormat(Qt::PlainText);
    m_pEmptyHint->setStyleSheet(QStringLiteral("color: #d0d0d0; font-size: 15px;"));
    // Lets a right click on the hint reach the video widget beneath, which opens the context menu.
    m_pEmptyHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *hintLayout = new QVBoxLayout(ui->imgWidget);
    hintLayout->addWidget(m_pEmptyHint, 0, Qt::AlignCenter);
    showEmptyHint();
    m_pResumeNotice = new QLabel(ui->imgWidget);
    m_pResumeNotice->setObjectName(QStringLiteral("resumeNotice"));
    m_pResumeNotice->setStyleSheet(QStringLiteral(
        "QLabel{color: white; background-color: rgba(20, 22, 28, 200); padding: 8px 12px; font-family: \"Arial\";}"));
    m_pResumeNotice->hide();
    m_pNoticeTimer = new QTimer(this);
    m_pNoticeTimer->setSingleShot(true);
    m_pNoticeTimer->setInterval(kNoticeMs);
    connect(m_pNoticeTimer, &QTimer::timeout, m_pResumeNotice, &QWidget::hide);
    setupCommands();
    setupAccessibility();

    // Entry 0 is the program itself. Playback starts here without waiting for the load to finish,
    // so the duration may still be 0 in playbackStarted; trackPosition fills it in later.
    if (arguments.size() > 1) {
        const QString file = normalised(arguments.at(1));
        m_pManager->addFile(file);
        qCDebug(lcShell).noquote() << file;
        m_pLoadingThread->start();
        playAndStartThread();
    }
}

// Takes things down in the reverse order of their use: no more polls, no load running, playback
// stopped, callback finished, and only then the manager. Both waits are bounded, 2500 rounds of 2
// ms (about 5 s) for the stop and 1000 rounds (about 2 s) for the callback, so a stuck thread
// cannot keep the window from closing for good.
dazidaz_player::~dazidaz_player()
{
    m_pTimer->stop();
    m_pLoadingThread->wait();
    stopPlayback();
    // The manager must be stopped before it goes; its wait thread ends playback.
    for (int i = 0; i < 2500 && m_pManager->state() != 2; ++i)
        QThread::msleep(2);
    m_pPlayThread->terminate();
    // The stop callback runs in the manager's wait thread, which must be done before the
    // manager goes.
    for (int i = 0; i < 1000 && m_bCallbackPending; ++i)
        QThread::msleep(2);
    // A repaint after the next line would otherwise call into the deleted video thread. With an
    // empty source the widget paints black.
    ui->imgWidget->setSource(nullptr);
    m_pManager.reset();
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::removeTranslator(&m_qtTranslator);
    if (gMainWindow == this)
        gMainWindow = nullptr;
}

// Called by the manager when a playback ends. It tells the play thread to finish, gives it up to
// half a second, and then reports that it is done through m_bCallbackPending.
void dazidaz_player::playbackStopped()
{
    auto *window = static_cast<dazidaz_player *>(gMainWindow);
    if (!window || !window->m_pPlayThread)
        return;
    window->m_pPlayThread->setFinishFlag();
    window->m_pPlayThread->wait(500);
    // Cleared last, because whoever waits for it takes it as the sign that this callback no longer
    // touches the window or the play thread.
    window->m_bCallbackPending = false;
}

// Brings the previous playback to a complete end before the next one starts. It waits up to about
// 2 s for the stop callback and then delivers the calls already queued for this window. A whenStop
// left in the queue would otherwise run after the new start and reset the bar and the buttons of
// the new playback.
void dazidaz_player::settlePreviousPlayback()
{
    for (int i = 0; i < 1000 && m_bCallbackPending; ++i)
        QThread::msleep(2);
    // Only queued slot calls are delivered; input, paint and other events stay in the queue for
    // the event loop.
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
        // Taken back because nothing is playing; left set, it would make the next
        // settlePreviousPlayback wait its full two seconds.
        m_bCallbackPending = false;
        return false;
    }
    m_pPlayThread->start();
    showPlaying(true);
    playbackStarted();
    return true;
}

// Begins the bookkeeping for the recording now playing: which file a later rememberPosition
// stores, its length and its last known place. A stored place is then taken up again through the
// same pending seek that the keys and the bar use.
void dazidaz_player::playbackStarted()
{
    const QString file = m_pManager->currentFileName();
    m_strResumeFile = file;
    m_nResumeDuration = m_pManager->duration();
    m_nResumePosition = 0;
    m_pMarks->setRecording(file);
    showMarks();
    const quint32 resumeAt = m_pResume->position(file);
    // Zero means there is no place to resume. A place at or past the end is ignored too: 600000 in
    // a recording of 600000 ms starts from the beginning. With an unknown length (0) the stored
    // place is tried as it is.
    if (resumeAt == 0 || (m_nResumeDuration > 0 && resumeAt >= m_nResumeDuration)) {
        m_pResumeNotice->hide();
        return;
    }
    // Noted before the jump has happened, so a stop during the jump stores this place again and
    // not 0.
    m_nResumePosition = resumeAt;
    m_nPendingSeek = resumeAt;
    applyPendingSeek();
    m_pResumeNotice->setText(tr("Resumed at %1 (Home: from the start)").arg(lumo::formatPlayerTime(resumeAt)));
    m_pResumeNotice->adjustSize();
    m_pResumeNotice->move(16, 16);
    m_pResumeNotice->raise();
    m_pResumeNotice->show();
    m_pNoticeTimer->start();
}

// Runs on each poll and once more just before a place is stored. It leaves m_nResumePosition alone
// whenever currentTime() may not stand for a place the user has reached, so the last good value
// survives.
void dazidaz_player::trackPosition()
{
    if (m_strResumeFile.isEmpty() || m_pManager->state() == 2 || m_pManager->isJumping() || seekPending())
        return;
    // During a file switch the manager's current file can already be the next one; its time must
    // not be stored under the old name.
    if (m_pLoadingThread->isRunning() || m_pManager->currentFileName() != m_strResumeFile)
        return;
    m_nResumePosition = m_pManager->currentTime();
    // A recording started before its load had finished learns its length here.
    if (m_nResumeDuration == 0 && (m_nResumeDuration = m_pManager->duration()) > 0)
        showMarks();
}

// Every stop of a recording keeps its place first.
void dazidaz_player::stopPlayback()
{
    // Has to come before stop(): in state 2 trackPosition returns without reading the time, and
    // the place would be as old as the last poll.
    rememberPosition();
    m_pManager->stop();
}

void dazidaz_player::rememberPosition()
{
    if (m_strResumeFile.isEmpty())
        return;
    trackPosition();
    m_pResume->remember(m_strResumeFile, m_nResumePosition, m_nResumeDuration);
    // An empty name makes further calls do nothing. stopPlayback and the whenStop that follows
    // both come here, and only the first of them stores the place.
    m_strResumeFile.clear();
}

void dazidaz_player::showMarks()
{
    QList<SeekBar::Tick> ticks;
    const quint32 length = m_pManager->duration();
    // Marks are drawn only when they belong to the current file and its length is known; otherwise
    // the empty list below clears the old ticks. A mark at 30000 ms in 120000 ms becomes a tick at
    // 0.25.
    if (length > 0 && m_pMarks->recording() == m_pManager->currentFileName()) {
        for (const RecordingMarks::Mark &mark : m_pMarks->marks())
            ticks.append(SeekBar::Tick{double(mark.timeMs) / length, mark.stream == lumo::kStreamContent});
    }
    ui->progressBar->setTicks(ticks);
}

void dazidaz_player::seekToMark(qint64 target)
{
    // Negative targets are ignored, so a search for a mark can pass its result straight on; 0 is a
    // valid place and is what fromStart uses.
    if (target < 0 || m_pLoadingThread->isRunning() || m_pManager->state() == 2)
        return;
    m_nPendingSeek = target;
    applyPendingSeek();
}

void dazidaz_player::fromStart()
{
    m_pResumeNotice->hide();
    seekToMark(0);
}

// Maps Windows language identifiers to the base names of the files in ./language, so 1031 leads to
// German.qm. Unknown identifiers give English. languageCode lists the same identifiers: a language
// added here needs its code there too, or Qt's own texts are looked up in English.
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
    // European Portuguese; Brazilian Portuguese (1046) has no file of its own yet.
    case 2070: return QStringLiteral("Portuguese");
    case 1048: return QStringLiteral("Romanian");
    case 1049: return QStringLiteral("Russian");
    case 1053: return QStringLiteral("Swedish");
    case 1054: return QStringLiteral("Thai");
    case 1055: return QStringLiteral("Turkish");
    case 2052: return QStringLiteral("Simplified Chinese");
    default: return QStringLiteral("English");
    }
}

// Gives the suffix of Qt's own translation files, so 1031 leads to qtbase_de.qm. Its cases have to
// match those of languageName.
QString dazidaz_player::languageCode(int identifier)
{
    switch (identifier) {
    case 1028: return QStringLiteral("zh_TW");
    case 1029: return QStringLiteral("cs");
    case 1030: return QStringLiteral("da");
    case 1031: return QStringLiteral("de");
    case 1034: return QStringLiteral("es");
    case 1035: return QStringLiteral("fi");
    case 1036: return QStringLiteral("fr");
    case 1038: return QStringLiteral("hu");
    case 1040: return QStringLiteral("it");
    case 1041: return QStringLiteral("ja");
    case 1042: return QStringLiteral("ko");
    case 1043: return QStringLiteral("nl");
    case 1044: return QStringLiteral("nb");
    case 1045: return QStringLiteral("pl");
    case 2070: return QStringLiteral("pt_PT");
    case 1048: return QStringLiteral("ro");
    case 1049: return QStringLiteral("ru");
    case 1053: return QStringLiteral("sv");
    case 1054: return QStringLiteral("th");
    case 1055: return QStringLiteral("tr");
    case 2052: return QStringLiteral("zh_CN");
    default: return QStringLiteral("en");
    }
}

QString dazidaz_player::qtTranslationFile(int identifier)
{
    // Qt's own texts (message-box buttons, file dialogs, shortcut names) in the same language;
    // only an exact match, since a neighbour (Nynorsk for Bokmal, Brazilian for European
    // Portuguese) would mix two languages in one window.
    const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_")
                         + languageCode(identifier) + QStringLiteral(".qm");
    return QFile::exists(file) ? file : QString();
}

// Without a translation of the application nothing is installed, not even Qt's texts, so the
// window does not mix two languages. The path is relative and depends on the working directory.
void dazidaz_player::loadLanguage(int identifier)
{
    const QString file = QStringLiteral("./language/") + languageName(identifier) + QStringLiteral(".qm");
    if (!QFile::exists(file) || !m_translator.load(file))
        return;
    const QString qtFile = qtTranslationFile(identifier);
    if (!qtFile.isEmpty() && m_qtTranslator.load(qtFile))
        QCoreApplication::installTranslator(&m_qtTranslator);
    // Installed last because Qt asks the most recently installed translator first: a text found in
    // both files comes from the application's own.
    QCoreApplication::installTranslator(&m_translator);
}

void dazidaz_player::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The commands are created late in the constructor, after loadLanguage; a language event
        // arriving before that has none to translate.
        if (m_pCommands)
            m_pCommands->retranslate();
    }
    QFrame::changeEvent(event);
}

// Takes both times in seconds. The elapsed hours get two digits as soon as the total reaches ten
// hours, so the text keeps its width while playing: 3725 s is shown as 1:02:05 in a recording of
// two hours and as 01:02:05 in one of eleven.
QString dazidaz_player::timeText(quint32 nElapsedTime, quint32 nTotalTime)
{
    const auto two = [](quint32 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    const quint32 totalHours = nTotalTime / 3600;
    const quint32 elapsedHours = nElapsedTime / 3600;
    const QString elapsed = QStringLiteral("%1:%2:%3")
                                .arg(totalHours >= 10 ? two(elapsedHours) : QString::number(elapsedHours),
                                     two(nElapsedTime % 3600 / 60), two(nElapsedTime % 60));
    return elapsed + QLatin1Char('/') + lumo::formatPlayerTime(qint64(nTotalTime) * 1000);
}

void dazidaz_player::SetTimeLabel(QString strFileName, quint32 nElapsedTime, quint32 nTotalTime)
{
    // A long name is shortened in the middle rather than running into the time; the tool tip
    // keeps the whole path.
    ui->textLabel->setText(ui->textLabel->fontMetrics().elidedText(strFileName, Qt::ElideMiddle,
                                                                   qMax(ui->textLabel->width(), 40)));
    // The seek bar needs the length for its tool tip, and whenStop reads it back to show the end
    // time.
    ui->progressBar->setTotalSeconds(nTotalTime);
    ui->timeLabel->setText(timeText(nElapsedTime, nTotalTime));
}

void dazidaz_player::setTextLabel(QString str)
{
    ui->textLabel->setText(str);
}

void dazidaz_player::showEmptyHint()
{
    if (!m_strFileName.isNull()) {
        m_pEmptyHint->hide();
        return;
    }
    QStringList lines{tr("Open a recording (%1)").arg(QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText))};
    const QStringList recent = m_pPreferences->recentFiles();
    if (!recent.isEmpty()) {
        // The empty string gives a blank line between the two parts. The list is cut to five
        // names, and mid() simply returns fewer when there are fewer.
        lines << QString() << tr("Recently opened:");
        for (const QString &file : recent.mid(0, 5))
            lines << QFileInfo(file).fileName();
    }
    m_pEmptyHint->setText(lines.join(QLatin1Char('\n')));
    m_pEmptyHint->show();
}

// The path that arrives here drives more than the tool tip: it hides the hint, sets the window
// title and enters the recording in the recent files. An empty text only clears the tool tip and
// puts the title back to the product name.
void dazidaz_player::setTextLabelToolTip(QString str)
{
    ui->textLabel->setToolTip(str);
    if (!str.isEmpty())
        m_pEmptyHint->hide();
    updateTitle(str);
    // Only an existing regular file is added, so that the list does not collect paths that cannot
    // be opened.
    if (!str.isEmpty() && QFileInfo(str).isFile())
        m_pPreferences->addRecentFile(str);
}

void dazidaz_player::updateTitle(const QString &path)
{
    const QString product = m_pSettings->productName();
    const QString name = QFileInfo(path).fileName();
    setWindowTitle(name.isEmpty() ? product : tr("%1 - %2").arg(name, product));
}

void dazidaz_player::setMovieStart(bool start)
{
    if (start) {
        m_pMovie->start();
        ui->readLabel->raise();
        ui->readLabel->show();
    } else {
        // Only the label is hidden; the animation object keeps its state and is started again for
        // the next read.
        ui->readLabel->hide();
    }
}

// Connected to the slider's valueChanged. Key steps and mute therefore only move the slider, and
// the global volume and the stored preference follow from here.
void dazidaz_player::setVolume(int value)
{
    gVolume = value;
    m_pPreferences->setVolume(value);
}

void dazidaz_player::showWarning(QString title, QString text)
{
    QMessageBox::warning(nullptr, title, text);
}

void dazidaz_player::showLoadFailure(QString title, QString text, QString file, int result)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
    box.setInformativeText(LoadFailure::describe(file, result));
    box.exec();
}

void dazidaz_player::warn(const QString &text, const QString &details)
{
    QMessageBox box(QMessageBox::Warning, warningTitle(), text, QMessageBox::Ok, this);
    box.setInformativeText(details);
    box.exec();
}

QString dazidaz_player::openFolder() const
{
    const QString last = m_pPreferences->lastFolder();
    // The folder used last may have been removed or unmounted since; the home folder then takes
    // its place.
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath();
}

// True means that a file was chosen and its load has begun, not that it succeeded. Callers that
// want to play have to wait for the loading thread first.
bool dazidaz_player::openFile()
{
    m_bNoErrorBox = false;
    const QString file = QFileDialog::getOpenFileName(this, tr("Open"), openFolder(),
                                                      tr("Lumo files (*.lumo)"));
    if (file.isEmpty()) {
        // Cancelling also withdraws a waiting conversion, or checkLoadingThread could still open
        // the wizard.
        m_pLoadingThread->m_bForConvert = false;
        return false;
    }
    m_pPreferences->setLastFolder(QFileInfo(file).absolutePath());
    m_pManager->addFile(normalised(file));
    m_pLoadingThread->start();
    return true;
}

// Blocks the window's thread without handling events, so queued signals from the loading thread
// are delivered only after the caller has returned to the event loop.
void dazidaz_player::waitForLoading(int stepMs)
{
    while (m_pLoadingThread->isRunning())
        QThread::msleep(stepMs);
}

void dazidaz_player::askForFirstFile(bool thenPlay)
{
    // The message box and the file dialog run their own event loops, in which the poll timer goes
    // on. The flag makes checkSharedMemory return before it switches files underneath an open
    // dialog.
    m_bInHandler = true;
    QMessageBox::warning(this, warningTitle(), tr("Should load a lumo file first."));
    const bool chosen = openFile();
    m_bInHandler = false;
    if (chosen && thenPlay) {
        waitForLoading(kPollMs);
        startPlay();
    }
}

// Acts on the manager's state: 1 is paused and resumes, 2 is stopped and starts from new, 0 is
// playing and is left alone.
void dazidaz_player::startPlay()
{
    switch (m_pManager->state()) {
    case 1:
        m_pManager->resume();
        showPlaying(true);
        break;
    case 2:
        // The play thread is used again for each playback, so a run left over from the previous
        // one has to end before playAndStartThread arms and starts it.
        if (!m_pPlayThread->isFinished())
            m_pPlayThread->terminate();
        if (!playAndStartThread())
            warn(tr("Failed to play this file!"), LoadFailure::describe(m_pManager->currentFileName(), 0));
        break;
    default:
        break;
    }
}

// Opens another recording with a way back. The old one is only paused while the dialog is open;
// cancelling resumes it if it was playing, and playLoaded stops it once the new file has loaded.
void dazidaz_player::openCommand()
{
    if (m_pLoadingThread->isRunning())
        return;
    // The recording playing waits, paused, until the new one is known to load.
    const bool wasPlaying = m_pManager->state() == 0;
    if (wasPlaying)
        pauseCommand();
    m_bInHandler = true;
    const bool chosen = openFile();
    m_bInHandler = false;
    // A recording that was already paused before the command stays paused.
    if (!chosen) {
        if (wasPlaying)
            startPlay();
        return;
    }
    playLoaded();
}

// Opens a file without a dialog, for the recent-files menu and for drops. It does nothing while a
// load runs or a dialog started by a handler is open.
void dazidaz_player::openRecording(const QString &path)
{
    if (m_pLoadingThread->isRunning() || m_bInHandler)
        return;
    if (m_pManager->state() == 0)
        pauseCommand();
    m_bNoErrorBox = false;
    m_pManager->addFile(normalised(path));
    m_pLoadingThread->start();
    playLoaded();
}

void dazidaz_player::playLoaded()
{
    // Read before the wait: this is the file just added, and the comparison after the wait shows
    // whether it became the loaded one.
    const QString chosen = m_pManager->currentFileName();
    waitForLoading(kPollMs);
    // The loading thread made the recording before current again: it stays where it was.
    if (m_strFileName != chosen)
        return;
    if (m_pManager->state() != 2) {
        stopPlayback();
        // startPlay begins a new playback only in state 2; in state 1 it would resume the old one.
        // The stop is asked for again every 100 rounds, about each 200 ms.
        for (int rounds = 1; m_pManager->state() != 2; ++rounds) {
            if (rounds % 100 == 0)
                m_pManager->stop();
            QThread::msleep(2);
        }
    }
    startPlay();
}

// The playback commands share this gate: nothing happens during a load, and without a recording
// the user is asked for one first. The skip itself is for state 0 only, so a paused recording does
// not move.
void dazidaz_player::backwardCommand()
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

void dazidaz_player::playCommand()
{
    if (m_pLoadingThread->isRunning())
        return;
    if (m_strFileName.isNull()) {
        askForFirstFile(true);
        return;
    }
    startPlay();
}

void dazidaz_player::pauseCommand()
{
    if (m_pLoadingThread->isRunning())
        return;
    // The buttons change only when the manager did pause; after a refusal Pause stays on offer.
    if (!m_pManager->pause())
        return;
    showPlaying(false);
}

void dazidaz_player::forwardCommand()
{
    if (m_pLoadingThread->isRunning())
        return;
    if (m_strFileName.isNull()) {
        askForFirstFile(true);
        return;
    }
    // The reading animation appears only if the skip was accepted. The manager's
    // startReadFileMovie signal or the end of playback hides it again.
    if (m_pManager->state() == 0 && m_pManager->skipForward()) {
        m_pMovie->start();
        ui->readLabel->raise();
        ui->readLabel->show();
    }
}

void dazidaz_player::stopCommand()
{
    if (m_pLoadingThread->isRunning())
        return;
    if (m_strFileName.isNull()) {
        askForFirstFile(true);
        return;
    }
    if (m_pManager->state() != 2) {
        // The bar and the buttons are not touched here; whenStop resets them when the play thread
        // reports its end.
        stopPlayback();
    }
}

void dazidaz_player::snapshotCommand()
{
    // Before any playback the screen holds no picture: nothing to save.
    if (m_strFileName.isNull() && m_pManager->state() == 2)
        return;
    const QString file = Snapshot::fileNameFor(m_pSettings->imagePath(), m_pSettings->imageFormat(),
                                               QDateTime::currentDateTime());
    // Picture and file are separate results: the picture can be there although the file could not
    // be written. The thumbnail follows the picture, and the caption below checks the file.
    const QImage picture = m_pManager->snapshot(file);
    m_pSnapshot->showPicture(picture);
    if (picture.isNull())
        return;
    m_pSnapshot->showCaption(QFileInfo::exists(file) ? tr("Saved to %1").arg(QDir::toNativeSeparators(file))
                                                     : tr("Could not save %1").arg(QDir::toNativeSeparators(file)));
}

void dazidaz_player::layoutCommand()
{
    if (m_pLoadingThread->isRunning())
        return;
    if (m_strFileName.isNull()) {
        // With false the chosen file is loaded but not played, since the user asked for a layout
        // and not for playback.
        askForFirstFile(false);
        return;
    }
    if (m_pManager->state() == 0)
        m_pManager->switchLayout();
}

// Prepares a conversion of the current recording in steps, each of which can end it: playback must
// stop, the file must still exist and no other converter may be running. The wizard is not opened
// here; checkLoadingThread opens it once the recording's totals are known.
void dazidaz_player::convertCommand()
{
    if (m_pLoadingThread->isRunning())
        return;
    if (m_strFileName.isNull()) {
        // The user picks a recording inside the wizard.
        m_pConvertAndUpload->refreshServices();
        m_pConvertAndUpload->show();
        return;
    }
    if (m_pManager->state() != 2) {
        // Has the same effect on checkSharedMemory as m_bInHandler: no file switch while the
        // question is open.
        m_bConvertPrompt = true;
        const auto answer = QMessageBox::warning(this, tr("Zidadarero is playing!"), tr("Please stop playing first"),
                                                 QMessageBox::Yes | QMessageBox::No);
        m_bConvertPrompt = false;
        if (answer != QMessageBox::Yes)
            return;
        stopPlayback();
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
    killLeftoverProcesses(m_converterGuard.converterImage, m_converterGuard.segmentKey);
    killLeftoverProcesses(m_converterGuard.transcoderImage, m_converterGuard.segmentKey);

    int streamMask = 0;
    RecordingInfo info;
    getRecordingInfo(m_pManager->currentFileName(), streamMask, info);
    // From here the poll takes over. If the loading thread has already finished, the wizard opens
    // at the next tick; if the totals are missing, the thread is started below and the poll waits
    // until it is done.
    m_pLoadingThread->m_bForConvert = true;
    // No totals yet: the recording has no info block and was not scanned in this process.
    if (info.audioValue == 0) {
        ui->textLabel->setText(tr("Loading file, please wait..."));
        m_pLoadingThread->start();
    }
}

void dazidaz_player::settingsCommand()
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

// Brings the window back to its stopped look when a playback has ended, whatever ended it. An end
// that was neither requested nor near the end of the recording counts as a playback error.
void dazidaz_player::whenStop()
{
    // Stores the place when the recording ended by itself. After stopPlayback the place is already
    // stored and this call does nothing.
    rememberPosition();
    // A recording played to its end keeps its last picture and shows the end.
    if (!m_pManager->stopRequested() && m_pPlayThread->m_bNearEnd) {
        ui->progressBar->setValue(ui->progressBar->maximum());
        const quint32 total = ui->progressBar->totalSeconds();
        ui->timeLabel->setText(timeText(total, total));
    } else {
        ui->progressBar->setValue(0);
    }
    showPlaying(false);
    ui->readLabel->hide();
    if (!m_bNoErrorBox && !m_pManager->stopRequested() && !m_pPlayThread->m_bNearEnd) {
        QMessageBox::warning(this, warningTitle(),
                             tr("Error occur when playing file:") + m_strFileName);
    }
    m_bNoErrorBox = false;
    // One of the two conditions checkSharedMemory needs before it plays a file that was handed
    // over.
    m_bPlayStopped = true;
    // Unchecking a button that was on emits toggled, and the slot named after it then switches the
    // function off in the manager as well.
    ui->btnRecording->setChecked(false);
    ui->btnExport->setChecked(false);
}

void dazidaz_player::checkLoadingThread()
{
    if (!m_pLoadingThread->isFinished() || !m_pLoadingThread->m_bForConvert)
        return;
    // If the wizard refuses the file it is not shown. The flag below is cleared in both cases, so
    // the attempt is not repeated on each poll.
    if (m_pConvertAndUpload->setFile(m_strFileName)) {
        // The poll right after the wizard opens drops a handed-over file.
        m_bSkipPoll = true;
        m_pConvertAndUpload->refreshServices();
        m_pConvertAndUpload->show();
    }
    m_pLoadingThread->m_bForConvert = false;
}

void dazidaz_player::bringToFront()
{
    // Removes only the minimised bit; a window that was maximised or full screen comes back that
    // way.
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

// Takes over files handed over by another start of the program, in stages spread over several
// polls. A new path stops the old playback and starts the load; this poll or a later one finds
// both settled and sets m_bFileReady; playback begins when m_bPlayStopped is set too.
// m_bSwitchPending carries the switch from one poll to the next.
void dazidaz_player::checkSharedMemory()
{
    m_bNoErrorBox = true;
    QString path;
    if (m_pHandOver) {
        const HandedOver got = takeHandOver(*m_pHandOver);
        path = got.path;
        // A new path replaces one that was ready but not yet playing, so that the older file is
        // not started in its place.
        if (!path.isEmpty())
            m_bFileReady = false;
        if (got.raise)
            bringToFront();
    }

    // The path is local to this poll: one taken above while a dialog is open is not kept for
    // later.
    if (m_bInHandler || m_bConvertPrompt)
        return;
    if (m_bSkipPoll) {
        m_bSkipPoll = false;
        return;
    }
    // Tries instead of waiting. settlePreviousPlayback below can deliver whenStop, whose message
    // box lets this timer fire again; the inner call then finds the mutex held and leaves, where
    // lock() would block the thread on itself.
    if (!m_mutex.tryLock())
        return;

    if (!path.isEmpty()) {
        qCDebug(lcShell).noquote() << "SharedMemory" << path;
        if (m_pLoadingThread->isRunning()) {
            qCDebug(lcShell, "still load the file, please wait..");
            m_mutex.unlock();
            return;
        }

        stopPlayback();
        if (!m_pPlayThread->isFinished()) {
            m_bPlayStopped = false;
            m_pPlayThread->terminate();
            // terminate() only asks for the end. The thread object must not be started again while
            // it still runs, so the loop stays until it has ended.
            while (m_pPlayThread->isRunning()) {
                qCDebug(lcShell, "m_pPlayThread->notFinished()");
                qCDebug(lcShell) << "isRunning?" << m_pPlayThread->isRunning();
            }
            // Set by hand, because a terminated thread may no longer emit playFinished, and
            // without that signal whenStop would not set the flag.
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
        qCDebug(lcShell, "\nPlayStoped");
        // Comes before the flags are cleared: a late whenStop delivered here sets m_bPlayStopped
        // to true, and clearing it first would leave a stale value behind.
        settlePreviousPlayback();
        m_bPlayStopped = false;
        m_bFileReady = false;
        playAndStartThread();
    }
    m_mutex.unlock();
}

// Returns true when the load is done and the manager has stopped, false when the time ran out
// first. Both waits share one deadline: if the load takes 700 of 1000 ms, 300 ms remain for the
// stop.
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
        qCDebug(lcShell) << "state != Stop," << m_nStopRounds;
        // The count runs on across polls and is reset only for a new switch, so the stop is
        // repeated once per switch, after about 200 ms of waiting in total.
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
    m_pCommands->showTipAt(event->position().toPoint());
    QFrame::mouseMoveEvent(event);
}

void dazidaz_player::setupAccessibility()
{
    ui->vollSlider->setAccessibleName(tr("volume"));
    ui->vollSlider->setAccessibleDescription(tr("volume (Up, Down; mute: M)"));
    ui->progressBar->setAccessibleName(tr("position"));
    ui->progressBar->setAccessibleDescription(tr("position (Left, Right: 10 seconds)"));
    ui->imgWidget->setAccessibleName(tr("video"));
    ui->textLabel->setAccessibleName(tr("file name"));
    ui->timeLabel->setAccessibleName(tr("elapsed and total time"));
    m_pSpeedLabel->setAccessibleName(tr("Speed"));
    ui->logoLabel->setAccessibleName(tr("logo"));
    ui->volLabel->setAccessibleName(tr("volume"));
    ui->readLabel->setAccessibleName(tr("reading"));

    // Tab goes along the strip as it is drawn, left to right.
    QWidget *order[] = {ui->fileButton, ui->fbButton, ui->opButton, ui->pauseButton, ui->ffButton,
                        ui->stopButton, ui->vollSlider, ui->snapshotButton, ui->layoutButton,
                        ui->convertButton, ui->settingsButton};
    // With TabFocus the buttons are reached by the Tab key but a mouse click does not move the
    // focus to them.
    for (QWidget *widget : order)
        widget->setFocusPolicy(Qt::TabFocus);
    // setTabOrder links two widgets at a time, so the pairs are chained: first to second, second
    // to third, and so on along the array.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Joins each command to its button and its handler through one action, so a button, a key and a
// menu entry that trigger the same action behave alike. A new command needs a row in the handler
// table, and one in the button table if it has a button.
void dazidaz_player::setupCommands()
{
    using C = PlayerCommands;
    m_pCommands = new PlayerCommands(this);
    const std::pair<C::Id, QAbstractButton *> buttons[] = {
        {C::Open, ui->fileButton},         {C::Backward, ui->fbButton},     {C::Forward, ui->ffButton},
        {C::Stop, ui->stopButton},         {C::Play, ui->opButton},         {C::Pause, ui->pauseButton},
        {C::Snapshot, ui->snapshotButton}, {C::Layout, ui->layoutButton},   {C::Convert, ui->convertButton},
        {C::Settings, ui->settingsButton},
    };
    for (const auto &[id, button] : buttons)
        m_pCommands->bind(id, button);

    const std::pair<C::Id, std::function<void()>> handlers[] = {
        {C::Open, [this] { openCommand(); }},
        {C::Backward, [this] { backwardCommand(); }},
        {C::Forward, [this] { forwardCommand(); }},
        {C::Stop, [this] { stopCommand(); }},
        {C::Play, [this] { playCommand(); }},
        {C::Pause, [this] { pauseCommand(); }},
        {C::Snapshot, [this] { snapshotCommand(); }},
        {C::Layout, [this] { layoutCommand(); }},
        {C::Convert, [this] { convertCommand(); }},
        {C::Settings, [this] { settingsCommand(); }},
        {C::SeekBack, [this] { seekBy(-kSeekStepMs); }},
        {C::SeekForward, [this] { seekBy(kSeekStepMs); }},
        {C::VolumeUp, [this] { stepVolume(kVolumeStep); }},
        {C::VolumeDown, [this] { stepVolume(-kVolumeStep); }},
        {C::Mute, [this] { toggleMute(); }},
        {C::FullScreen, [this] { toggleFullScreen(); }},
        {C::LeaveFullScreen, [this] {
             // toggleFullScreen flips the state, so without this check the command for leaving
             // would enter full screen.
             if (isFullScreen())
                 toggleFullScreen();
         }},
        {C::Quit, [this] { close(); }},
        {C::Faster, [this] { m_pSpeed->faster(); }},
        {C::Slower, [this] { m_pSpeed->slower(); }},
        {C::NormalSpeed, [this] { m_pSpeed->normal(); }},
        {C::NextMark, [this] { seekToMark(m_pMarks->next(m_pManager->currentTime())); }},
        {C::PreviousMark, [this] { seekToMark(m_pMarks->previous(m_pManager->currentTime())); }},
        {C::FromStart, [this] { fromStart(); }},
        {C::NextPicture, [this] { m_pManager->stepPicture(true); }},
        {C::PreviousPicture, [this] { m_pManager->stepPicture(false); }},
    };
    // connect() stores its own copy of the handler, so the local table may go when this method
    // returns.
    for (const auto &[id, handler] : handlers)
        connect(m_pCommands->action(id), &QAction::triggered, this, handler);
    m_pCommands->action(C::FullScreen)->setCheckable(true);
    showPlaying(false);
}

void dazidaz_player::showPlaying(bool playing)
{
    m_pCommands->action(PlayerCommands::Play)->setVisible(!playing);
    m_pCommands->action(PlayerCommands::Pause)->setVisible(playing);
}

void dazidaz_player::stepVolume(int delta)
{
    // Limits the result to the slider's range, so 98 plus a step of 5 gives 100. The slider's
    // signal then passes the value to setVolume.
    ui->vollSlider->setValue(qBound(0, ui->vollSlider->value() + delta, 100));
}

// Mute is volume 0 with the old value remembered: 40 becomes 0 and then 40 again. If the volume is
// 0 and nothing was remembered, it goes to 100.
void dazidaz_player::toggleMute()
{
    if (ui->vollSlider->value() > 0) {
        m_nVolumeBeforeMute = ui->vollSlider->value();
        ui->vollSlider->setValue(0);
    } else {
        ui->vollSlider->setValue(m_nVolumeBeforeMute > 0 ? m_nVolumeBeforeMute : 100);
    }
}

void dazidaz_player::toggleFullScreen()
{
    // Flips only the full-screen bit, so a maximised window is maximised again afterwards.
    setWindowState(windowState() ^ Qt::WindowFullScreen);
    m_pCommands->action(PlayerCommands::FullScreen)->setChecked(isFullScreen());
}

void dazidaz_player::seekBy(int deltaMs)
{
    if (m_pLoadingThread->isRunning() || m_pManager->state() == 2)
        return;
    // A seek still waiting is the starting point for the next one, so quick key presses add up:
    // two steps forward from 60 s ask for 70 s and then 80 s, even if the first jump has not been
    // made.
    const qint64 from = m_nPendingSeek >= 0 ? m_nPendingSeek : qint64(m_pManager->currentTime());
    const qint64 length = m_pManager->duration();
    // Stops at the start and at the end: 10 s forward from 60 s in a recording of 65 s goes to 65
    // s. While the length is unknown there is no upper limit.
    m_nPendingSeek = qBound<qint64>(0, from + deltaMs, length > 0 ? length : from + deltaMs);
    applyPendingSeek();
}

void dazidaz_player::seekToFraction(double fraction, bool final)
{
    if (m_pLoadingThread->isRunning() || m_pManager->state() == 2)
        return;
    const quint32 length = m_pManager->duration();
    // A share of an unknown length is no place, so the request is dropped.
    if (length == 0)
        return;
    const qint64 target = qint64(fraction * length);
    // Let go where the last jump went (a click): nothing more to do.
    if (final && target == m_nLastSeek) {
        m_nPendingSeek = -1;
        return;
    }
    m_nPendingSeek = target;
    applyPendingSeek();
}

// Carries out the one waiting seek, for the keys, the bar, the marks and the resumed start alike.
// While a jump runs it only starts the timer and is called again 40 ms later. If a drag asks for
// 10000, 12000 and 15000 ms meanwhile, each value overwrites the last and only 15000 is carried
// out.
void dazidaz_player::applyPendingSeek()
{
    if (m_nPendingSeek < 0)
        return;
    if (m_pManager->state() == 2) {
        m_nPendingSeek = -1;
        return;
    }
    // One jump at a time: a drag asks for many places, only the latest counts.
    if (m_pManager->state() == 0 && m_pManager->isJumping()) {
        m_pSeekTimer->start();
        return;
    }
    const quint32 target = quint32(m_nPendingSeek);
    // A value of -1 means that nothing is waiting. m_nLastSeek keeps the target, so that releasing
    // the mouse at the same place does not jump a second time.
    m_nPendingSeek = -1;
    m_nLastSeek = target;
    // The reading animation is for a running playback only; a seek while paused does not show it.
    if (m_pManager->seekTo(target) && m_pManager->state() == 0)
        setMovieStart(true);
}

// Builds a menu text from the position each stream has in the layout: 1 is left, 2 right, 3 the
// whole picture, 4 large, 5 and 6 small, and other values are left out. Positions 4, 5 and 6 for
// the three streams give "Near large, Far and Content small".
QString dazidaz_player::layoutName(int inputType, int index)
{
    const playback::Layout layout = playback::layoutFor(inputType, index);
    const QString names[3] = {tr("Near"), tr("Far"), tr("Content")};
    QStringList whole, left, right, large, small;
    for (int stream = 0; stream < 3; ++stream) {
        switch (layout.position[stream]) {
        case 1: left << names[stream]; break;
        case 2: right << names[stream]; break;
        case 3: whole << names[stream]; break;
        case 4: large << names[stream]; break;
        case 5:
        case 6: small << names[stream]; break;
        default: break;
        }
    }
    // The whole picture is checked first, then large with small; what remains is named as two
    // streams side by side.
    if (!whole.isEmpty())
        return whole.join(QLatin1String(", "));
    if (!large.isEmpty()) {
        if (small.size() == 2)
            return tr("%1 large, %2 and %3 small").arg(large.join(QLatin1String(", ")), small.at(0), small.at(1));
        return tr("%1 large, %2 small").arg(large.join(QLatin1String(", ")), small.join(QLatin1String(", ")));
    }
    return tr("%1 beside %2").arg(left.join(QLatin1String(", ")), right.join(QLatin1String(", ")));
}

void dazidaz_player::chooseLayout(int index)
{
    if (m_pManager->state() != 0)
        return;
    CVideoThread *video = m_pManager->videoThread();
    const int count = playback::layoutCount(video->inputType());
    // The manager can only step to the next layout, so this steps until the wanted one is reached.
    // The count limits it to one full round, which ends the loop if the index is not among the
    // layouts.
    for (int i = 0; i < count && video->layoutIndex() != index; ++i)
        m_pManager->switchLayout();
}

// Built anew for each right click, so the recent files, the current layout and the marks are up to
// date. The caller owns the menu; deleting it also takes it off the window's list of children.
std::unique_ptr<QMenu> dazidaz_player::makeContextMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    menu->addAction(m_pCommands->action(PlayerCommands::Open));

    QMenu *recent = menu->addMenu(tr("Recent files"));
    const QStringList files = m_pPreferences->recentFiles();
    for (const QString &file : files) {
        // The entry shows only the file name and the tool tip the whole path, which tells files of
        // the same name apart. The path is captured by value because the list is gone when the
        // entry is chosen.
        recent->addAction(QFileInfo(file).fileName(), this, [this, file] { openRecording(file); })
            ->setToolTip(file);
    }
    // QMenu does not show the tool tips of its actions unless told to.
    recent->setToolTipsVisible(true);
    recent->setEnabled(!files.isEmpty());

    QMenu *layouts = menu->addMenu(tr("Layout"));
    CVideoThread *video = m_pManager->videoThread();
    const int type = video->inputType();
    const int current = video->layoutIndex();
    for (int i = 0; i < playback::layoutCount(type); ++i) {
        QAction *action = layouts->addAction(layoutName(type, i), this, [this, i] { chooseLayout(i); });
        action->setCheckable(true);
        action->setChecked(i == current);
    }
    // Matches chooseLayout, which does nothing unless the manager is playing.
    layouts->setEnabled(m_pManager->state() == 0);

    m_pSpeed->addMenu(menu.get());
    m_pMarks->addMenu(menu.get(), [this](quint32 time) { seekToMark(time); });
    menu->addAction(m_pCommands->action(PlayerCommands::Snapshot));
    QAction *full = m_pCommands->action(PlayerCommands::FullScreen);
    full->setChecked(isFullScreen());
    menu->addAction(full);
    return menu;
}

void dazidaz_player::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    layoutControls();
}

// The strip below the video keeps its height, and the video takes the rest of the window; qMax
// keeps its height from going negative in a very low window.
void dazidaz_player::layoutControls()
{
    const int w = width(), h = height();
    const int strip = kFormHeight - CManager::kScreenHeight;
    ui->widget->setGeometry(0, 0, w, h);
    ui->imgWidget->setGeometry(0, 0, w, qMax(0, h - strip));
    const QRect bar = ui->progressBar->geometry();
    // Amounts to six pixels below the lower edge of the video. The bar spans the whole width and
    // keeps its height.
    ui->progressBar->setGeometry(0, h - (kFormHeight - CManager::kScreenHeight - 6), w, bar.height());
    // The strip keeps its drawing, centred.
    const QPoint shift(qMax(0, (w - kFormWidth) / 2), h - kFormHeight);
    // In a window of 1224 x 779 the shift is (100, 100): half of the extra width and all of the
    // extra height. In a window narrower than the form the strip stays at the left edge.
    for (const auto &place : std::as_const(m_formPlaces))
        place.first->setGeometry(place.second.translated(shift));
}

void dazidaz_player::dragEnterEvent(QDragEnterEvent *event)
{
    // Takes any local file here; dropEvent checks the type, so that a wrong file gets an
    // explanation. Only the first of several files counts.
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.first().isLocalFile())
        event->acceptProposedAction();
}

void dazidaz_player::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    const QString path = urls.first().toLocalFile();
    // The comparison ignores case, so A.LUMO is accepted as well.
    if (QFileInfo(path).suffix().compare(QLatin1String("lumo"), Qt::CaseInsensitive) != 0) {
        warn(tr("Only recordings can be played."),
             tr("\"%1\" is not a recording (.lumo file).").arg(QFileInfo(path).fileName()));
        return;
    }
    openRecording(path);
}

// The place is stored by stopPlayback. whenStop is called directly, without waiting for the
// thread's signal, and the rememberPosition inside it then finds nothing left to store.
void dazidaz_player::closeEvent(QCloseEvent *event)
{
    stopPlayback();
    if (!m_pPlayThread->isFinished()) {
        whenStop();
        m_pPlayThread->terminate();
    }
    event->accept();
}
