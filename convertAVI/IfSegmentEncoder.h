// SPDX-License-Identifier: GPL-3.0-or-later
// Codes one output's pictures with several H.264 encoders at the same time. The pictures are
// cut into segments of a fixed number of pictures, a multiple of the key-frame interval, so
// that every segment begins with an IDR picture and needs nothing of the one before; each
// segment is coded from start to end by a fresh encoder on one of the lanes (threads), and
// the packets leave in picture order, whatever the order in which the segments finish.
//
// With one lane and no segment length the pictures go through a single encoder.
#pragma once

#include "FFmpegPtr.h"

#include <QMutex>
#include <QWaitCondition>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class IfSegmentEncoder {
public:
    // Opens an encoder for a segment (in a lane's thread); null on failure. Segment s is
    // opened only once every segment up to s - lanes has been coded.
    using OpenEncoder = std::function<media::CodecContextPtr(int segment)>;
    // Takes one packet (time base of the encoder); called in picture order, one call at a time.
    using Deliver = std::function<void(media::PacketPtr)>;
    // Reports an encoder that could not be opened or failed to code; called at most once.
    using Failed = std::function<void()>;
    // Reports a coded segment: its encoder, pictures and bytes (in a lane's thread, before
    // the next segment of that lane is opened).
    using Coded = std::function<void(int segment, const AVCodecContext* encoder, int pictures, qint64 bytes)>;

    // segmentPictures 0: a single segment. queueLimit: raw pictures that may wait per lane.
    // Each segment goes to a lane that is idle; encode() waits until one is.
    IfSegmentEncoder(int lanes, int segmentPictures, int queueLimit, OpenEncoder open, Deliver deliver,
                     Failed failed, Coded coded = {});
    ~IfSegmentEncoder();
    IfSegmentEncoder(const IfSegmentEncoder&) = delete;
    IfSegmentEncoder& operator=(const IfSegmentEncoder&) = delete;

    int lanes() const { return int(m_lanes.size()); }
    int segmentPictures() const { return m_nSegmentPictures; }

    // Takes the next picture (pts set). Waits while its lane has queueLimit pictures waiting,
    // or, for the first picture of a segment, until a lane is idle.
    void encode(media::FramePtr picture);
    // Ends the last segment and waits until every packet has been delivered; the lanes may
    // still be closing their encoders (the destructor waits for them). False if an encoder
    // failed.
    bool finish();
    // Drops the waiting pictures and returns once no lane codes any more; nothing more is
    // delivered.
    void abort();
    // The same without waiting: callable from any thread, a waiting encode() or finish()
    // returns soon after.
    void requestAbort();

    // Raw pictures waiting in the lanes (for tests and memory checks).
    int waitingPictures() const;

private:
    class Lane;
    struct Item {
        media::FramePtr picture;  // null: the end of a segment
        int segment = 0;
    };

    // Lane side: marks the lane's last item done and waits for the next; false to end.
    bool take(int lane, Item* item);
    void segmentCoded(int segment, const AVCodecContext* encoder, const std::vector<media::PacketPtr>& packets);
    void segmentDone(int segment, std::vector<media::PacketPtr> packets);
    void fail();
    bool inputEnded() const;  // finish() has been called
    media::CodecContextPtr openEncoder(int segment) { return m_open(segment); }

    void push(int lane, Item item);
    bool idle() const;      // under m_mutex
    int idleLane() const;   // under m_mutex; -1 if none

    const int m_nSegmentPictures;
    const int m_nQueueLimit;
    OpenEncoder m_open;
    Deliver m_deliver;
    Failed m_failed;
    Coded m_coded;

    mutable QMutex m_mutex;  // queues, counts and flags below
    QWaitCondition m_changed;
    std::vector<std::unique_ptr<Lane>> m_lanes;
    std::vector<std::deque<Item>> m_queues;  // per lane, in order
    std::vector<int> m_queuedPictures;       // per lane
    std::vector<bool> m_busy;                // per lane: an item is being worked on
    int m_nWaiting = 0;
    qint64 m_nPictures = 0;
    int m_nSegment = 0;  // the segment being handed over, and its lane
    int m_nLane = 0;
    int m_nSegmentsEnded = 0;  // segments whose end has been queued
    bool m_bAbort = false;
    bool m_bInputEnded = false;
    bool m_bQuit = false;
    bool m_bFailed = false;
    int m_nDelivered = 0;  // segments delivered, a copy of m_nNextSegment

    QMutex m_deliverMutex;  // the finished segments and the next one to deliver
    std::map<int, std::vector<media::PacketPtr>> m_finished;
    int m_nNextSegment = 0;
};
