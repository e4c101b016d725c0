// SPDX-License-Identifier: GPL-3.0-or-later
// The demultiplexer and clock of playback: reads a recording chunk by chunk, keeps video and
// audio elements ordered by presentation time and releases each one when the playback clock
// reaches it. Jumps restart decoding from a header chunk remembered on the way.
#pragma once

#include "ElementQueue.h"
#include "ElementTime.h"
#include "FileQueueElement.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <vector>

class QFile;
namespace lumo {
class ChunkWalker;
struct ElementChunk;
}

class CReadThread : public QThread {
    Q_OBJECT
public:
    // Millisecond tick count, 32 bits, wrapping.
    using TickFunction = std::function<quint32()>;

    explicit CReadThread(QObject* parent = nullptr);
    ~CReadThread() override;

    // The recording, opened by the manager; not owned.
    void setFile(QFile* file) { m_pFile = file; }
    // Tests drive the clock through this; the default is the platform tick count (which
    // honours an installed platform::TickSource).
    void setTickFunction(TickFunction ticks);

    // Playback speed in percent, 50 to 200: the clock runs that much faster than real time.
    // A change keeps the time reached.
    void setSpeed(int percent);
    int speed() const { return m_nSpeed.load(); }

    void pause();
    void resume();
    // While paused: shows the next picture (forward) or the one before the picture shown,
    // decoding again from the header before it; the clock moves to that picture. False when
    // not paused or while a jump walks.
    bool step(bool forward);
    // Time of the last picture handed on (0 before the first).
    quint32 shownPictureTime() const { return m_nShownPicture.load(); }
    void stop();
    void jump(quint32 ms, bool rewind);
    // Playback clock in ms from the start of the recording.
    quint32 currentTime() const;
    // Empties the queues and zeroes flags, ticks and times; only after the thread has ended.
    void reset();

    // The receiver of a sendVideoData or sendAudioData element calls this once it has taken
    // the element (the manager wires it). Elements are released only while what was sent and
    // not yet taken stays below kInFlightLimit, so a slow decoder cannot pile up events.
    void elementConsumed(const FileQueueElement& element);
    qint64 bytesInFlight() const { return m_nInFlight.load(); }
    // What one element in flight counts: its buffer plus the queued event that carries it.
    static qint64 inFlightCost(const FileQueueElement& element);
    static constexpr qint64 kInFlightLimit = 32 * 1024 * 1024;

    bool isPaused() const;
    // A jump is walking towards its target.
    bool isJumping() const { return m_bJumping.load(); }
    // Position of the next chunk to read.
    quint64 fileOffset() const { return m_nFileOffset.load(); }
    // The reading loop has taken the pause and waits for resume (a pause takes effect at the
    // loop's next turn).
    bool isParked() const { return m_bPausedAck.load(); }

signals:
    void startReadMovie(bool start);
    void sendVideoData(FileQueueElement element);
    void sendAudioData(FileQueueElement element);
    void stopVideo();
    void stopAudio();

protected:
    void run() override;

private:
    enum class ReadResult { Read, EndOfData, Failed };

    quint32 now() const { return m_tick(); }
    quint32 clock() const;
    // Recording time that passes in realMs of playing at the current speed.
    quint32 scaled(quint32 realMs) const { return quint32(quint64(realMs) * quint64(m_nSpeed.load()) / 100); }
    // Recording time at a tick of the clock, pauses left out.
    quint32 timeAt(quint32 tick) const { return m_nJumpTime + scaled(tick - m_nStartTick - m_nPausedTotal); }
    bool stopRequested();
    bool inFlightFull() const { return m_nInFlight.load() >= kInFlightLimit; }
    void sendVideo(const FileQueueElement& element);
    void sendAudio(const FileQueueElement& element);
    // Each takes at most one due element (true when it did).
    bool releaseVideo(quint32 clock);
    bool releaseAudio(quint32 clock);
    // Until the next element is due, capped; with needConsumer, until an element in flight
    // is taken. Pause, stop and wakeLoop end it early.
    void waitForDue(quint32 clock, bool needConsumer);
    void wakeLoop();
    void rewindToHeader();
    void dropBeyondEnd(quint32 clock);
    void restartClock();
    ReadResult readChunk(lumo::ChunkWalker& walker);
    ReadResult readElement(lumo::ChunkWalker& walker, const lumo::ElementChunk& element);
    void returnToReadAheadHeader(quint32 target);
    void doStep(lumo::ChunkWalker& walker, quint64 end, bool forward);
    // Reads on until the video queue holds a picture later than after (or reading ends).
    bool readPictureAfter(lumo::ChunkWalker& walker, quint64 end, quint32 after, quint32* time);
    void setPausedClock(quint32 time);
    void clearQueues();
    void clearHeaders();

    TickFunction m_tick;
    bool m_bManualClock = false;  // set through setTickFunction: waits look at it often

    ElementQueue m_videoQueue;
    ElementQueue m_audioQueue;

    QWaitCondition m_pauseCondition;
    QMutex m_stopMutex;
    mutable QMutex m_pauseMutex;
    bool m_bStop = false;
    bool m_bPause = false;
    bool m_bWakeRequested = false;  // under m_pauseMutex
    std::atomic<bool> m_bRunning{false};

    QFile* m_pFile = nullptr;

    std::atomic<int> m_nSpeed{100};
    std::atomic<quint32> m_nStartTick{0};
    std::atomic<quint32> m_nPauseStartTick{0};
    // Tick 0 is a valid tick count, so whether a pause start is set is kept apart.
    std::atomic<bool> m_bPauseTickSet{false};
    std::atomic<quint32> m_nPausedTotal{0};
    std::atomic<quint64> m_nFileOffset{0};
    std::atomic<bool> m_bPausedAck{false};
    std::atomic<bool> m_bJumping{false};
    bool m_bRewind = false;
    std::atomic<quint32> m_nJumpTime{0};
    lumo::PlaybackTimeBase m_fileStart;  // m_nFileStartTime
    bool m_bEndOfFile = false;
    lumo::ElementSpan m_span;  // the first header's length, the latest element kept
    std::atomic<bool> m_bLeftLoop{false};
    std::atomic<qint64> m_nInFlight{0};
    quint32 m_nLastHeaderTime = 0;

    // Steps asked for while paused: +1 forward, -1 back, 0 none.
    std::atomic<int> m_nStep{0};
    std::atomic<quint32> m_nShownPicture{0};
    // Times of the pictures handed on lately, oldest first, for the step back.
    std::vector<quint32> m_recentPictures;

    std::vector<quint64> m_headerTimes;
    std::vector<quint64> m_headerOffsets;
    std::vector<bool> m_headerMarks;
};
