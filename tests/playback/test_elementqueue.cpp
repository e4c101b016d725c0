// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementQueue.h"

#include <QtTest>

namespace {

// Builds an element with a head and no payload, so nLength equals the head size. The buffer
// belongs to the test until insert() accepts the element.
FileQueueElement frame(uint32_t time, int stream)
{
    FileQueueElement e;
    e.bFrame = 1;
    e.nType = uint8_t(stream);
    e.pData = lumo::allocElementBuffer(0, stream);
    e.nLength = lumo::kElementBufferHead;
    e.nTimeStamp = time;
    return e;
}

// bFrame 0 is what marks an element as codec info here. nType goes back to 0, so the stream number
// 4 remains only in the buffer's allocation.
FileQueueElement codecInfo(uint32_t time)
{
    FileQueueElement e = frame(time, 4);
    e.bFrame = 0;
    e.nType = 0;
    return e;
}

}  // namespace

class TestElementQueue : public QObject {
    Q_OBJECT
private slots:
    void ordersByTimeKeepingArrivalOrder();
    void framesNeverPassCodecInfo();
    void dueRule();
    void fullAtCapacity();
    void fullByBytes();
};

void TestElementQueue::ordersByTimeKeepingArrivalOrder()
{
    ElementQueue q;
    // Local frames carry +250 ms, so they arrive late relative to content ones.
    q.insert(frame(500, 0));
    q.insert(frame(300, 2));
    // Same time as the first element but another stream, so the result shows that equal times keep
    // their order of arrival.
    q.insert(frame(500, 1));
    q.insert(frame(300, 2));
    q.insert(frame(100, 2));
    QList<QPair<uint32_t, int>> got;
    while (!q.empty()) {
        FileQueueElement e = q.takeFront();
        got.append({e.nTimeStamp, int(e.nType)});
        // takeFront() hands the buffer over with the element, so each one taken has to be freed
        // here.
        lumo::freeElementBuffer(e.pData);
    }
    const QList<QPair<uint32_t, int>> want{{100, 2}, {300, 2}, {300, 2}, {500, 0}, {500, 1}};
    QCOMPARE(got, want);
}

void TestElementQueue::framesNeverPassCodecInfo()
{
    ElementQueue q;
    q.insert(frame(1000, 0));
    q.insert(codecInfo(2000));
    q.insert(frame(10, 2));  // earlier than everything, but stays behind the header
    FileQueueElement first = q.takeFront();
    lumo::freeElementBuffer(first.pData);
    QCOMPARE(first.nTimeStamp, 1000u);
    FileQueueElement hdr = q.takeFront();
    QCOMPARE(int(hdr.bFrame), 0);
    FileQueueElement last = q.takeFront();
    QCOMPARE(last.nTimeStamp, 10u);
    lumo::freeElementBuffer(hdr.pData);
    lumo::freeElementBuffer(last.pData);
    q.insert(frame(5, 0));
    q.clear();
    QVERIFY(q.empty());
}

// An empty queue has nothing due at any time. For a frame the limit is inclusive: time 400 is held
// at 399 and released at 400.
void TestElementQueue::dueRule()
{
    ElementQueue q;
    QVERIFY(!q.frontDue(1000000));
    q.insert(codecInfo(90000));
    QVERIFY(q.frontDue(0));  // codec info is released whatever its time
    lumo::freeElementBuffer(q.takeFront().pData);
    q.insert(frame(400, 3));
    QVERIFY(!q.frontDue(399));
    QVERIFY(q.frontDue(400));
}

void TestElementQueue::fullAtCapacity()
{
    ElementQueue q;
    for (int i = 0; i < ElementQueue::kCapacity - 1; ++i)
        QVERIFY(q.insert(frame(uint32_t(i), 2)));
    QVERIFY(!q.full());
    QVERIFY(q.insert(frame(1, 2)));
    QVERIFY(q.full());
    FileQueueElement extra = frame(2, 2);
    QVERIFY(!q.insert(extra));
    // A refused insert leaves the buffer with the caller. After an accepted one, freeing it here
    // would be a double free.
    lumo::freeElementBuffer(extra.pData);
    QCOMPARE(q.size(), ElementQueue::kCapacity);
}

void TestElementQueue::fullByBytes()
{
    // Few large elements fill the queue long before 256 of them.
    const uint32_t payload = 3 * 1024 * 1024;
    // Swaps the head-only buffer for one with 3 MiB of payload. nLength has to grow with it,
    // because the byte count checked below is payload plus head.
    const auto large = [payload](uint32_t time) {
        FileQueueElement e = frame(time, 2);
        lumo::freeElementBuffer(e.pData);
        e.pData = lumo::allocElementBuffer(payload, 2);
        e.nLength = int32_t(payload) + lumo::kElementBufferHead;
        return e;
    };
    ElementQueue q;
    int inserted = 0;
    // The second condition ends the loop if the byte limit never takes effect; the count check
    // below then fails.
    while (!q.full() && inserted < ElementQueue::kCapacity)
        QVERIFY(q.insert(large(uint32_t(inserted++))));
    // The queue accepts elements until the limit is reached, so the last one may overshoot it.
    // With a limit of 10 MiB, three elements would hold 9 and the fourth would make it full.
    QCOMPARE(inserted, int(ElementQueue::kByteCapacity / payload) + 1);
    FileQueueElement extra = large(99);
    QVERIFY(!q.insert(extra));

    // Taking, dropping and clearing give the room back.
    lumo::freeElementBuffer(q.takeFront().pData);
    QVERIFY(!q.full());
    QVERIFY(q.insert(extra));
    QVERIFY(q.full());
    // One was taken and one added, so the queue again holds `inserted` elements. Keeping the first
    // two drops the rest.
    QCOMPARE(q.dropAfter(2), inserted - 2);
    QCOMPARE(q.bytes(), 2 * (qint64(payload) + lumo::kElementBufferHead));
    q.clear();
    QCOMPARE(q.bytes(), 0);
}

QTEST_GUILESS_MAIN(TestElementQueue)
#include "test_elementqueue.moc"
