// SPDX-License-Identifier: GPL-3.0-or-later
// The one object through which the window drives playback: the file history, play, stop,
// pause, resume, five-minute skips, layouts, snapshots, recording and export. It owns the
// read, video, audio and encoder threads and the wait thread that cleans up at the end.
#pragma once

#include "CManagerWaitThread.h"
#include "CReadThread.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QRect>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

struct SDL_Surface;
class CVideoThread;
class CAudioThread;
class EncodeThread;

class CManager : public QObject {
    Q_OBJECT
public:
    enum State { Playing = 0, Paused = 1, Stopped = 2 };
    static constexpr quint32 kSkipStepMs = 300000;
    static constexpr int kScreenWidth = 1024;
    static constexpr int kScreenHeight = 576;

    // Without a screen surface the manager makes its own 1024 x 576 32-bit one.
    explicit CManager(SDL_Surface* screen = nullptr, QObject* parent = nullptr);
    ~CManager() override;

    bool addFile(const QString& name);
    QString currentFileName() const;
    QStringList fileList() const;
    int currentIndex() const;
    // Going back (or forward) in the history; false for an index outside the list.
    bool setCurrentIndex(int index);

    // 0 ok, 1 cannot read, 2 not a recording; keeps the totals for getRecordingInfo.
    int scanRecording();
    // The scan behind scanRecording(), by file name; tests hold it to keep a load running.
    using ScanFunction = std::function<int(const QString&)>;
    void setScanFunction(ScanFunction scan);
    // Length of the current recording in ms from its first header (0 when unknown).
    quint32 duration();
    quint32 currentTime() const;

    bool play();
    void stop();
    // Pause acts only while playing, resume only while paused; false when nothing changed.
    bool pause();
    bool resume();
    bool skipBack();
    bool skipForward();
    // Any point of the recording, through the same jumps as the skips: backward ones return
    // to a header read before, forward ones walk on. False while stopped.
    bool seekTo(quint32 ms);
    // A jump has not yet reached its target.
    bool isJumping() const;
    void switchLayout();
    // While paused: the next picture, or the one before the picture shown (decoded again
    // from the header before it). False when not paused or while a jump walks.
    bool stepPicture(bool forward);
    // Playback speed in percent (50 to 200), kept across playbacks: the clock, the waits and
    // the sound follow it, the sound stretched with its pitch kept. Recordings and exports
    // keep the recording's own time.
    void setSpeed(int percent);
    int speed() const { return m_readThread.speed(); }
    // Reports the whole screen as changed, so that it is painted again.
    void refreshDisplay();
    QImage snapshot(const QString& fileName);
    void setRecording(bool on);
    void setExport(bool on);
    void setStopCallback(CManagerWaitThread::Callback callback);

    // After playback (the wait thread calls it): closes the file, resets the read thread,
    // finishes the audio thread and sets the state to stopped.
    void cleanUp();

    // 0 playing, 1 paused, 2 stopped; read by the window and its threads.
    int state() const { return m_nState.load(); }
    bool stopRequested() const { return m_bStopRequested.load(); }
    SDL_Surface* screen() const { return m_pScreen; }
    // Where recordings and exports go: the application's folder when files can be made in
    // it, else the user's videos folder.
    QString outputDirectory() const;

    CReadThread& readThread() { return m_readThread; }
    CVideoThread* videoThread() const { return m_pVideoThread.get(); }
    CAudioThread* audioThread() const { return m_pAudioThread.get(); }
    EncodeThread* encodeThread() const { return m_pEncodeThread.get(); }

    // The arithmetic of the skips. A press within a second after a five-minute mark goes to
    // the mark before.
    static quint32 skipBackTarget(quint32 now);
    // False when the next mark lies beyond the end.
    static bool skipForwardTarget(quint32 now, quint32 duration, quint32* target);
    // Names for the combined (3), local (0) and remote (1) outputs of one moment.
    static QString outputFileName(const QString& dir, int type, const QDateTime& when);

signals:
    void startReadFileMovie(bool start);
    // A part of the screen surface changed and should be painted again.
    void screenUpdated(QRect rect);

public slots:
    void startMovie(bool start);

private:
    bool openCurrentFile();
    void jumpBack(quint32 target);
    void jumpForward(quint32 target);
    void feedSoundWhileRecording();

    CReadThread m_readThread;
    std::unique_ptr<CVideoThread> m_pVideoThread;
    std::unique_ptr<CAudioThread> m_pAudioThread;
    std::unique_ptr<EncodeThread> m_pEncodeThread;
    CManagerWaitThread m_waitThread;
    QFile m_file;
    mutable QMutex m_listMutex;  // the window and the loading thread both use the list
    QStringList m_fileList;
    int m_nCurrentIndex = -1;
    bool m_bOwnsScreen = false;
    SDL_Surface* m_pScreen = nullptr;
    std::atomic<int> m_nState{Stopped};
    std::atomic<quint32> m_nDuration{0};
    std::atomic<bool> m_bStopRequested{false};
    ScanFunction m_scan;
    bool m_bRecordingOn = false;  // setRecording
    bool m_bExportOn = false;     // setExport
    QMetaObject::Connection m_soundToEncoder;
};
