// SPDX-License-Identifier: GPL-3.0-or-later
#include "IfSegmentEncoder.h"

#include "ConvertLog.h"
#include "Memory.h"

#include <QDebug>
#include <QMutexLocker>
#include <QThread>

// One thread that codes the segments given to it, one after the other, each with a fresh
// encoder that is drained at the segment's end.
class IfSegmentEncoder::Lane : public QThread {
public:
    Lane(IfSegmentEncoder* owner, int index)
        : m_pOwner(owner)
        , m_nIndex(index)
    {
        start();
    }

protected:
    void run() override
    {
        media::CodecContextPtr encoder;
        std::vector<media::PacketPtr> packets;
        bool broken = false;  // the segment's encoder could not be opened
        Item item;
        while (m_pOwner->take(m_nIndex, &item)) {
            if (item.picture) {
                if (!encoder && !broken) {
                    encoder = m_pOwner->openEncoder(item.segment);
                    if (!encoder) {
                        broken = true;
                        m_pOwner->fail();
                    }
                }
                if (encoder) {
                    const int ret = avcodec_send_frame(encoder.get(), item.picture.get());
                    if (ret < 0)
                        qCDebug(lcConvert) << QStringLiteral("encode failed, ret=%1, frame=%2").arg(ret).arg(item.picture->pts);
                    receive(encoder.get(), packets);
                }
                item.picture.reset();
            } else {
                if (encoder && avcodec_send_frame(encoder.get(), nullptr) >= 0)
                    receive(encoder.get(), packets);
                m_pOwner->segmentCoded(item.segment, encoder.get(), packets);
                // The packets go on before the encoder is closed: closing frees its memory
                // and ends its threads, which neither the writer nor the next segment on
                // another lane need to wait for.
                m_pOwner->segmentDone(item.segment, std::move(packets));
                packets.clear();
                encoder.reset();
                // A lane with nothing more to code gives back what it held, beside the
                // lanes still at work, rather than leaving it all to the end of the run.
                if (m_pOwner->inputEnded())
                    platform::releaseFreedMemory();
                broken = false;
            }
        }
    }

private:
    // Takes out whatever packets are ready. EAGAIN (another picture is needed first) and
    // AVERROR_EOF (fully drained) are the normal ends and are not logged.
    static void receive(AVCodecContext* encoder, std::vector<media::PacketPtr>& packets)
    {
        for (;;) {
            media::PacketPtr packet = media::makePacket();
            if (!packet)
                return;
            const int ret = avcodec_receive_packet(encoder, packet.get());
            if (ret < 0) {
                if (ret != AVERROR(EAGAIN) && ret != AVERROR_EOF)
                    qCDebug(lcConvert) << "IfSegmentEncoder" << "encode failed, ret=" << ret;
                return;
            }
            packets.push_back(std::move(packet));
        }
    }

    IfSegmentEncoder* m_pOwner;
    const int m_nIndex;
};

IfSegmentEncoder::IfSegmentEncoder(int lanes, int segmentPictures, int queueLimit, OpenEncoder open,
                                   Deliver deliver, Failed failed, Coded coded)
    : m_nSegmentPictures(lanes > 1 ? qMax(1, segmentPictures) : qMax(0, segmentPictures))
    , m_nQueueLimit(qMax(1, queueLimit))
    , m_open(std::move(open))
    , m_deliver(std::move(deliver))
    , m_failed(std::move(failed))
    , m_coded(std::move(coded))
{
    lanes = qMax(1, lanes);
    // The per-lane vectors get their full size before the first Lane exists, because its thread
    // starts in the constructor and take() indexes them at once.
    m_queues.resize(size_t(lanes));
    m_queuedPictures.assign(size_t(lanes), 0);
    m_busy.assign(size_t(lanes), false);
    for (int i = 0; i < lanes; ++i)
        m_lanes.push_back(std::make_unique<Lane>(this, i));
}

IfSegmentEncoder::~IfSegmentEncoder()
{
    // abort() empties the queues, and take() returns false only for an empty queue with m_bQuit
    // set. The lanes must have ended before the members they use are destroyed.
    abort();
    {
        QMutexLocker lock(&m_mutex);
        m_bQuit = true;
        m_changed.wakeAll();
    }
    for (auto& lane : m_lanes)
        lane->wait();
}

bool IfSegmentEncoder::idle() const
{
    // An item being coded has already left its queue, so an empty queue alone does not mean that
    // the lane is done.
    for (size_t i = 0; i < m_queues.size(); ++i)
        if (!m_queues[i].empty() || m_busy[i])
            return false;
    return true;
}

int IfSegmentEncoder::waitingPictures() const
{
    QMutexLocker lock(&m_mutex);
    return m_nWaiting;
}

void IfSegmentEncoder::push(int lane, Item item)
{
    // Under m_mutex.
    if (item.picture) {
        ++m_queuedPictures[size_t(lane)];
        ++m_nWaiting;
    }
    m_queues[size_t(lane)].push_back(std::move(item));
    m_changed.wakeAll();
}

int IfSegmentEncoder::idleLane() const
{
    for (size_t i = 0; i < m_queues.size(); ++i)
        if (m_queues[i].empty() && !m_busy[i])
            return int(i);
    return -1;
}

void IfSegmentEncoder::encode(media::FramePtr picture)
{
    if (!picture)
        return;
    QMutexLocker lock(&m_mutex);
    if (m_bAbort)
        return;
    // With 50 pictures a segment, picture 100 (counted from 0) starts segment 2 and first queues
    // the end of segment 1 on that segment's lane, before m_nLane changes.
    const bool starts = m_nSegmentPictures > 0 ? m_nPictures % m_nSegmentPictures == 0 : m_nPictures == 0;
    if (starts) {
        const int segment = m_nSegmentPictures > 0 ? int(m_nPictures / m_nSegmentPictures) : 0;
        if (segment > 0) {
            push(m_nLane, Item{nullptr, segment - 1});
            m_nSegmentsEnded = segment;
        }
        // A segment begins on a lane that has nothing left to do: its pictures then go into
        // the encoder as fast as they come, and none wait behind another segment. It begins
        // once every segment `lanes` before it is done, so that its encoder is opened knowing
        // the same segments on every run (see OpenEncoder).
        const int done = qMax(0, segment - int(m_lanes.size()) + 1);
        // With 3 lanes, segment 5 gives done = 3: segments 0, 1 and 2 must have been delivered,
        // even if a lane is idle earlier.
        while ((idleLane() < 0 || m_nDelivered < done) && !m_bAbort)
            m_changed.wait(&m_mutex);
        if (m_bAbort)
            return;
        m_nLane = idleLane();
        m_nSegment = segment;
    }
    ++m_nPictures;
    // Only pictures count towards the limit, so an end item never has to wait for room.
    while (m_queuedPictures[size_t(m_nLane)] >= m_nQueueLimit && !m_bAbort)
        m_changed.wait(&m_mutex);
    if (m_bAbort)
        return;
    push(m_nLane, Item{std::move(picture), m_nSegment});
}

bool IfSegmentEncoder::inputEnded() const
{
    QMutexLocker lock(&m_mutex);
    return m_bInputEnded;
}

bool IfSegmentEncoder::finish()
{
    QMutexLocker lock(&m_mutex);
    m_bInputEnded = true;
    if (m_nPictures > 0 && !m_bAbort && m_nSegmentsEnded <= m_nSegment) {
        push(m_nLane, Item{nullptr, m_nSegment});
        m_nSegmentsEnded = m_nSegment + 1;
    }
    // Every packet is out once the last segment is delivered; the lanes may still be closing
    // their encoders, which the destructor waits for.
    while (m_nDelivered < m_nSegmentsEnded && !m_bAbort)
        m_changed.wait(&m_mutex);
    return !m_bFailed && !m_bAbort;
}

void IfSegmentEncoder::requestAbort()
{
    QMutexLocker lock(&m_mutex);
    m_bAbort = true;
    for (size_t i = 0; i < m_queues.size(); ++i) {
        m_queues[i].clear();
        m_queuedPictures[i] = 0;
    }
    m_nWaiting = 0;
    m_changed.wakeAll();
}

void IfSegmentEncoder::abort()
{
    requestAbort();
    QMutexLocker lock(&m_mutex);
    while (!idle())
        m_changed.wait(&m_mutex);
}

bool IfSegmentEncoder::take(int lane, Item* item)
{
    QMutexLocker lock(&m_mutex);
    // Coming back for more is what marks the previous item done, after its packets have gone
    // through segmentDone(); finish() relies on this.
    m_busy[size_t(lane)] = false;
    m_changed.wakeAll();
    auto& queue = m_queues[size_t(lane)];
    while (queue.empty() && !m_bQuit)
        m_changed.wait(&m_mutex);
    if (queue.empty())
        return false;
    *item = std::move(queue.front());
    queue.pop_front();
    if (item->picture) {
        --m_queuedPictures[size_t(lane)];
        --m_nWaiting;
    }
    // Set under the same lock as the pop, so idle() cannot see the lane as free in between.
    m_busy[size_t(lane)] = true;
    m_changed.wakeAll();
    return true;
}

void IfSegmentEncoder::fail()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_bFailed)
            return;
        m_bFailed = true;
    }
    // Called without m_mutex, which is not recursive, so the callback may call requestAbort().
    if (m_failed)
        m_failed();
}

void IfSegmentEncoder::segmentCoded(int segment, const AVCodecContext* encoder,
                                    const std::vector<media::PacketPtr>& packets)
{
    if (!m_coded || !encoder)
        return;
    qint64 bytes = 0;
    for (const media::PacketPtr& packet : packets)
        bytes += packet->size;
    m_coded(segment, encoder, int(packets.size()), bytes);
}

void IfSegmentEncoder::segmentDone(int segment, std::vector<media::PacketPtr> packets)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_bAbort)
            return;
    }
    // Segments may finish out of order; each is delivered once all before it have been.
    int delivered = 0;
    {
        QMutexLocker lock(&m_deliverMutex);
        m_finished[segment] = std::move(packets);
        // If segment 1 finishes first, it stays in m_finished; when segment 0 arrives, this loop
        // delivers 0 and then 1, and m_nNextSegment becomes 2.
        for (auto next = m_finished.find(m_nNextSegment); next != m_finished.end();
             next = m_finished.find(m_nNextSegment)) {
            for (media::PacketPtr& packet : next->second)
                m_deliver(std::move(packet));
            m_finished.erase(next);
            ++m_nNextSegment;
        }
        delivered = m_nNextSegment;
    }
    QMutexLocker lock(&m_mutex);
    // Two lanes can get here in the reverse order of their deliveries, 3 before 2 for example;
    // qMax() keeps the count from going back.
    m_nDelivered = qMax(m_nDelivered, delivered);
    m_changed.wakeAll();
}
