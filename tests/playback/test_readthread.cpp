// SPDX-License-Identifier: GPL-3.0-or-later
#include "CReadThread.h"
#include "CodecInfo.h"
#include "LumoFormat.h"
#include "RecordingBuilder.h"
#include "Ticks.h"

#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// Stamps count from here and not from zero, so a stamp passed on without subtracting the start
// would show at once: a frame stamped 6000 must come out at 1000.
constexpr uint32_t kBase = 5000;  // raw stamp of the first media element in most fixtures

// One element as the test keeps it after the thread's buffer is freed. The time is in playback
// milliseconds, counted from the first media element, with any camera delay already added. For a
// codec header, frame is false and the payload is the bare 13-byte record.
struct Released {
    bool frame;
    int stream;
    quint32 time;
    QByteArray payload;
};

QByteArray tag(const char* text) { return QByteArray(text); }

}  // namespace

// Takes what the read thread releases in the test's own thread and frees the buffers.
class Collector : public QObject {
    Q_OBJECT
public:
    QList<Released> video;
    QList<Released> audio;
    int starts = 0;
    int videoStops = 0;
    int audioStops = 0;

    // Writes the released video as one list that a test can compare in a single step: a frame
    // appears as its payload text, a header as H and its time. A header at 4000 ms becomes H4000,
    // an empty frame an empty string.
    QStringList videoTags() const
    {
        QStringList out;
        for (const Released& r : video)
            out << (r.frame ? QString::fromLatin1(r.payload) : QStringLiteral("H%1").arg(r.time));
        return out;
    }

public slots:
    void onVideo(FileQueueElement e) { video.append(take(e)); }
    void onAudio(FileQueueElement e) { audio.append(take(e)); }
    // Counts just the signals that carry false. The tests expect one for each header released, so
    // a recording with two headers gives 2.
    void onStart(bool start)
    {
        if (!start)
            ++starts;
    }
    void onStopVideo() { ++videoStops; }
    void onStopAudio() { ++audioStops; }

private:
    // Copies the payload before freeing the buffer, because the receiver of an element owns its
    // memory. Nothing may read e.pData after this call.
    static Released take(const FileQueueElement& e)
    {
        Released r{e.bFrame != 0, int(e.nType), e.nTimeStamp, {}};
        // A frame's nLength includes the 5 bytes in front of the payload, so both the pointer and
        // the length move by 5. A header record has no such bytes and is copied whole.
        if (e.bFrame)
            r.payload = QByteArray(e.pData + 5, e.nLength - 5);
        else
            r.payload = QByteArray(e.pData, e.nLength);
        lumo::freeElementBuffer(e.pData);
        return r;
    }
};

// One read thread on one recording with a clock that moves only when the test says so.
class ReadRun {
public:
    explicit ReadRun(const RecordingBuilder& recording)
    {
        m_path = m_dir.path() + "/r.lumo";
        QVERIFY(recording.save(m_path));
        m_file.setFileName(m_path);
        QVERIFY(m_file.open(QIODevice::ReadOnly));
        m_reader.setFile(&m_file);
        // The read thread calls this function while the test changes the value, which is why the
        // tick counter is atomic.
        m_reader.setTickFunction([this] { return m_ticks.load(); });
        // The read thread emits these signals and the collector lives in the test's thread, so Qt
        // queues them. The collector's lists therefore change only while the test runs its event
        // loop, as in QTRY_COMPARE or QTest::qWait, and a size noted between waits stays valid.
        QObject::connect(&m_reader, &CReadThread::sendVideoData, &collector, &Collector::onVideo);
        QObject::connect(&m_reader, &CReadThread::sendAudioData, &collector, &Collector::onAudio);
        QObject::connect(&m_reader, &CReadThread::startReadMovie, &collector, &Collector::onStart);
        QObject::connect(&m_reader, &CReadThread::stopVideo, &collector, &Collector::onStopVideo);
        QObject::connect(&m_reader, &CReadThread::stopAudio, &collector, &Collector::onStopAudio);
    }
    // The order matters. Once wait() returns the thread can post nothing more, and processEvents()
    // then hands over what is still queued so that the collector frees those buffers. Destroying
    // the collector first would drop the queued elements and leak their memory.
    ~ReadRun()
    {
        m_reader.stop();
        m_reader.wait();
        QCoreApplication::processEvents();
        m_reader.reset();
    }

    void start() { m_reader.start(); }
    // Starts and waits for the first header, which the thread releases only after basing
    // its clock; from then on setClock() sets the playback clock.
    void startPlaying()
    {
        m_reader.start();
        QTRY_VERIFY(!collector.video.isEmpty());
    }
    // The ticks start at 1000 so that tick arithmetic is not helped by zeros.
    void setClock(quint32 ms) { m_ticks = 1000 + ms; }
    // Moves the clock relative to where it stands. Use this and not setClock() after a pause or a
    // jump: these shift the clock's base, so 1000 + ms no longer corresponds to playback time ms.
    void advance(quint32 ms) { m_ticks += ms; }
    CReadThread& reader() { return m_reader; }

    Collector collector;

private:
    QTemporaryDir m_dir;
    QString m_path;
    QFile m_file;
    std::atomic<quint32> m_ticks{1000};
    // Declared last so that it is destroyed first, while the file and the tick counter that it
    // uses still exist.
    CReadThread m_reader;
};

// Content frames every 100 ms from time 0 to lastMs, a header chunk (mask: content) every second.
static RecordingBuilder contentEvery100ms(quint32 lastMs)
{
    RecordingBuilder b;
    const RecordingBuilder::Codec content{2, 54, 0};
    // Stamped 10 ms before the first frame. The start is taken from the first media element, and
    // this header still comes out with time 0, not with a negative or wrapped one.
    b.header(kBase - 10, {content});
    for (quint32 t = 0; t <= lastMs; t += 100) {
        // The header for a full second goes in before the frame with the same stamp, so a reader
        // that restarts at the header also gets that frame. Time 0 is left out because the first
        // header is already written.
        if (t > 0 && t % 1000 == 0)
            b.header(kBase + t, {content});
        b.element(2, 0, kBase + t, QByteArray::number(t));
    }
    return b;
}

// Lists the times of the frames, leaving headers out. The argument from is an index into the whole
// list, headers included, so a test can pass the size it noted before a jump.
static QList<quint32> frameTimes(const QList<Released>& list, int from = 0)
{
    QList<quint32> out;
    for (int i = from; i < list.size(); ++i)
        if (list[i].frame)
            out << list[i].time;
    return out;
}

// The tests share one pattern. They set the clock, wait with QTRY_ for what must arrive, then
// often wait a little longer and compare again, since only the second look shows that nothing came
// too early.
class TestReadThread : public QObject {
    Q_OBJECT
private slots:
    // Queued signals can carry a FileQueueElement only if its type is registered, so this must run
    // before the first test starts a thread.
    void initTestCase() { lumo::registerFormatMetaTypes(); }
    void releasesInTimeOrderWithCameraDelays();
    void codecInfoReleasedAtOnce();
    void pauseFreezesClock();
    void noTimeBeforeTheClockIsBased();
    void jumpWhilePausedWaitsForResume();
    void jumpToZeroRestarts();
    void forwardJumpRestartsAtHeader_data();
    void forwardJumpRestartsAtHeader();
    void backwardJumpReturnsToEarlierHeader();
    void fullVideoQueueStopsReading();
    void backlogBoundedByBytes();
    void elementLongerThanAnyPictureSkipped();
    void releasedWhenDueOnTheSystemClock();
    void endOfData_data();
    void endOfData();
};

// The file order differs from the release order on purpose. Local pictures come out 250 ms and
// remote ones 300 ms after their stamp, content and sound without delay, so L1, C1 and R1 share
// one stamp but are due at 1250, 1000 and 1300.
void TestReadThread::releasesInTimeOrderWithCameraDelays()
{
    RecordingBuilder b;
    b.header(kBase, {{0, 54, 0}, {0, 54, 1}, {2, 54, 0}});
    b.element(1, 0, kBase, tag("a0"));              // sets the start; audio at 0
    b.element(0, 0, kBase + 1000, tag("L1"));       // local: 1250
    b.element(2, 0, kBase + 1000, tag("C1"));       // content: 1000
    b.element(0, 1, kBase + 1000, tag("R1"));       // remote: 1300
    b.element(2, 0, kBase + 1200, tag("C2"));
    b.element(2, 0, kBase + 1200, tag("C3"));       // same time: stays after C2
    b.element(0, 0, kBase + 950, tag("L2"));        // 1200 too, read last of the three
    b.element(1, 0, kBase + 500, tag("a500"));
    b.element(1, 0, kBase, tag("end"));             // due at once: everything has been read
    ReadRun run(b);
    run.startPlaying();
    run.setClock(0);
    Collector& c = run.collector;
    // At clock 0 the sound elements due are a0 and end. As end is the last element in the file,
    // its arrival proves that the later steps test the release and not the reading.
    QTRY_COMPARE(c.audio.size(), 2);
    QCOMPARE(c.audio[1].payload, tag("end"));
    QCOMPARE(c.videoTags(), QStringList{"H0"});
    QCOMPARE(c.video[0].payload.size(), 13);
    // Bits 0, 1 and 2 stand for local, remote and content: 1 + 2 + 4 = 7.
    QCOMPARE(lumo::readCodecInfoRecord(reinterpret_cast<const uint8_t*>(c.video[0].payload.constData())).mask, 7);

    // One millisecond before L1 is due. C1, C2, C3 and L2 are out, which with the header makes 5,
    // and a500 has become the third sound element.
    run.setClock(1249);
    QTRY_COMPARE(c.video.size(), 5);
    QTest::qWait(30);
    QCOMPARE(c.videoTags(), (QStringList{"H0", "C1", "C2", "C3", "L2"}));
    QCOMPARE(c.audio.size(), 3);
    run.setClock(1250);
    QTRY_COMPARE(c.video.size(), 6);
    run.setClock(1299);
    QTest::qWait(30);
    QCOMPARE(c.video.size(), 6);
    run.setClock(1300);
    QTRY_COMPARE(c.video.size(), 7);
    QCOMPARE(c.videoTags(), (QStringList{"H0", "C1", "C2", "C3", "L2", "L1", "R1"}));
    QCOMPARE(frameTimes(c.video), (QList<quint32>{1000, 1200, 1200, 1200, 1250, 1300}));
    QCOMPARE(c.video[5].stream, 0);
    QCOMPARE(c.video[6].stream, 1);
    QCOMPARE(c.video[1].stream, 2);
    QCOMPARE(c.audio[2].stream, 3);

    // Everything released: the thread ends by itself and tells both decoders.
    QTRY_VERIFY(run.reader().isFinished());
    QTRY_COMPARE(c.videoStops, 1);
    QCOMPARE(c.audioStops, 1);
    QCOMPARE(c.starts, 1);
}

// A header does not wait for its own time. With the clock at 100 the one at 4000 goes out as soon
// as c0 and c100 ahead of it have gone, while the picture behind it waits until 3760 + 250 = 4010.
void TestReadThread::codecInfoReleasedAtOnce()
{
    RecordingBuilder b;
    b.header(kBase, {{2, 54, 0}});
    b.element(2, 0, kBase, tag("c0"));
    b.element(2, 0, kBase + 100, tag("c100"));
    b.header(kBase + 4000, {{0, 54, 0}});
    b.element(0, 0, kBase + 3760, tag("l4010"));
    b.element(1, 0, kBase, tag("end"));
    ReadRun run(b);
    run.startPlaying();
    run.setClock(100);
    Collector& c = run.collector;
    QTRY_COMPARE(c.audio.size(), 1);
    QTRY_COMPARE(c.video.size(), 4);
    QTest::qWait(30);
    QCOMPARE(c.videoTags(), (QStringList{"H0", "c0", "c100", "H4000"}));
    QCOMPARE(c.starts, 2);
    const lumo::CodecInfo info =
        lumo::readCodecInfoRecord(reinterpret_cast<const uint8_t*>(c.video[3].payload.constData()));
    QCOMPARE(info.mask, 1);
    QCOMPARE(info.ids[0], 54);
    // The second header names the local stream alone, so nothing of the content codec from the
    // first header may remain in its record.
    QCOMPARE(info.ids[2], 0);
    run.setClock(4010);
    QTRY_COMPARE(c.video.size(), 5);
    QCOMPARE(c.video[4].time, 4010u);
}

void TestReadThread::pauseFreezesClock()
{
    ReadRun run(contentEvery100ms(5000));
    run.startPlaying();
    run.setClock(2000);
    Collector& c = run.collector;
    // Frames at 0, 100 and so on up to 2000 make 21.
    QTRY_COMPARE(frameTimes(c.video).size(), 21);  // 0..2000
    QCOMPARE(run.reader().currentTime(), 2000u);

    run.reader().pause();
    // The thread parks at some point after pause() returns. Waiting for it ensures that no release
    // is still under way when the clock moves.
    QTRY_VERIFY(run.reader().isParked());
    run.advance(10000);
    QCOMPARE(run.reader().currentTime(), 2000u);
    QTest::qWait(30);
    QCOMPARE(frameTimes(c.video).size(), 21);

    run.reader().resume();
    // The 10000 ticks that passed during the pause must not count. Playback goes on from 2000, and
    // the next 100 ticks make the frame at 2100 due.
    QCOMPARE(run.reader().currentTime(), 2000u);
    run.advance(100);
    QCOMPARE(run.reader().currentTime(), 2100u);
    QTRY_COMPARE(frameTimes(c.video).size(), 22);
    QCOMPARE(frameTimes(c.video).last(), 2100u);
}

void TestReadThread::noTimeBeforeTheClockIsBased()
{
    ReadRun run(contentEvery100ms(1000));
    // The thread's first tick reading, which bases the clock, waits until the test lets it go.
    QSemaphore hold;
    std::atomic<bool> held{false};
    std::atomic<quint32> ticks{50000};
    CReadThread& reader = run.reader();
    reader.setTickFunction([&] {
        // The thread check lets the test's own currentTime() call pass without blocking, and
        // exchange() holds just the first reading, so the thread runs freely after it is let go.
        if (QThread::currentThread() == &reader && !held.exchange(true))
            hold.acquire();
        return ticks.load();
    });
    // Let the thread go on every way out of this test, so that it can be stopped.
    struct Release {
        QSemaphore& s;
        // Runs before the destructor of run, which was declared earlier. That destructor waits for
        // the thread, and would wait forever if a failed check had left it blocked in acquire().
        ~Release() { s.release(); }
    } release{hold};
    reader.start();
    QTRY_VERIFY(held.load());
    // The tick source already stands at 50000, yet the playback time must be 0 until the thread
    // has taken its base from it.
    QCOMPARE(reader.currentTime(), 0u);
    hold.release();
    QTRY_VERIFY(!run.collector.video.isEmpty());
    ticks += 100;
    QCOMPARE(reader.currentTime(), 100u);
}

void TestReadThread::jumpWhilePausedWaitsForResume()
{
    ReadRun run(contentEvery100ms(8000));
    run.startPlaying();
    run.setClock(500);
    Collector& c = run.collector;
    QTRY_COMPARE(frameTimes(c.video).size(), 6);
    run.reader().pause();
    QTRY_VERIFY(run.reader().isParked());
    const int before = c.video.size();
    // The new time shows at once, but it stays put while paused: the 1000 ticks that follow
    // neither move it nor release anything.
    run.reader().jump(3500, false);
    QCOMPARE(run.reader().currentTime(), 3500u);
    run.advance(1000);
    QTest::qWait(50);
    QCOMPARE(c.video.size(), before);

    run.reader().resume();
    // Read again from the start, skipping media, up to the first header at or after the target.
    QTRY_VERIFY(c.video.size() > before);
    QVERIFY(!c.video[before].frame);
    QCOMPARE(c.video[before].time, 4000u);
    QCOMPARE(run.reader().currentTime(), 3500u);
    // From 3500 this gives 3999, one short of the frame at 4000, so the header is still alone.
    run.advance(499);
    QTest::qWait(30);
    QCOMPARE(c.video.size(), before + 1);
    run.advance(1);
    QTRY_COMPARE(c.video.size(), before + 2);
    QCOMPARE(c.video.last().time, 4000u);
}

void TestReadThread::jumpToZeroRestarts()
{
    ReadRun run(contentEvery100ms(5000));
    run.startPlaying();
    run.setClock(2000);
    Collector& c = run.collector;
    QTRY_COMPARE(frameTimes(c.video).size(), 21);
    const int before = c.video.size();
    // Zero is not treated like other backward targets, which land on the latest header up to 3.5 s
    // later. That rule would pick the header at 3000; here playback must begin again with the
    // header and frame at 0.
    run.reader().jump(0, true);
    QTRY_VERIFY(c.video.size() >= before + 2);
    QCOMPARE(run.reader().currentTime(), 0u);
    QVERIFY(!c.video[before].frame);
    QCOMPARE(c.video[before].time, 0u);
    QCOMPARE(frameTimes(c.video, before), QList<quint32>{0});
    run.advance(200);
    QTRY_COMPARE(frameTimes(c.video, before), (QList<quint32>{0, 100, 200}));
}

void TestReadThread::forwardJumpRestartsAtHeader_data()
{
    QTest::addColumn<int>("readAheadMs");
    QTest::newRow("at once") << 0;
    // Reading has run ahead past the header the jump lands on, which waits in the queue.
    QTest::newRow("after reading ahead") << 400;
}

void TestReadThread::forwardJumpRestartsAtHeader()
{
    QFETCH(int, readAheadMs);
    ReadRun run(contentEvery100ms(8000));
    run.startPlaying();
    run.setClock(500);
    Collector& c = run.collector;
    QTRY_COMPARE(frameTimes(c.video).size(), 6);
    QTest::qWait(readAheadMs);
    const int before = c.video.size();
    run.reader().jump(2980, false);
    QTRY_VERIFY(c.video.size() > before);
    // 2000 + 33 is short of the target, 3000 + 33 is not.
    QVERIFY(!c.video[before].frame);
    QCOMPARE(c.video[before].time, 3000u);
    QCOMPARE(run.reader().currentTime(), 2980u);
    QTest::qWait(30);
    QCOMPARE(c.video.size(), before + 1);
    // 2980 + 20 = 3000 makes the frame behind the header due. The clock keeps the requested time
    // and does not skip ahead to the header it landed on.
    run.advance(20);
    QTRY_COMPARE(frameTimes(c.video, before), QList<quint32>{3000});
}

void TestReadThread::backwardJumpReturnsToEarlierHeader()
{
    ReadRun run(contentEvery100ms(9000));
    run.startPlaying();
    run.setClock(6000);
    Collector& c = run.collector;
    QTRY_COMPARE(frameTimes(c.video).size(), 61);
    // Long enough for reading to reach the end of the file: the rewind must still happen.
    QTest::qWait(1000);
    const int before = c.video.size();
    run.reader().jump(1000, true);
    QTRY_VERIFY(c.video.size() > before);
    // The latest header passed at most 3.5 s after the target.
    QVERIFY(!c.video[before].frame);
    // 1000 + 3500 = 4500, so the header at 4000 qualifies and the one at 5000 does not.
    QCOMPARE(c.video[before].time, 4000u);
    QCOMPARE(run.reader().currentTime(), 1000u);
    // The clock stands at the target 1000, so the frame at 4000 needs another 3000 ms.
    run.advance(3000);
    QTRY_COMPARE(frameTimes(c.video, before), QList<quint32>{4000});
}

void TestReadThread::fullVideoQueueStopsReading()
{
    RecordingBuilder b;
    b.header(kBase, {{2, 54, 0}});
    // This element comes before the first picture and sets the start, so the pictures stamped 1000
    // ms later are not due while the clock is at 0.
    b.element(1, 0, kBase, tag("a"));
    for (int i = 0; i < 300; ++i) {
        b.element(2, 0, kBase + 1000, QByteArray::number(i));
        b.element(1, 0, kBase, tag("a"));  // due at once: shows how far reading got
    }
    ReadRun run(b);
    run.startPlaying();
    run.setClock(0);
    Collector& c = run.collector;
    // 256 frames fill the video queue; the audio element after the 256th is never read.
    QTRY_COMPARE(c.audio.size(), 256);
    QTest::qWait(60);
    QCOMPARE(c.audio.size(), 256);
    QCOMPARE(c.video.size(), 1);
    run.setClock(1000);
    // The pictures falling due empty the queue and reading goes on to the end: 1 + 300 sound
    // elements, and one header with 300 pictures. Pictures with equal times must keep their file
    // order.
    QTRY_COMPARE(c.audio.size(), 301);
    QTRY_COMPARE(c.video.size(), 301);
    for (int i = 0; i < 300; ++i)
        QCOMPARE(c.video[i + 1].payload, QByteArray::number(i));
}

void TestReadThread::backlogBoundedByBytes()
{
    // Large elements that are all due at once, taken by a receiver that gives none back:
    // sending stops once what is in flight reaches the limit, and goes on as it is taken.
    const int size = 1024 * 1024;
    // Must be more than the in-flight limit can hold, or sending would never stop and the test
    // would show nothing.
    const int count = 48;
    RecordingBuilder b;
    b.header(kBase, {{2, 54, 0}});
    for (int i = 0; i < count; ++i)
        b.element(2, 0, kBase, QByteArray(size, char('a' + i % 26)));
    ReadRun run(b);
    run.startPlaying();
    run.setClock(0);
    Collector& c = run.collector;
    // An element counts with its 5 leading bytes and 256 bytes on top. Sending goes on while the
    // sum is below the limit, so one element crosses it, hence the + 1. The other 1 in the
    // comparison below is the header.
    const int inLimit = int(CReadThread::kInFlightLimit / (size + 5 + 256)) + 1;
    QTRY_COMPARE(c.video.size(), 1 + inLimit);
    QTest::qWait(100);
    QCOMPARE(c.video.size(), 1 + inLimit);
    QVERIFY(run.reader().bytesInFlight() >= CReadThread::kInFlightLimit);

    for (const Released& r : std::as_const(c.video)) {
        FileQueueElement taken;
        // The length must match what was sent for the count to come back down. The collector
        // removed the leading bytes of a frame, so they are added again; a header's payload is
        // already complete.
        taken.nLength = int32_t(r.frame ? r.payload.size() + lumo::kElementBufferHead : r.payload.size());
        run.reader().elementConsumed(taken);
    }
    QTRY_COMPARE(c.video.size(), 1 + count);
    QCOMPARE(c.video.last().payload, QByteArray(size, char('a' + (count - 1) % 26)));
}

void TestReadThread::elementLongerThanAnyPictureSkipped()
{
    RecordingBuilder b;
    b.header(kBase, {{2, 54, 0}});
    b.element(2, 0, kBase, tag("before"));
    // One byte over the maximum. The element is whole in the file, so the thread can step over it
    // and go on with the next, unlike a length that runs past the end of the data, which stops the
    // reading.
    b.element(2, 0, kBase + 10, QByteArray(int(lumo::kMaxElementPayload) + 1, 'x'));
    b.element(2, 0, kBase + 20, tag("after"));
    ReadRun run(b);
    run.startPlaying();
    run.setClock(100);
    QTRY_COMPARE(run.collector.videoStops, 1);
    QCOMPARE(run.collector.videoTags(), (QStringList{"H0", "before", "after"}));
}

void TestReadThread::releasedWhenDueOnTheSystemClock()
{
    // The thread sleeps until the next element is due instead of looking every few ms:
    // each still comes, in order, and none before its time.
    RecordingBuilder b;
    b.header(kBase, {{0, 54, 0}, {2, 54, 0}});
    b.element(2, 0, kBase, tag("C0"));
    b.element(2, 0, kBase + 200, tag("C200"));
    b.element(0, 0, kBase + 100, tag("L350"));  // local camera: 250 ms later
    b.element(2, 0, kBase + 500, tag("C500"));
    ReadRun run(b);
    // Replaces the test's clock with the system clock, so setClock() and advance() have no effect
    // in this test.
    run.reader().setTickFunction(nullptr);
    QList<quint32> arrivals;
    QObject::connect(&run.reader(), &CReadThread::sendVideoData, &run.collector,
                     [&arrivals](FileQueueElement) { arrivals << platform::systemTicks(); });
    // Read before the thread starts, so it cannot be later than the base the thread takes. An
    // element released on time can then never appear early. Only this lower bound is checked,
    // since a busy machine may deliver late.
    const quint32 before = platform::systemTicks();
    run.start();
    QTRY_COMPARE_WITH_TIMEOUT(run.collector.videoStops, 1, 20000);
    QCOMPARE(run.collector.videoTags(), (QStringList{"H0", "C0", "C200", "L350", "C500"}));
    const QList<quint32> due{0, 0, 200, 350, 500};
    QCOMPARE(arrivals.size(), due.size());
    for (int i = 0; i < due.size(); ++i)
        QVERIFY2(arrivals[i] - before >= due[i], qPrintable(QString::number(i)));
}

// Each row is a whole recording and the list of what must come out of its video side. Some rows
// end the data at the damage, others drop one element and read on; an element after the damage
// shows which.
void TestReadThread::endOfData_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    // A header and one good frame open most rows. The frame also sets the start, so later stamps
    // such as kBase - 100 are judged against kBase.
    auto start = [] {
        RecordingBuilder b;
        b.header(kBase, {{0, 54, 0}, {2, 54, 0}});
        b.element(2, 0, kBase, tag("c0"));
        return b;
    };
    {
        RecordingBuilder b = start();
        b.raw("JUNK").element(2, 0, kBase + 10, tag("after"));
        QTest::newRow("bad tag ends data") << b.bytes() << QStringList{"H0", "c0"};
    }
    {
        RecordingBuilder b = start();
        b.element(2, 0, kBase + 10, tag("cut"));
        QByteArray bytes = b.bytes();
        bytes.chop(1);
        QTest::newRow("truncated element") << bytes << QStringList{"H0", "c0"};
    }
    {
        RecordingBuilder b = start();
        b.element(2, 0, kBase + 10, tag("huge"));
        QByteArray bytes = b.bytes();
        const int at = bytes.size() - 4 - 8;  // N of the last element
        // The changed length asks for more than the 4 payload bytes that are left, so the data
        // ends before this element.
        bytes[at] = char(0x7f);
        QTest::newRow("huge length") << bytes << QStringList{"H0", "c0"};
    }
    {
        RecordingBuilder b = start();
        // An empty element is still a frame and is passed on, which is why an empty string stands
        // in the expected list.
        b.element(2, 0, kBase + 10, QByteArray()).element(2, 0, kBase + 20, tag("c20"));
        QTest::newRow("zero-size element") << b.bytes() << QStringList{"H0", "c0", "", "c20"};
    }
    {
        RecordingBuilder b = start();
        b.element(0, 4, kBase + 10, tag("cam4")).element(0, 2, kBase + 10, tag("cam2"));
        b.element(7, 0, kBase + 10, tag("type7")).element(2, 0, kBase + 20, tag("c20"));
        QTest::newRow("unknown camera or type") << b.bytes() << QStringList{"H0", "c0", "c20"};
    }
    {
        RecordingBuilder b = start();
        b.element(2, 0, kBase + 10, tag("c10"));
        const int end = b.size();
        b.element(2, 0, kBase + 20, tag("beyond"));
        // The offset points just behind c10. What lies from there on is not read as media, even
        // though it is a well-formed element.
        b.indexOffset(quint64(end));
        QTest::newRow("index offset ends data") << b.bytes() << QStringList{"H0", "c0", "c10"};
    }
    {
        RecordingBuilder b = start();
        b.element(2, 0, kBase + 10, tag("c10"));
        // An offset of 2 to the 40th lies far beyond the file, so it must not limit anything; the
        // file's own end does.
        b.indexOffset(quint64(1) << 40);
        QTest::newRow("index offset beyond file") << b.bytes() << QStringList{"H0", "c0", "c10"};
    }
    {
        RecordingBuilder b = start();
        // A picture 100 ms before the start is dropped, while the first header of
        // contentEvery100ms(), which is also early, is kept with time 0.
        b.element(2, 0, kBase - 100, tag("early")).element(2, 0, kBase + 30, tag("c30"));
        QTest::newRow("early stamp skipped") << b.bytes() << QStringList{"H0", "c0", "c30"};
    }
    {
        RecordingBuilder b = start();
        // 200 s before a start of 5,000 on the 32-bit counter is not 49 days later.
        b.element(2, 0, kBase - 200000, tag("before")).element(2, 0, kBase + 30, tag("c30"));
        QTest::newRow("stamp before the start through zero") << b.bytes() << QStringList{"H0", "c0", "c30"};
    }
    {
        RecordingBuilder b;
        b.header(0xFFFFFF00u, {{2, 54, 0}});
        // The stamps are 512 apart across the wrap: 0x100 - 0xFFFFFF00 is 0x200 in 32 bits. The
        // second frame is therefore later, not early.
        b.element(2, 0, 0xFFFFFF00u, tag("c0")).element(2, 0, 0x100, tag("wrapped"));
        QTest::newRow("wrapped counter") << b.bytes() << QStringList{"H0", "c0", "wrapped"};
    }
    {
        RecordingBuilder b = start();  // the first header gives 60 s
        b.element(2, 0, kBase + 3600000, tag("an hour late")).element(2, 0, kBase + 30, tag("c30"));
        // Sound must be dropped as well. Were it queued, it would be due at 3600000, which the
        // clock at 100000 never reaches, and the wait for the thread to finish would fail.
        b.element(1, 0, kBase + 3600000, tag("late sound"));
        QTest::newRow("stamp far past the end") << b.bytes() << QStringList{"H0", "c0", "c30"};
    }
    QTest::newRow("header only")
        << RecordingBuilder().header(kBase).bytes() << QStringList{"H0"};
    QTest::newRow("too short for a header") << QByteArray("AVI0\0\0\0\0", 8) << QStringList{};
}

void TestReadThread::endOfData()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    ReadRun run(RecordingBuilder().raw(bytes));
    // Without a header nothing is released, and startPlaying() would wait in vain for a first
    // element. The thread must still finish and send both stop signals.
    if (expected.isEmpty()) {
        run.start();
    } else {
        run.startPlaying();
        // Later than the 60 s the recordings give as their length, so whatever is kept falls due
        // and the thread can run to its end.
        run.setClock(100000);
    }
    Collector& c = run.collector;
    QTRY_VERIFY(run.reader().isFinished());
    QTRY_COMPARE(c.videoStops, 1);
    QCOMPARE(c.audioStops, 1);
    QCOMPARE(c.videoTags(), expected);
    if (QTest::currentDataTag() == QByteArray("wrapped counter"))
        QCOMPARE(c.video.last().time, 0x200u);
}

QTEST_GUILESS_MAIN(TestReadThread)
#include "test_readthread.moc"
