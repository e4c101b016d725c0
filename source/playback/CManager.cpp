// SPDX-License-Identifier: GPL-3.0-or-later
#include "CManager.h"

#include "CAudioThread.h"
#include "CVideoThread.h"
#include "EncodeThread.h"
#include "Globals.h"
#include "LumoFormat.h"
#include "RecordingFile.h"
#include "RecordingFolder.h"
#include "PlaybackLog.h"
#include "RecordingInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

#include <SDL.h>

#include <limits>

// Plays one recording at a time and keeps the list of recordings to choose from. The read thread
// releases elements to the video and audio threads through queued signals; the video thread passes
// frames on to the encoder, and decoded sound joins them only while something records. play()
// opens and checks the file, prepares the decoders and starts the read thread with a wait thread
// beside it; cleanUp() closes the file and sets the state back to Stopped. The list has its own
// mutex, and pause() and resume() change the state atomically.
CManager::CManager(SDL_Surface* screen, QObject* parent)
    : QObject(parent)
    , m_waitThread(this)
    , m_pScreen(screen)
{
    lumo::registerFormatMetaTypes();
    // Queued signals copy their arguments into an event, which Qt can do only for types it knows
    // by name.
    qRegisterMetaType<AVFrame*>("AVFrame*");
    qRegisterMetaType<quint8>("quint8");
    qRegisterMetaType<quint64>("quint64");

    // A software surface needs no video subsystem; the window paints it.
    if (!m_pScreen) {
        m_pScreen = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGB888);
        if (m_pScreen) {
            m_bOwnsScreen = true;
            SDL_FillRect(m_pScreen, nullptr, SDL_MapRGB(m_pScreen->format, 0, 0, 0));
        } else {
            qCWarning(lcPlayback) << "Could not create the screen surface:" << SDL_GetError();
        }
    }

    m_pVideoThread = std::make_unique<CVideoThread>();
    m_pVideoThread->setScreen(m_pScreen);
    m_pAudioThread = std::make_unique<CAudioThread>();
    m_pEncodeThread = std::make_unique<EncodeThread>();
    // Each thread object is moved into the thread it runs, so that its queued slots execute there
    // and not in the thread that built the manager.
    m_pVideoThread->moveToThread(m_pVideoThread.get());
    m_pAudioThread->moveToThread(m_pAudioThread.get());
    m_pEncodeThread->moveToThread(m_pEncodeThread.get());

    CVideoThread* video = m_pVideoThread.get();
    CAudioThread* audio = m_pAudioThread.get();
    EncodeThread* encoder = m_pEncodeThread.get();
    // Qt chooses the delivery when the signal is emitted: from the read thread it is queued, so
    // startMovie() runs in the manager's thread.
    connect(&m_readThread, &CReadThread::startReadMovie, this, &CManager::startMovie);
    // Each element is counted back to the read thread once taken, which bounds the backlog.
    CReadThread* reader = &m_readThread;
    connect(&m_readThread, &CReadThread::sendVideoData, video, [reader, video](FileQueueElement e) {
        reader->elementConsumed(e);
        video->onReceiveData(e);
    }, Qt::QueuedConnection);
    connect(&m_readThread, &CReadThread::stopVideo, video, &CVideoThread::End, Qt::QueuedConnection);
    connect(video, &CVideoThread::encodeFrame, encoder, &EncodeThread::onReceiveEncodeFrame, Qt::QueuedConnection);
    connect(video, &CVideoThread::stopEncode, encoder, &EncodeThread::onReceiveStopEncode, Qt::QueuedConnection);
    // The element is counted while its buffer still exists, because CAudioThread::onReceiveData()
    // frees it.
    connect(&m_readThread, &CReadThread::sendAudioData, audio, [reader, audio](FileQueueElement e) {
        reader->elementConsumed(e);
        audio->onReceiveData(e);
    }, Qt::QueuedConnection);
    connect(&m_readThread, &CReadThread::stopAudio, audio, &CAudioThread::Stop, Qt::QueuedConnection);
    connect(video, &CVideoThread::screenUpdated, this, &CManager::screenUpdated, Qt::QueuedConnection);
}

CManager::~CManager()
{
    // Destroying a running thread would abort the process: a manager that is still playing
    // is stopped first.
    if (m_readThread.isRunning()) {
        stop();
        m_readThread.wait();
    }
    // The wait comes before the threads are destroyed, since cleanUp() still calls into the audio
    // thread.
    m_waitThread.wait();
    m_pVideoThread.reset();
    m_pAudioThread.reset();
    m_pEncodeThread.reset();
    {
        QMutexLocker locker(&m_listMutex);
        m_fileList.clear();
    }
    // Freed after the video thread is gone, because that thread was given the surface. A surface
    // passed in by the caller stays the caller's.
    if (m_bOwnsScreen)
        SDL_FreeSurface(m_pScreen);
}

bool CManager::addFile(const QString& name)
{
    // Adding behaves like a browser history: with A, B, C and A current, adding D drops B and C
    // and leaves A, D with D current.
    QMutexLocker locker(&m_listMutex);
    if (m_nCurrentIndex >= 0 && m_nCurrentIndex < m_fileList.size() - 1)
        m_fileList.erase(m_fileList.begin() + m_nCurrentIndex + 1, m_fileList.end());
    m_fileList.append(name);
    m_nCurrentIndex = int(m_fileList.size()) - 1;
    // Zero makes duration() read the header of the newly current file.
    m_nDuration = 0;
    return true;
}

QString CManager::currentFileName() const
{
    QMutexLocker locker(&m_listMutex);
    if (m_nCurrentIndex < 0 || m_nCurrentIndex >= m_fileList.size())
        return QString();
    return m_fileList.at(m_nCurrentIndex);
}

QStringList CManager::fileList() const
{
    QMutexLocker locker(&m_listMutex);
    return m_fileList;
}

int CManager::currentIndex() const
{
    QMutexLocker locker(&m_listMutex);
    return m_nCurrentIndex;
}

bool CManager::setCurrentIndex(int index)
{
    QMutexLocker locker(&m_listMutex);
    if (index < 0 || index >= m_fileList.size())
        return false;
    m_nCurrentIndex = index;
    m_nDuration = 0;
    return true;
}

int CManager::scanRecording()
{
    // The name is a copy taken under the list mutex, so the lock is not held during the slow file
    // access that follows.
    const QString name = currentFileName();
    if (name.isEmpty())
        return lumo::ScanCannotRead;
    return m_scan ? m_scan(name) : lumo::scanRecordingFile(name);
}

void CManager::setScanFunction(ScanFunction scan)
{
    m_scan = std::move(scan);
}

quint32 CManager::duration()
{
    // Zero stands for "not known yet". An unreadable header or a declared length of zero leaves it
    // so, and the next call reads the file again.
    if (m_nDuration == 0) {
        const QString name = currentFileName();
        lumo::HeaderChunk header;
        if (!name.isEmpty() && lumo::readFirstHeader(name, header))
            m_nDuration = quint32(qMin<quint64>(header.declaredLengthMs(), std::numeric_limits<quint32>::max()));
    }
    return m_nDuration;
}

quint32 CManager::currentTime() const
{
    return m_readThread.currentTime();
}

bool CManager::openCurrentFile()
{
    const QString name = currentFileName();
    if (name.isEmpty())
        return false;
    if (!lumo::openRecordingFile(m_file, name))
        return false;
    // A file shorter than four bytes fails here too. On success the file stays open with the tag
    // already read.
    char tag[4];
    if (m_file.read(tag, 4) == 4 && memcmp(tag, lumo::kHeaderTag, 4) == 0)
        return true;
    m_file.close();
    return false;
}

bool CManager::play()
{
    // A playback that has not been cleaned up yet still owns the file and the read thread.
    if (m_readThread.isRunning())
        return false;
    // Once the read thread has ended, the wait thread has only the clean-up and the callback
    // left; a play asked for from that callback cannot wait for it.
    if (m_waitThread.isRunning() && !m_waitThread.wait(2000))
        return false;
    if (!openCurrentFile())
        return false;
    m_readThread.setFile(&m_file);
    m_waitThread.addThread(&m_readThread);
    // The state is set before the threads start, so that a playback that ends at once has the
    // Stopped from cleanUp() written last.
    m_nState = Playing;
    m_bStopRequested = false;
    // Both decoders are made ready before the read thread can release its first element to them.
    m_pVideoThread->prepare();
    m_pAudioThread->prepare();
    m_readThread.start();
    m_waitThread.start();
    return true;
}

// Only asks for the end and returns without waiting. The state keeps its value until cleanUp()
// sets Stopped, so a caller that needs the threads gone must wait for them, as the destructor
// does.
void CManager::stop()
{
    m_readThread.stop();
    m_pVideoThread->Stop();
    m_pAudioThread->Stop();
    m_bStopRequested = true;
}

bool CManager::pause()
{
    // Only a running playback can pause: a press that comes after the clean-up would leave
    // a paused state that no playback ever ends.
    int expected = Playing;
    if (!m_nState.compare_exchange_strong(expected, Paused))
        return false;
    m_readThread.pause();
    m_pAudioThread->Pause();
    return true;
}

bool CManager::resume()
{
    int expected = Paused;
    // Fails while playing or stopped, so a stray press cannot unpause the audio device after the
    // clean-up.
    if (!m_nState.compare_exchange_strong(expected, Playing))
        return false;
    m_readThread.resume();
    m_pAudioThread->Resume();
    return true;
}

quint32 CManager::skipBackTarget(quint32 now)
{
    // Below one full step there is no earlier mark, and this return also keeps the subtraction
    // below from wrapping.
    if (now < kSkipStepMs)
        return 0;
    const quint32 mark = now / kSkipStepMs * kSkipStepMs;
    // Within the first second after a mark the skip goes one mark further, so repeated presses
    // keep moving back. If the step were 10000, 25000 would give 20000, but 20400 would give
    // 10000.
    return now - mark >= 1000 ? mark : mark - kSkipStepMs;
}

bool CManager::skipForwardTarget(quint32 now, quint32 duration, quint32* target)
{
    // The next mark is strictly after now, so standing on a mark moves a full step. The sum is in
    // 64 bits because it can pass the 32-bit range near the end.
    const quint64 next = (quint64(now) / kSkipStepMs + 1) * kSkipStepMs;
    // A mark exactly at the end is still allowed. With an unknown duration of 0 this refuses, and
    // target is left untouched.
    if (next > duration)
        return false;
    *target = quint32(next);
    return true;
}

void CManager::jumpBack(quint32 target)
{
    m_pVideoThread->Jump();
    // Empties the sound buffers under the audio thread's own mutex, so it can be called directly
    // from this thread.
    m_pAudioThread->Jump();
    m_readThread.jump(target, true);
}

void CManager::jumpForward(quint32 target)
{
    // The video decoders go on until the next codec-info element.
    m_pAudioThread->Jump();
    m_readThread.jump(target, false);
}

bool CManager::skipBack()
{
    jumpBack(skipBackTarget(currentTime()));
    return true;
}

bool CManager::skipForward()
{
    quint32 target = 0;
    if (!skipForwardTarget(currentTime(), duration(), &target))
        return false;
    jumpForward(target);
    return true;
}

bool CManager::seekTo(quint32 target)
{
    if (m_nState == Stopped)
        return false;
    const quint32 length = duration();
    // With an unknown length the target is passed on unlimited. The limit comes before the choice
    // of direction, so a target past the end is compared as the end itself.
    if (length > 0)
        target = qMin(target, length);
    if (target < currentTime())
        jumpBack(target);
    else
        jumpForward(target);
    return true;
}

bool CManager::isJumping() const
{
    return m_readThread.isJumping();
}

void CManager::switchLayout()
{
    m_pVideoThread->switchLayout();
}

bool CManager::stepPicture(bool forward)
{
    if (m_nState != Paused || m_readThread.isJumping())
        return false;
    // Back: the decoders start again at the header the read thread goes back to.
    if (!forward)
        m_pVideoThread->Jump();
    // The device is paused but its buffer may still hold sound, which would be heard from the old
    // position after resume().
    m_pAudioThread->Jump();
    return m_readThread.step(forward);
}

void CManager::setSpeed(int percent)
{
    m_readThread.setSpeed(percent);
    // The audio gets the speed the read thread reports back, not the one asked for, so sound and
    // picture follow the same value.
    m_pAudioThread->setSpeed(m_readThread.speed());
}

void CManager::refreshDisplay()
{
    // Announces the whole surface as changed without decoding anything; the pixels are those
    // already there.
    if (m_pScreen)
        emit screenUpdated(QRect(0, 0, m_pScreen->w, m_pScreen->h));
}

QImage CManager::snapshot(const QString& fileName)
{
    return m_pVideoThread->snapshot(fileName);
}

QString CManager::outputDirectory() const
{
    const QString appDir = gExePath.isEmpty() ? QCoreApplication::applicationDirPath() : gExePath;
    return playback::recordingFolder(appDir);
}

QString CManager::outputFileName(const QString& dir, int type, const QDateTime& when)
{
    const char* pattern = type == 0 ? "%1/Lumo_local_%2.mp4"
                        : type == 1 ? "%1/Lumo_remote_%2.mp4"
                                    : "%1/Lumo_combine_%2.mp4";
    // The two-argument arg() fills both places in one pass, so a "%2" inside the folder name is
    // not replaced by the time.
    return QString::fromLatin1(pattern).arg(dir, when.toString(QStringLiteral("yyyyMMdd_hhmmss")));
}

void CManager::setRecording(bool on)
{
    if (on) {
        const QString dir = outputDirectory();
        // The name is set before the export is switched on, so that the first frame sent to the
        // encoder finds it.
        m_pEncodeThread->setFileName(EncodeThread::kSlotCombined,
                                     outputFileName(dir, EncodeThread::kSlotCombined, QDateTime::currentDateTime()));
    }
    m_pVideoThread->setExport(CVideoThread::kCombined, on);
    m_bRecordingOn = on;
    feedSoundWhileRecording();
}

void CManager::feedSoundWhileRecording()
{
    // The recordings get the sound that is played; while nothing records, each sound packet
    // would only wake the encoder thread for nothing.
    const bool wanted = m_bRecordingOn || m_bExportOn;
    // The stored connection doubles as the flag for "already connected". Without that test,
    // switching on both recording and export would deliver every block of samples twice.
    if (wanted && !m_soundToEncoder) {
        m_soundToEncoder = connect(m_pAudioThread.get(), &CAudioThread::audioSamples, m_pEncodeThread.get(),
                                   &EncodeThread::onAudioSamples, Qt::QueuedConnection);
    } else if (!wanted && m_soundToEncoder) {
        // With no listener left, the audio thread's soundWanted() turns false and it stops copying
        // samples for the signal.
        disconnect(m_soundToEncoder);
        m_soundToEncoder = QMetaObject::Connection();
    }
}

void CManager::setExport(bool on)
{
    if (on) {
        const QString dir = outputDirectory();
        // The time is taken once, so the three files of one export carry the same stamp even if
        // the second changes in between.
        const QDateTime now = QDateTime::currentDateTime();
        m_pEncodeThread->setFileName(EncodeThread::kSlotCombined, outputFileName(dir, EncodeThread::kSlotCombined, now));
        m_pEncodeThread->setFileName(0, outputFileName(dir, 0, now));
        m_pEncodeThread->setFileName(1, outputFileName(dir, 1, now));
    }
    m_pVideoThread->setExport(0, on);
    m_pVideoThread->setExport(1, on);
    m_pVideoThread->setExport(CVideoThread::kCombined, on);
    m_bExportOn = on;
    feedSoundWhileRecording();
}

void CManager::setStopCallback(CManagerWaitThread::Callback callback)
{
    m_waitThread.setCallback(std::move(callback));
}

void CManager::cleanUp()
{
    m_nDuration = 0;
    // The read thread was given a pointer to this file, so it must have ended before the file is
    // closed.
    m_file.close();
    m_readThread.reset();
    m_pAudioThread->finish();
    // From here pause(), resume(), seekTo() and stepPicture() refuse until play() sets Playing
    // again.
    m_nState = Stopped;
}

void CManager::startMovie(bool start)
{
    emit startReadFileMovie(start);
}
