// SPDX-License-Identifier: GPL-3.0-or-later
#include "CReadThread.h"

#include "ChunkWalker.h"
#include "CodecInfo.h"
#include "ElementTime.h"
#include "LumoFormat.h"
#include "PlaybackLog.h"
#include "Ticks.h"

#include <QFile>
#include <QMutexLocker>

namespace {
// A header chunk this close before the target still restarts decoding.
constexpr quint64 kHeaderSlackMs = 33;
// A backward jump returns to the latest header at most this far after the target.
constexpr quint64 kRewindWindowMs = 3500;
// Main-video frames are shown later than recorded, by camera.
constexpr quint32 kLocalDelayMs = 250;
constexpr quint32 kRemoteDelayMs = 300;
// Longest wait for the next due element on the system clock; every change of state (pause,
// stop, jump, an element taken) wakes the thread before that.
constexpr quint32 kLongestWaitMs = 100;
// A clock moved by hand (tests, benchmarks) is looked at this often while waiting.
constexpr quint32 kManualClockWaitMs = 2;
}  // namespace

CReadThread::CReadThread(QObject* parent)
    : QThread(parent)
    , m_tick(platform::tickCount)
{
}

CReadThread::~CReadThread()
{
    if (isRunning()) {
        stop();
        wait();
    }
    clearQueues();
}

void CReadThread::setTickFunction(TickFunction ticks)
{
    m_bManualClock = bool(ticks);
    m_tick = ticks ? std::move(ticks) : TickFunction(platform::tickCount);
}

void CReadThread::wakeLoop()
{
    QMutexLocker locker(&m_pauseMutex);
    m_bWakeRequested = true;
    m_pauseCondition.wakeAll();
}

void CReadThread::waitForDue(quint32 clock, bool needConsumer)
{
    quint32 wait = kLongestWaitMs;
    if (!needConsumer) {
        for (const ElementQueue* queue : {&m_videoQueue, &m_audioQueue}) {
            if (!queue->empty() && queue->front().bFrame != 0 && queue->front().nTimeStamp > clock)
                wait = qMin(wait, quint32(quint64(queue->front().nTimeStamp - clock) * 100 / quint64(m_nSpeed.load())));
        }
    }
    if (m_bManualClock || platform::hasTickSource())
        wait = qMin(wait, kManualClockWaitMs);
    QMutexLocker locker(&m_pauseMutex);
    if (!m_bWakeRequested && !m_bPause)
        m_pauseCondition.wait(&m_pauseMutex, QDeadlineTimer(qint64(wait), Qt::PreciseTimer));
    m_bWakeRequested = false;
}

bool CReadThread::isPaused() const
{
    QMutexLocker locker(&m_pauseMutex);
    return m_bPause;
}

quint32 CReadThread::clock() const
{
    return timeAt(now());
}

void CReadThread::setSpeed(int percent)
{
    percent = qBound(50, percent, 200);
    if (percent == m_nSpeed)
        return;
    // The time reached becomes the new base, so that only what follows runs at the new
    // speed. A jump under way sets its own base when it lands.
    if (isRunning() && m_bRunning && !m_bJumping) {
        QMutexLocker locker(&m_pauseMutex);
        const bool paused = m_bPause && m_bPauseTickSet;
        const quint32 until = paused ? m_nPauseStartTick.load() : now();
        m_nJumpTime = timeAt(until);
        m_nStartTick = until;
        m_nPausedTotal = 0;
    }
    m_nSpeed = percent;
    wakeLoop();
}

void CReadThread::restartClock()
{
    m_nStartTick = now();
    m_nPausedTotal = 0;
}

bool CReadThread::stopRequested()
{
    QMutexLocker locker(&m_stopMutex);
    return m_bStop;
}

void CReadThread::pause()
{
    if (!isRunning())
        return;
    QMutexLocker locker(&m_pauseMutex);
    // A second pause must not move the start of the pause already running.
    if (m_bPause)
        return;
    m_nPauseStartTick = now();
    m_bPauseTickSet = true;
    m_bPause = true;
    // A loop waiting for the next element parks at once.
    m_pauseCondition.wakeAll();
}

void CReadThread::resume()
{
    if (!isRunning())
        return;
    qCDebug(lcPlayback) << "Resume";
    if (m_bPauseTickSet) {
        m_nPausedTotal += now() - m_nPauseStartTick;
        m_nPauseStartTick = 0;
        m_bPauseTickSet = false;
    }
    QMutexLocker locker(&m_pauseMutex);
    m_bPause = false;
    m_pauseCondition.wakeAll();
}

void CReadThread::stop()
{
    if (!isRunning())
        return;
    qCDebug(lcPlayback) << "stop";
    resume();
    {
        QMutexLocker locker(&m_stopMutex);
        m_bStop = true;
    }
    wakeLoop();
}

quint32 CReadThread::currentTime() const
{
    if (!isRunning() || !m_bRunning)
        return 0;
    if (isPaused() && m_bPauseTickSet)
        return timeAt(m_nPauseStartTick);
    if (m_bJumping)
        return m_nJumpTime;
    return clock();
}

void CReadThread::jump(quint32 ms, bool rewind)
{
    qCDebug(lcPlayback, "jump#### %u", ms);
    if (!isRunning())
        return;

    bool wasPaused;
    {
        QMutexLocker locker(&m_pauseMutex);
        wasPaused = m_bPause;
        if (!wasPaused) {
            m_nPauseStartTick = now();
            m_bPauseTickSet = true;
            m_bPause = true;
            m_pauseCondition.wakeAll();
        }
    }
    // The queues belong to the reading loop: touch them only once it is parked. A loop that
    // ends (end of data) instead of parking has nothing left to jump in.
    while (!m_bPausedAck) {
        if (!isRunning() || m_bLeftLoop) {
            if (!wasPaused) {
                QMutexLocker locker(&m_pauseMutex);
                m_bPause = false;
                m_bPauseTickSet = false;
            }
            return;
        }
        QThread::usleep(10);
    }

    clearQueues();
    m_bJumping = true;
    m_nJumpTime = ms;
    if (!wasPaused) {
        if (!rewind)
            returnToReadAheadHeader(ms);
        if (rewind) {
            m_bRewind = true;
            if (ms == 0) {
                clearHeaders();
                m_nFileOffset = 0;
                m_fileStart.setFileStartTime(0);
                m_nPausedTotal = 0;
                m_nPauseStartTick = 0;
                m_bPauseTickSet = false;
                m_bRewind = false;
            }
        }
        m_nStartTick = now();
        resume();
    } else {
        // Stays parked; after resume the recording is read again from the start.
        m_nFileOffset = 0;
        m_nPausedTotal = 0;
        m_fileStart.setFileStartTime(0);
        m_nPauseStartTick = now();
        m_bPauseTickSet = true;
        m_nStartTick = m_nPauseStartTick.load();
    }
}

bool CReadThread::step(bool forward)
{
    if (!isRunning() || !m_bRunning || m_bJumping || !isPaused())
        return false;
    m_nStep = forward ? 1 : -1;
    QMutexLocker locker(&m_pauseMutex);
    m_pauseCondition.wakeAll();
    return true;
}

void CReadThread::setPausedClock(quint32 time)
{
    m_nJumpTime = time;
    m_nStartTick = m_nPauseStartTick.load();
    m_nPausedTotal = 0;
}

bool CReadThread::readPictureAfter(lumo::ChunkWalker& walker, quint64 end, quint32 after, quint32* time)
{
    for (;;) {
        for (int i = 0; i < m_videoQueue.size(); ++i) {
            const FileQueueElement& e = m_videoQueue.at(i);
            if (e.bFrame != 0 && e.nTimeStamp > after) {
                *time = e.nTimeStamp;
                return true;
            }
        }
        if (m_videoQueue.full() || m_audioQueue.full()) {
            // Sound is not heard while stepping: what waits for a full queue goes.
            if (!m_audioQueue.empty()) {
                lumo::freeElementBuffer(m_audioQueue.takeFront().pData);
                continue;
            }
            return false;
        }
        if (m_nFileOffset >= end || readChunk(walker) != ReadResult::Read)
            return false;
    }
}

void CReadThread::doStep(lumo::ChunkWalker& walker, quint64 end, bool forward)
{
    quint32 target = 0;
    if (forward) {
        if (!readPictureAfter(walker, end, m_nShownPicture, &target))
            return;
    } else {
        // The latest picture handed on before the one shown.
        const quint32 shown = m_nShownPicture;
        bool found = false;
        for (auto it = m_recentPictures.rbegin(); it != m_recentPictures.rend(); ++it) {
            if (*it < shown) {
                target = *it;
                found = true;
                break;
            }
        }
        if (!found)
            return;
        // Decoding starts again at the last header at or before it.
        quint64 offset = 0;
        while (!m_headerTimes.empty()) {
            const quint64 time = m_headerTimes.back();
            offset = m_headerOffsets.back();
            m_headerTimes.pop_back();
            m_headerOffsets.pop_back();
            m_headerMarks.pop_back();
            if (time <= target)
                break;
            offset = 0;
        }
        clearQueues();
        m_recentPictures.clear();
        m_nFileOffset = offset;
        m_bEndOfFile = false;
        quint32 after = 0;
        if (!readPictureAfter(walker, end, target, &after) && m_videoQueue.empty())
            return;
    }
    // The clock first, so that whoever sees the picture sees its time. Then everything up to
    // the picture goes out: headers and pictures to be decoded, sound not.
    setPausedClock(target);
    while (m_videoQueue.frontDue(target))
        sendVideo(m_videoQueue.takeFront());
    while (m_audioQueue.frontDue(target))
        lumo::freeElementBuffer(m_audioQueue.takeFront().pData);
}

void CReadThread::reset()
{
    clearQueues();
    {
        QMutexLocker locker(&m_stopMutex);
        m_bStop = false;
    }
    {
        QMutexLocker locker(&m_pauseMutex);
        m_bPause = false;
        m_bWakeRequested = false;
    }
    m_bRunning = false;
    m_nStartTick = 0;
    m_nPauseStartTick = 0;
    m_bPauseTickSet = false;
    m_nPausedTotal = 0;
    m_nFileOffset = 0;
    m_bPausedAck = false;
    m_bJumping = false;
    m_bRewind = false;
    m_nJumpTime = 0;
    m_nStep = 0;
    m_nShownPicture = 0;
    m_recentPictures.clear();
    m_fileStart.setFileStartTime(0);
    m_nLastHeaderTime = 0;
    m_bEndOfFile = false;
    m_bLeftLoop = false;
    m_span = lumo::ElementSpan();
}

void CReadThread::returnToReadAheadHeader(quint32 target)
{
    // Reading runs ahead of the clock: the header a forward jump lands on may already have
    // been read, and was dropped with the queues. Reading goes back to the first such header;
    // its entries and those after it are pushed again when they are read again.
    bool found = false;
    quint64 offset = 0;
    while (!m_headerTimes.empty() && quint64(m_headerTimes.back()) + kHeaderSlackMs >= target) {
        offset = m_headerOffsets.back();
        m_headerTimes.pop_back();
        m_headerOffsets.pop_back();
        m_headerMarks.pop_back();
        found = true;
    }
    if (found)
        m_nFileOffset = offset;
}

void CReadThread::clearQueues()
{
    m_videoQueue.clear();
    m_audioQueue.clear();
}

void CReadThread::clearHeaders()
{
    m_headerTimes.clear();
    m_headerOffsets.clear();
    m_headerMarks.clear();
}

void CReadThread::run()
{
    qCDebug(lcPlayback) << "Run Read Thread";
    m_bLeftLoop = false;

    // A file too short to hold a first header has no element data.
    lumo::ChunkWalker walker(m_pFile);
    const quint64 end = (m_pFile && walker.begin()) ? walker.endOfData() : 0;

    m_fileStart.setFileStartTime(0);
    m_nFileOffset = 0;
    m_nStartTick = now();
    // A pause asked for before the thread got here starts with the clock.
    if (m_bPauseTickSet)
        m_nPauseStartTick = m_nStartTick.load();
    // From here on the clock has a base and current time means something.
    m_bRunning = true;
    m_bEndOfFile = false;
    bool endLogged = false;

    for (;;) {
        if (m_bJumping)
            m_bEndOfFile = false;
        // A backward jump asked for after reading reached the end goes back first; the end
        // of the file must not end playback before it has.
        if (m_nFileOffset >= end && !m_bEndOfFile && !m_bRewind) {
            if (!endLogged)
                qCDebug(lcPlayback) << "End of File";
            endLogged = true;
            m_bEndOfFile = true;
        }
        if (m_bEndOfFile && m_videoQueue.empty() && m_audioQueue.empty()) {
            qCDebug(lcPlayback) << "break read thread";
            break;
        }
        if (stopRequested()) {
            qCDebug(lcPlayback) << "read stop";
            break;
        }
        int step = 0;
        {
            QMutexLocker locker(&m_pauseMutex);
            while (m_bPause && (step = m_nStep.exchange(0)) == 0) {
                m_bPausedAck = true;
                m_pauseCondition.wait(&m_pauseMutex);
            }
            m_bPausedAck = false;
        }
        if (step != 0) {
            doStep(walker, end, step > 0);
            continue;
        }

        const quint32 now = clock();
        const bool videoTaken = releaseVideo(now);
        const bool audioTaken = releaseAudio(now);
        const bool taken = videoTaken || audioTaken;

        // Nothing to read: the next turn comes at once while elements are being released,
        // else when the next one is due (or something else changes).
        if (m_videoQueue.full() || m_audioQueue.full()) {
            if (!taken)
                waitForDue(now, inFlightFull());
            continue;
        }
        if (m_bEndOfFile) {
            // Elements still wait for the clock.
            dropBeyondEnd(now);
            if (!taken)
                waitForDue(now, inFlightFull());
            continue;
        }
        if (m_bRewind)
            rewindToHeader();
        if (readChunk(walker) == ReadResult::Failed)
            break;
    }

    m_bLeftLoop = true;
    m_bRunning = false;
    if (!stopRequested()) {
        emit stopVideo();
        emit stopAudio();
    }
    clearHeaders();
    qCDebug(lcPlayback) << "readFinish";
}

qint64 CReadThread::inFlightCost(const FileQueueElement& element)
{
    // A queued event with its copy of the element costs a few hundred bytes of its own.
    constexpr qint64 kEventCost = 256;
    return (element.nLength > 0 ? element.nLength : 0) + kEventCost;
}

void CReadThread::elementConsumed(const FileQueueElement& element)
{
    const qint64 cost = inFlightCost(element);
    const qint64 left = m_nInFlight -= cost;
    // A loop held back by the limit goes on as soon as there is room.
    if (left < kInFlightLimit && left + cost >= kInFlightLimit)
        wakeLoop();
}

void CReadThread::sendVideo(const FileQueueElement& element)
{
    if (element.bFrame != 0) {
        m_nShownPicture = element.nTimeStamp;
        constexpr size_t kRecentPictures = 64;
        if (m_recentPictures.size() >= kRecentPictures)
            m_recentPictures.erase(m_recentPictures.begin());
        m_recentPictures.push_back(element.nTimeStamp);
    }
    m_nInFlight += inFlightCost(element);
    emit sendVideoData(element);
}

void CReadThread::sendAudio(const FileQueueElement& element)
{
    m_nInFlight += inFlightCost(element);
    emit sendAudioData(element);
}

bool CReadThread::releaseVideo(quint32 clock)
{
    if (inFlightFull())
        return false;
    if (m_videoQueue.frontDue(clock)) {
        FileQueueElement e = m_videoQueue.takeFront();
        if (e.bFrame == 0) {
            if (m_bJumping) {
                if (quint64(e.nTimeStamp) + kHeaderSlackMs < m_nJumpTime) {
                    m_nLastHeaderTime = e.nTimeStamp;
                    qCDebug(lcPlayback) << "element.nTimeStamp:" << e.nTimeStamp << ", JumpTime:" << m_nJumpTime.load();
                    lumo::freeElementBuffer(e.pData);
                    return true;
                }
                m_bJumping = false;
                restartClock();
            }
            qCDebug(lcPlayback) << "hdr element.nTimeStamp:" << e.nTimeStamp << ", m_nJumpTime:" << m_nJumpTime.load();
            qCDebug(lcPlayback) << "send header, includes codec info";
            const int32_t length = e.nLength;
            sendVideo(e);
            qCDebug(lcPlayback) << "send Length:" << length;
            emit startReadMovie(false);
        } else if (m_bJumping) {
            lumo::freeElementBuffer(e.pData);
        } else {
            sendVideo(e);
        }
        return true;
    }

    if (!m_bJumping || m_videoQueue.empty())
        return false;
    // A frame left over from before the jump that is not due yet.
    qCDebug(lcPlayback) << "pop up video frame";
    FileQueueElement e = m_videoQueue.takeFront();
    const quint32 jumpTime = m_nJumpTime;
    if (quint32(e.nTimeStamp - jumpTime) >= quint32(jumpTime - m_nLastHeaderTime)) {
        quint64 offset = 0;
        while (!m_headerTimes.empty()) {
            const quint64 time = m_headerTimes.back();
            const quint64 headerOffset = m_headerOffsets.back();
            m_headerTimes.pop_back();
            m_headerOffsets.pop_back();
            m_headerMarks.pop_back();
            if (time == m_nLastHeaderTime) {
                offset = headerOffset;
                break;
            }
        }
        m_nFileOffset = offset;
        m_bEndOfFile = false;
        qCDebug(lcPlayback) << "Last Header Time:" << m_nLastHeaderTime << "!!!!!!!!!!";
        lumo::freeElementBuffer(e.pData);
        clearQueues();
        restartClock();
        m_bJumping = false;
        qCDebug(lcPlayback) << "break out";
        return true;
    }
    lumo::freeElementBuffer(e.pData);
    return true;
}

bool CReadThread::releaseAudio(quint32 clock)
{
    if (inFlightFull() || !m_audioQueue.frontDue(clock))
        return false;
    FileQueueElement e = m_audioQueue.takeFront();
    if (e.nType == lumo::kStreamAudio && !m_bJumping)
        sendAudio(e);
    else
        lumo::freeElementBuffer(e.pData);
    return true;
}

// A damaged stamp can put an element hours after the end of a recording; with nothing left to
// read, it would keep playback waiting for it. Elements well past both the clock and the
// length the first header gives are not waited for.
void CReadThread::dropBeyondEnd(quint32 clock)
{
    if (m_span.declaredLength() == 0)
        return;
    const quint64 limit = lumo::beyondEndLimit(clock, m_span.declaredLength());
    const int dropped = m_videoQueue.dropAfter(limit) + m_audioQueue.dropAfter(limit);
    if (dropped > 0)
        qCDebug(lcPlayback) << dropped << "elements after the end of the recording dropped";
}

void CReadThread::rewindToHeader()
{
    quint64 offset = 0;
    while (!m_headerTimes.empty()) {
        const quint64 time = m_headerTimes.back();
        const quint64 headerOffset = m_headerOffsets.back();
        const bool mark = m_headerMarks.back();
        m_headerTimes.pop_back();
        m_headerOffsets.pop_back();
        m_headerMarks.pop_back();
        // The header is read again from here, which records it anew.
        if (time <= quint64(m_nJumpTime) + kRewindWindowMs && mark) {
            offset = headerOffset;
            break;
        }
    }
    m_nFileOffset = offset;
    clearQueues();
    m_bRewind = false;
    restartClock();
    qCDebug(lcPlayback) << "break out";
}

CReadThread::ReadResult CReadThread::readChunk(lumo::ChunkWalker& walker)
{
    walker.setPosition(m_nFileOffset);
    lumo::Chunk chunk;
    switch (walker.next(chunk)) {
    case lumo::ChunkType::End:
        m_bEndOfFile = true;
        return ReadResult::EndOfData;

    case lumo::ChunkType::ReadError:
        qCWarning(lcPlayback) << "read error";
        return ReadResult::Failed;

    case lumo::ChunkType::Truncated:
        // A declared length runs past the end: what follows cannot be read.
        qCDebug(lcPlayback) << "truncated chunk at" << chunk.offset;
        m_bEndOfFile = true;
        return ReadResult::EndOfData;

    case lumo::ChunkType::BadTag:
        qCDebug(lcPlayback) << QByteArray(reinterpret_cast<const char*>(chunk.tag), 4).toHex() << chunk.offset;
        qCDebug(lcPlayback) << "!!!!!!!  i'm Here  !!!!!!!!";
        m_bEndOfFile = true;
        return ReadResult::EndOfData;

    case lumo::ChunkType::Header: {
        const lumo::HeaderChunk& h = chunk.header;
        const quint32 time = m_fileStart.headerTime(h.timeStamp);
        qCDebug(lcPlayback) << "Header frame timeStamp:" << time;
        qCDebug(lcPlayback) << "indexOffset:" << h.indexOffset;
        if (chunk.offset == 0)
            m_span.setDeclaredLength(h.declaredLengthMs());
        m_headerOffsets.push_back(chunk.offset);
        m_nFileOffset = chunk.next;

        char* record = lumo::allocElementBuffer(lumo::kCodecInfoRecordSize - lumo::kElementBufferHead,
                                                lumo::kStreamCodecInfo);
        if (record) {
            lumo::writeCodecInfoRecord(h.codecs, reinterpret_cast<uint8_t*>(record));
            FileQueueElement e;
            e.bFrame = 0;
            e.nType = 0;
            e.pData = record;
            e.nLength = lumo::kCodecInfoRecordSize;
            e.nTimeStamp = time;
            if (!m_videoQueue.insert(e))
                lumo::freeElementBuffer(record);
        }
        m_headerMarks.push_back(true);
        m_headerTimes.push_back(time);
        return ReadResult::Read;
    }

    case lumo::ChunkType::Element:
        break;
    }

    const lumo::ElementChunk& el = chunk.element;
    m_nFileOffset = chunk.next;
    return readElement(walker, el);
}

CReadThread::ReadResult CReadThread::readElement(lumo::ChunkWalker& walker, const lumo::ElementChunk& el)
{
    switch (m_fileStart.classify(el.timeStamp)) {
    case lumo::PlaybackTimeBase::Result::First:
        qCDebug(lcPlayback) << "fileStartTime:" << el.timeStamp;
        break;
    case lumo::PlaybackTimeBase::Result::Early:
        qCDebug(lcPlayback) << "nTimeStamp:" << el.timeStamp << ", m_nFileStartTime:" << m_fileStart.fileStartTime();
        return ReadResult::Read;
    case lumo::PlaybackTimeBase::Result::Kept:
        // A stamp just before the start, seen through the 32-bit counter, would otherwise
        // wait for a clock that runs for weeks.
        if (m_fileStart.elementTime(el.timeStamp) >= ~lumo::kPlaybackWrapThreshold) {
            qCDebug(lcPlayback) << "nTimeStamp:" << el.timeStamp << ", m_nFileStartTime:" << m_fileStart.fileStartTime();
            return ReadResult::Read;
        }
        break;
    case lumo::PlaybackTimeBase::Result::Wrapped:
        break;
    }
    // Elements a jumped stamp puts outside the recording are not waited for, jumping or not.
    if (el.stream() >= 0 && !m_span.admit(m_fileStart.elementTime(el.timeStamp))) {
        qCDebug(lcPlayback) << "element after the end of the recording dropped:" << el.timeStamp;
        return ReadResult::Read;
    }
    if (m_nJumpTime == 0)
        m_bJumping = false;
    else if (m_bJumping)
        return ReadResult::Read;

    // A main-video element names its camera in byte 15; one of no known camera is not
    // handed on, as its number would be taken for another stream or a codec-info record.
    quint32 delay = 0;
    int stream;
    switch (el.type) {
    case lumo::kElementAudio:
        stream = lumo::kStreamAudio;
        break;
    case lumo::kElementContentVideo:
        stream = lumo::kStreamContent;
        break;
    case lumo::kElementMainVideo:
        if (el.subStream == lumo::kStreamLocal)
            delay = kLocalDelayMs;
        else if (el.subStream == lumo::kStreamRemote)
            delay = kRemoteDelayMs;
        else
            return ReadResult::Read;
        stream = el.subStream;
        break;
    default:
        return ReadResult::Read;
    }

    char* buffer = lumo::allocElementBuffer(el.length, stream);
    if (!buffer) {
        qCDebug(lcPlayback) << "element of" << el.length << "bytes cannot be held, skipped";
        return ReadResult::Read;
    }
    if (!walker.readPayload(el, buffer + lumo::kElementBufferHead)) {
        lumo::freeElementBuffer(buffer);
        qCWarning(lcPlayback) << "read error";
        return ReadResult::Failed;
    }

    FileQueueElement e;
    e.bFrame = 1;
    e.nType = uint8_t(stream);
    e.pData = buffer;
    e.nLength = int32_t(el.length) + lumo::kElementBufferHead;
    e.nTimeStamp = m_fileStart.elementTime(el.timeStamp);
    if (e.nTimeStamp == 0) {
        qCDebug(lcPlayback) << "nTimeStamp:" << el.timeStamp << ", m_nFileStartTime:" << m_fileStart.fileStartTime();
        qCDebug(lcPlayback) << "m_nFileOffset:" << m_nFileOffset << ", element.nTimeStamp == 0!!!!!!!!!!!!!!!!!!!!!!!!!!!!!";
    }
    e.nTimeStamp += delay;

    ElementQueue& queue = stream == lumo::kStreamAudio ? m_audioQueue : m_videoQueue;
    if (!queue.insert(e))
        lumo::freeElementBuffer(buffer);
    return ReadResult::Read;
}
