// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: video area on top, control strip below. Turns button presses into
// playback manager operations, shows file name and times, opens files from the command line
// or handed over by a second start, and loads the interface language.
#pragma once

#include <QFrame>
#include <QList>
#include <QPair>
#include <QRect>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <atomic>
#include <memory>

namespace Ui {
class dazidaz_player;
}

class CLoadingThread;
class CManager;
class ConvertAndUpload;
class PlayThread;
class PlayerCommands;
class PlaybackSpeed;
class QLabel;
class RecordingMarks;
class ResumeStore;
class PlayerPreferences;
class QMenu;
class QMovie;
class QTimer;
class Settings;
class SingleInstance;
class Snapshot;

class dazidaz_player : public QFrame
{
    Q_OBJECT

public:
    // arguments: program name first, then at most one recording.
    explicit dazidaz_player(const QStringList &arguments = QStringList(), QWidget *parent = nullptr);
    ~dazidaz_player() override;

    CManager *manager() const { return m_pManager.get(); }
    PlayThread *playThread() const { return m_pPlayThread; }
    CLoadingThread *loadingThread() const { return m_pLoadingThread; }
    Settings *settings() const { return m_pSettings; }
    Snapshot *snapshotPopup() const { return m_pSnapshot; }
    ConvertAndUpload *convertAndUpload() const { return m_pConvertAndUpload; }
    // The segment polled for handed-over files; by default that of this process's start-up.
    void setHandOverSegment(SingleInstance *segment) { m_pHandOver = segment; }

    // What a conversion needs to itself: the segment an external converter holds while it
    // runs, and the images of converters an earlier conversion may have left running.
    struct ConverterGuard
    {
        QString segmentKey = QStringLiteral("SMForLumoConvert");
        QString converterImage = QStringLiteral("lumoconverter.exe");
        QString transcoderImage = QStringLiteral("263_to_264.exe");
    };
    const ConverterGuard &converterGuard() const { return m_converterGuard; }
    // Tests name processes and a segment of their own, so that parallel runs are never hit.
    void setConverterGuard(const ConverterGuard &guard) { m_converterGuard = guard; }

    // "%1:%2:%3" for elapsed and total, the elapsed hours padded when the total has ten.
    static QString timeText(quint32 nElapsedTime, quint32 nTotalTime);
    // Name of the .qm file for a language identifier; "English" for any unknown one.
    static QString languageName(int identifier);
    // Language code of an identifier ("de", "zh_TW", "pt_PT"); "en" for any unknown one.
    static QString languageCode(int identifier);
    // Qt's own translation for the language, or empty when Qt has none for exactly it.
    static QString qtTranslationFile(int identifier);
    // Name of a layout of the video thread's input type ("Near beside Far", ...).
    static QString layoutName(int inputType, int index);

    // Written by the loading thread; read by the controls only while it does not run.
    QString m_strFileName;

    // Plays a recording as the open dialog would after a choice (drops, recent files).
    void openRecording(const QString &path);
    PlayerPreferences *preferences() const { return m_pPreferences.get(); }
    PlayerCommands *commands() const { return m_pCommands; }
    PlaybackSpeed *speed() const { return m_pSpeed; }
    RecordingMarks *marks() const { return m_pMarks; }
    ResumeStore *resumeStore() const { return m_pResume.get(); }
    // "Resumed at ..." over the video while it shows.
    QLabel *resumeNotice() const { return m_pResumeNotice; }
    // The right-click menu of the video area, built for the current recording.
    std::unique_ptr<QMenu> makeContextMenu();
    void toggleFullScreen();

    // Seeking by the progress bar: share of the recording, final when the button is up.
    void seekToFraction(double fraction, bool final);
    // A place asked for by the bar or the keys waits for the jump before it.
    bool seekPending() const { return m_nPendingSeek >= 0; }

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    void openCommand();
    void backwardCommand();
    void playCommand();
    void pauseCommand();
    void forwardCommand();
    void stopCommand();
    void snapshotCommand();
    void layoutCommand();
    void convertCommand();
    void settingsCommand();
    void on_btnRecording_toggled(bool checked);
    void on_btnExport_toggled(bool checked);
    void SetTimeLabel(QString strFileName, quint32 nElapsedTime, quint32 nTotalTime);
    void setTextLabel(QString str);
    void setTextLabelToolTip(QString str);
    void setMovieStart(bool start);
    void setVolume(int value);
    void whenStop();
    void checkLoadingThread();
    void checkSharedMemory();
    void showWarning(QString title, QString text);
    void showLoadFailure(QString title, QString text, QString file, int result);
    void applyPendingSeek();

private:
    friend class CLoadingThread;
    // A second start without a file asked for the window.
    void bringToFront();
    // The picture area's text while no recording is loaded.
    void showEmptyHint();
    friend class PlayThread;
    static void playbackStopped();

    void loadLanguage(int identifier);
    // Asks for a recording; on a choice adds it and starts the loading thread.
    bool openFile();
    // While no file is loaded: the warning, the open dialog, and for thenPlay the play
    // button's work once the file has loaded.
    void askForFirstFile(bool thenPlay);
    void waitForLoading(int stepMs);
    // Before a new play: lets the stop callback of the playback before it finish and runs
    // the whenStop it queued, so that it cannot reset the controls of the new one.
    void settlePreviousPlayback();
    bool playAndStartThread();
    // True once the loading thread has ended and the manager is stopped; waits at most
    // maxWaitMs for both.
    bool switchSettled(int maxWaitMs);
    void startPlay();
    // After a recording was added and the loading thread started: plays it once it has
    // loaded; when it could not be loaded the recording before stays where it was.
    void playLoaded();
    void warn(const QString &text, const QString &details);
    // The command table's actions: buttons bound, handlers connected.
    void setupCommands();
    // Play or pause is the command on offer (its button shown, its key live).
    void showPlaying(bool playing);
    // A playback began: its marks, and where it was left before.
    void playbackStarted();
    // Keeps where the playback of m_strResumeFile is (once; the next playback sets it again).
    void rememberPosition();
    void stopPlayback();
    void trackPosition();
    void showMarks();
    void seekToMark(qint64 target);
    void fromStart();
    void setupAccessibility();
    void layoutControls();
    void stepVolume(int delta);
    void toggleMute();
    void seekBy(int deltaMs);
    void chooseLayout(int index);
    void updateTitle(const QString &path);
    // The open dialog starts in the folder of the last choice.
    QString openFolder() const;

    QTimer *m_pTimer = nullptr;
    std::unique_ptr<Ui::dazidaz_player> ui;
    QTranslator m_translator;
    QTranslator m_qtTranslator;
    Snapshot *m_pSnapshot = nullptr;
    ConvertAndUpload *m_pConvertAndUpload = nullptr;
    Settings *m_pSettings = nullptr;
    std::unique_ptr<CManager> m_pManager;
    PlayThread *m_pPlayThread = nullptr;
    CLoadingThread *m_pLoadingThread = nullptr;
    QMutex m_mutex;
    std::atomic<bool> m_bPlayStopped{false};
    std::atomic<bool> m_bFileReady{false};
    bool m_bNoErrorBox = false;
    bool m_bInHandler = false;
    bool m_bConvertPrompt = false;
    bool m_bSkipPoll = false;
    QMovie *m_pMovie = nullptr;
    SingleInstance *m_pHandOver = nullptr;
    ConverterGuard m_converterGuard;
    // A playback was started whose stop callback has not yet run.
    std::atomic<bool> m_bCallbackPending{false};
    // A handed-over file is loading, or the playback before it is still stopping.
    bool m_bSwitchPending = false;
    int m_nStopRounds = 0;

    std::unique_ptr<PlayerPreferences> m_pPreferences;
    PlayerCommands *m_pCommands = nullptr;
    PlaybackSpeed *m_pSpeed = nullptr;
    RecordingMarks *m_pMarks = nullptr;
    std::unique_ptr<ResumeStore> m_pResume;
    QLabel *m_pResumeNotice = nullptr;
    QTimer *m_pNoticeTimer = nullptr;
    // The recording whose place is kept, its last known position and length.
    QString m_strResumeFile;
    quint32 m_nResumePosition = 0;
    quint32 m_nResumeDuration = 0;
    QLabel *m_pSpeedLabel = nullptr;
    QLabel *m_pEmptyHint = nullptr;
    // Places of the control strip's widgets in the form, moved along when the window resizes.
    QList<QPair<QWidget *, QRect>> m_formPlaces;
    // Seek bar: the latest place asked for, applied once the jump before it has landed.
    QTimer *m_pSeekTimer = nullptr;
    qint64 m_nPendingSeek = -1;
    qint64 m_nLastSeek = -1;
    int m_nVolumeBeforeMute = -1;
};
