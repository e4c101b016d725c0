// SPDX-License-Identifier: GPL-3.0-or-later
// The recording format readers: walker, codec entries, end of element data, time bases,
// scan totals and getRecordingInfo, on hand-built bytes.
#include "RecordingBytes.h"

#include "ChunkWalker.h"
#include "CodecInfo.h"
#include "ElementTime.h"
#include "FileQueueElement.h"
#include "LumoFormat.h"
#include "RecordingInfo.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumo;
using Codec = RecordingBytes::Codec;

namespace {

// What one walk produced. The two lists run in parallel, one entry per readable chunk, and last
// holds the answer that ended the walk.
struct Walked {
    QList<ChunkType> types;
    QList<Chunk> chunks;
    ChunkType last = ChunkType::End;
};

// Runs a ChunkWalker over the bytes until it reports something other than a header or an element.
// A begin() that fails is recorded as ReadError with empty lists, so callers compare it like any
// other ending.
Walked walk(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    ChunkWalker walker(&buffer);
    Walked w;
    if (!walker.begin()) {
        w.last = ChunkType::ReadError;
        return w;
    }
    Chunk chunk;
    for (;;) {
        const ChunkType t = walker.next(chunk);
        if (t != ChunkType::Header && t != ChunkType::Element) {
            w.last = t;
            return w;
        }
        w.types << t;
        w.chunks << chunk;
        // Bounds the loop should the walker stop advancing, so a test fails on its counts instead
        // of hanging.
        if (w.types.size() > 10000)
            return w;
    }
}

// Returns the path, or a null string when the file cannot be opened or is not written in full. The
// file is closed when f goes out of scope, so a caller can scan the path at once.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

}  // namespace

class TestFormat : public QObject {
    Q_OBJECT

private slots:
    void codecEntries_data();
    void codecEntries();
    void codecEntriesStayInsideTheirChunk();
    void codecInfoRecordLayout();
    void endOfElementData_data();
    void endOfElementData();
    void damagedFilesEndCleanly_data();
    void damagedFilesEndCleanly();
    void damagedRegionLosesOnlyItself_data();
    void damagedRegionLosesOnlyItself();
    void playbackTimeBase_data();
    void playbackTimeBase();
    void conversionTimeBase_data();
    void conversionTimeBase();
    void elementSpan_data();
    void elementSpan();
    void scanTotalsAndMask();
    void infoBlockWins();
    void recordingInfoUsesScanOfSameFile();
    void scanResults_data();
    void scanResults();
    void elementBufferLayout();
    void recordingBeyondFourGiB();
};

void TestFormat::codecEntries_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("local");
    QTest::addColumn<int>("remote");
    QTest::addColumn<int>("content");

    QTest::newRow("no entries") << RecordingBytes().header(0, {}).bytes << 0 << 0 << 0 << 0;
    // The mask has bit 1 for local, 2 for remote and 4 for content, so local plus content is 5.
    QTest::newRow("local and content")
        << RecordingBytes().header(0, {{0, 54, 0}, {2, 52, 0}}).bytes << 5 << 54 << 0 << 52;
    QTest::newRow("all three")
        << RecordingBytes().header(0, {{0, 51, 0}, {0, 53, 1}, {2, 54, 0}}).bytes << 7 << 51 << 53 << 54;
    // Media type 1 and camera 2 are both dropped. Only the third entry counts, and its sub stream
    // 1 makes it the remote camera, hence mask 2.
    QTest::newRow("unknown media type and camera ignored")
        << RecordingBytes().header(0, {{1, 54, 0}, {0, 54, 2}, {0, 52, 1}}).bytes << 2 << 0 << 52 << 0;
    // An identifier of 0 looks the same as no entry, so only the mask tells that the header named
    // the stream.
    QTest::newRow("closed stream keeps its bit")
        << RecordingBytes().header(0, {{0, 0, 0}}).bytes << 1 << 0 << 0 << 0;
}

void TestFormat::codecEntries()
{
    QFETCH(QByteArray, bytes);
    const Walked w = walk(bytes);
    QCOMPARE(w.types.size(), 1);
    const CodecInfo& c = w.chunks[0].header.codecs;
    QTEST(int(c.mask), "mask");
    QTEST(int(c.ids[0]), "local");
    QTEST(int(c.ids[1]), "remote");
    QTEST(int(c.ids[2]), "content");
}

void TestFormat::codecEntriesStayInsideTheirChunk()
{
    // A header with no entries followed by bytes that look like an entry: an element whose
    // head happens to hold "CODC" must not be taken as a codec entry of the header.
    RecordingBytes r;
    r.header(0, {});
    QByteArray fake(32, '\0');
    fake.replace(0, 4, "CODC");
    fake[4] = 0;
    RecordingBytes::be16(fake, 5, 54);
    // The fake entry is the element's payload, 18 bytes past the end of the 32-byte header. Taken
    // as an entry, its media type 0 would set the local bit and the mask would be 1.
    r.element(2, 0, 10, fake);
    const Walked w = walk(r.bytes);
    QCOMPARE(w.types.size(), 2);
    QCOMPARE(int(w.chunks[0].header.codecs.mask), 0);
}

void TestFormat::codecInfoRecordLayout()
{
    CodecInfo info;
    // The two bytes of each identifier differ, so a swapped byte order shows up below.
    info.addEntry(0, 0x0136, 0);
    info.addEntry(2, 0x0234, 0);
    uint8_t rec[kCodecInfoRecordSize];
    writeCodecInfoRecord(info, rec);
    int32_t size;
    memcpy(&size, rec, 4);
    uint16_t mask;
    // The mask sits at the odd offset 5, so it is copied out rather than read through a pointer.
    memcpy(&mask, rec + 5, 2);
    // 4 bytes of size, 1 byte, 2 bytes of mask and three identifiers of 2 bytes each make 13. The
    // size counts itself.
    QCOMPARE(size, 13);
    QCOMPARE(int(rec[4]), 4);
    QCOMPARE(int(mask), 5);
    // Identifiers are copied byte for byte from the file, so big-endian.
    QCOMPARE(int(rec[7]), 0x01);
    QCOMPARE(int(rec[8]), 0x36);
    // The remote stream has no entry, yet its slot stays in the record as zeros, so content is
    // found at a fixed offset.
    QCOMPARE(int(rec[9]) | int(rec[10]), 0);
    QCOMPARE(int(rec[11]), 0x02);
    QCOMPARE(int(rec[12]), 0x34);
    // Reading the record back must give the numbers that went in, which undoes the big-endian
    // storage of the identifiers.
    const CodecInfo back = readCodecInfoRecord(rec);
    QCOMPARE(int(back.mask), 5);
    QCOMPARE(int(back.ids[0]), 0x0136);
    QCOMPARE(int(back.ids[2]), 0x0234);
}

void TestFormat::endOfElementData_data()
{
    QTest::addColumn<int>("which");  // 0: zero, 1: beyond the file, 2: after the first element, 3: 48-bit value
    QTest::addColumn<int>("elements");
    QTest::newRow("zero reads the whole file") << 0 << 3;
    QTest::newRow("beyond the file reads the whole file") << 1 << 3;
    QTest::newRow("inside the file stops there") << 2 << 1;
    QTest::newRow("high bytes count") << 3 << 3;
}

// The file is a 32-byte header and three elements of 26 bytes, 110 in all. An end of element data
// at 58 falls right after the first element, so only that one is reported, while 0 or a value
// beyond 110 leaves all three readable.
void TestFormat::endOfElementData()
{
    QFETCH(int, which);
    const int headerSize = 32;
    const int elementSize = 18 + 8;
    uint64_t index = 0;
    if (which == 1)
        index = 100000;
    else if (which == 2)
        index = headerSize + elementSize;
    else if (which == 3)
        index = (uint64_t(1) << 40) + 50;  // beyond the file only when all 48 bits are read
    // The low 32 bits alone are 50, which lies inside the first element. A reader that dropped the
    // upper 16 bits would stop early and miss elements.
    RecordingBytes r;
    r.header(0, {}, 1, 2, index);
    for (int i = 0; i < 3; ++i)
        r.element(1, 0, 100 + uint32_t(i), QByteArray(8, 'a'));
    const Walked w = walk(r.bytes);
    QCOMPARE(w.last, ChunkType::End);
    // The header is in the list too, so one is taken off.
    QTEST(int(w.types.size()) - 1, "elements");
}

// The intact bytes are a 64-byte header and two elements of 22 bytes, 108 in all. The rows append
// to them or cut them short, and give the number of chunks still reported and the answer that ends
// the walk.
void TestFormat::damagedFilesEndCleanly_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("chunks");
    QTest::addColumn<int>("last");

    RecordingBytes good;
    good.header(0, {{0, 54, 0}}).element(0, 0, 10, "abcd").element(0, 0, 50, "efgh");

    QTest::newRow("intact") << good.bytes << 3 << int(ChunkType::End);
    // No header follows this garbage, so the walk cannot resume and ends with BadTag.
    QTest::newRow("bad tag") << RecordingBytes(good).raw("JUNKJUNKJUNKJUNKJUNKJUNK").bytes << 3 << int(ChunkType::BadTag);
    // The payload starts at 126 in a file of 128 bytes. Added in 32 bits, 126 + 0xFFFFFFF0 wraps
    // to 110 and would seem to fit, so the check needs a wider sum.
    QTest::newRow("huge element length")
        << RecordingBytes(good).element(1, 0, 60, "xy", 0xFFFFFFF0u).bytes << 3 << int(ChunkType::Truncated);
    QTest::newRow("length one past the end")
        << RecordingBytes(good).element(1, 0, 60, "xy", 3).bytes << 3 << int(ChunkType::Truncated);
    // Leaves 9 of the 18 head bytes of the second element, so only the header and the first
    // element count.
    QTest::newRow("cut inside an element head") << good.bytes.left(good.bytes.size() - 13) << 2 << int(ChunkType::Truncated);
    // Leaves just two of the four sync bytes.
    QTest::newRow("cut inside a tag") << good.bytes.left(good.bytes.size() - 22 + 2) << 2 << int(ChunkType::Truncated);
    QTest::newRow("header padding past the end")
        << RecordingBytes().header(0, {}, 1, 2, 0, 0).bytes.left(30) << 0 << int(ChunkType::ReadError);
    QTest::newRow("shorter than the head") << QByteArray("AVI0\0\0", 6) << 0 << int(ChunkType::ReadError);
    QTest::newRow("empty") << QByteArray() << 0 << int(ChunkType::ReadError);
    // Long enough to hold a header, so it is refused for its tag and not for its length.
    QTest::newRow("not a recording") << QByteArray(64, 'z') << 0 << int(ChunkType::BadTag);
}

void TestFormat::damagedFilesEndCleanly()
{
    QFETCH(QByteArray, bytes);
    const Walked w = walk(bytes);
    QTEST(int(w.types.size()), "chunks");
    QTEST(int(w.last), "last");
    // Every element the walker reports lies wholly inside the bytes.
    for (const Chunk& c : w.chunks)
        QVERIFY(c.type != ChunkType::Element || c.element.payloadOffset + c.element.length <= quint64(bytes.size()));
}

void TestFormat::damagedRegionLosesOnlyItself_data()
{
    QTest::addColumn<QByteArray>("damage");
    // Garbage holding a tag of a header that cannot be (a payload longer than the file).
    const QByteArray fakeHeader = QByteArray("AVI0") + QByteArray("\x7f\xff\xff\xff", 4) + QByteArray(10, 'g');
    QTest::newRow("bad tag") << QByteArray("JUNKJUNKJUNK");
    QTest::newRow("garbage with a false header tag") << QByteArray("xx") + fakeHeader + QByteArray("yy");
    // The declared length runs past the end of the file, so the whole element, its head included,
    // counts as damage.
    QTest::newRow("element length running off") << RecordingBytes().element(0, 0, 70, "lost", 0x00FFFFFFu).bytes;
    // The next header right after the damage, and one that lies past the first search window
    // or the read-ahead.
    for (int n : {1, 2, 3, 514, 70000})
        QTest::newRow(qPrintable(QStringLiteral("%1 garbage bytes").arg(n))) << QByteArray(n, 'x');
    // A header tag whose length cannot hold the times and end of data is no header.
    QByteArray shortHeader = QByteArray("AVI0") + QByteArray(14, '\0');
    // The header fields end at byte 32, which is 14 bytes after the 18-byte head. A length of 13
    // is one short.
    RecordingBytes::be32(shortHeader, 4, 13);
    QTest::newRow("header too short for its fields") << QByteArray("x") + shortHeader;
}

// Puts the damage between two intact runs of chunks. The walk must report both runs, nothing from
// the damage, and count exactly the damaged bytes as skipped. The same bytes then go through the
// scan, which has to agree.
void TestFormat::damagedRegionLosesOnlyItself()
{
    QFETCH(QByteArray, damage);
    RecordingBytes before;
    before.header(0, {{0, 54, 0}}).element(0, 0, 10, "abcd").element(0, 0, 50, "efgh");
    RecordingBytes after;
    after.header(2000, {{0, 54, 0}}).element(0, 0, 2010, "ijkl");
    const QByteArray bytes = before.bytes + damage + after.bytes;

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    ChunkWalker walker(&buffer);
    QVERIFY(walker.begin());
    Chunk chunk;
    QList<ChunkType> types;
    QList<uint32_t> stamps;
    ChunkType t;
    // The assignment comes first, so both comparisons see the new answer, and after the loop t
    // holds the one that ended the walk.
    while ((t = walker.next(chunk)) == ChunkType::Header || t == ChunkType::Element) {
        types << t;
        stamps << (t == ChunkType::Header ? chunk.header.timeStamp : chunk.element.timeStamp);
    }
    QCOMPARE(t, ChunkType::End);
    // A chunk wrongly read out of the damage would add a stamp of its own to this list.
    QCOMPARE(stamps, (QList<uint32_t>{0, 10, 50, 2000, 2010}));
    QCOMPARE(walker.skippedBytes(), quint64(damage.size()));

    // The scan counts what was readable and says how much was not.
    ScanTotals totals;
    // The walk left the buffer at its end, so the scan needs it rewound.
    buffer.seek(0);
    QCOMPARE(scanChunks(&buffer, totals), int(ScanOk));
    // Three elements of 4 bytes each. The payload "lost" in the damaged element is not counted.
    QCOMPARE(totals.local, quint64(12));
    QCOMPARE(totals.skippedBytes, quint64(damage.size()));
}

void TestFormat::playbackTimeBase_data()
{
    QTest::addColumn<uint>("start");
    QTest::addColumn<uint>("raw");
    QTest::addColumn<int>("result");
    QTest::addColumn<uint>("time");

    using R = PlaybackTimeBase::Result;
    QTest::newRow("later") << 1000u << 1500u << int(R::Kept) << 500u;
    QTest::newRow("same") << 1000u << 1000u << int(R::Kept) << 0u;
    // The time column is not compared for early elements, so its 0 is only a filler.
    QTest::newRow("slightly early is skipped") << 1000000u << 999000u << int(R::Early) << 0u;
    // The stamp lies 0x0FFFFFFF before the start. That still counts as early, not as a counter
    // that went round.
    QTest::newRow("early by exactly the threshold is skipped") << 0x10000000u << 1u << int(R::Early) << 0u;
    // From 0xFFFFF000 it is 0x1000 to the wrap and 0x800 beyond it, so the element plays at 0x1800
    // ms.
    QTest::newRow("wrapped counter") << 0xFFFFF000u << 0x00000800u << int(R::Wrapped) << 0x1800u;
}

void TestFormat::playbackTimeBase()
{
    QFETCH(uint, start);
    QFETCH(uint, raw);
    PlaybackTimeBase base;
    // Before the first element there is no start time, so a header's time is 0 whatever its stamp.
    QCOMPARE(base.headerTime(5000), 0u);
    // The first classify call fixes the start time, and the later calls are measured against it.
    QCOMPARE(int(base.classify(start)), int(PlaybackTimeBase::Result::First));
    QCOMPARE(base.fileStartTime(), start);
    const auto result = base.classify(raw);
    QTEST(int(result), "result");
    if (result != PlaybackTimeBase::Result::Early)
        QTEST(base.elementTime(raw), "time");
    // Header times wrap the same way.
    QCOMPARE(base.headerTime(start + 40), 40u);
}

// Offsets are signed here: unlike in playback, an element stamped 1000 ms before the header is
// kept and gets a time before the header's. In the wrapped row 0x100 up to the wrap and 0x100
// after it make 0x200.
void TestFormat::conversionTimeBase_data()
{
    QTest::addColumn<uint>("headerStamp");
    QTest::addColumn<uint>("raw");
    QTest::addColumn<qint64>("offset");
    QTest::newRow("after the header") << 5000u << 5040u << qint64(40);
    QTest::newRow("before the header is not skipped") << 5000u << 4000u << qint64(-1000);
    QTest::newRow("wrapped") << 0xFFFFFF00u << 0x100u << qint64(0x200);
}

void TestFormat::conversionTimeBase()
{
    QFETCH(uint, headerStamp);
    QFETCH(uint, raw);
    QFETCH(qint64, offset);
    ConversionTimeBase base;
    QVERIFY(!base.isSet());
    base.set(1700000000, headerStamp);
    // The header's start is in seconds and the result in milliseconds. Widening before the
    // multiplication matters, as 1700000000000 does not fit in 32 bits.
    QCOMPARE(base.time(raw), qint64(1700000000) * 1000 + offset);
}

void TestFormat::elementSpan_data()
{
    QTest::addColumn<quint64>("declared");  // ms
    QTest::addColumn<QList<quint64>>("times");
    QTest::addColumn<QList<bool>>("kept");
    QTest::addColumn<quint64>("latest");

    constexpr quint64 kDay = 86400000;
    constexpr quint64 kGap = kMaxElementGapMs;
    QTest::newRow("steady stamps") << quint64(4000) << QList<quint64>{0, 20, 40, 3990}
                                   << QList<bool>{true, true, true, true} << quint64(3990);
    // A stamp of 50 after 100 is admitted, but the latest stays 100 until 120 arrives.
    QTest::newRow("an earlier stamp keeps the latest") << quint64(4000) << QList<quint64>{100, 50, 120}
                                                     << QList<bool>{true, true, true} << quint64(120);
    // The slack is 10000 ms, so a declared 2000 ms admits stamps up to and including 12000.
    QTest::newRow("past the declared length by the slack")
        << quint64(2000) << QList<quint64>{0, 12001, 12000, 22001} << QList<bool>{true, false, true, false}
        << quint64(12000);
    // 19000 is exactly 10000 after the latest and passes, 29001 is 10001 after it and does not.
    QTest::newRow("no declared length: the slack after the latest")
        << quint64(0) << QList<quint64>{0, 9000, 19000, 29001} << QList<bool>{true, true, true, false} << quint64(19000);
    // A header claiming a day does not carry a stamp a day late, nor the elements after it.
    QTest::newRow("a jump inside a day-long header")
        << kDay << QList<quint64>{0, 2000, kDay, kDay + 20, 2020} << QList<bool>{true, true, false, false, true}
        << quint64(2020);
    QTest::newRow("a gap of exactly the limit is kept")
        << kDay << QList<quint64>{1000, 1000 + kGap, 1000 + 2 * kGap + 1} << QList<bool>{true, true, false}
        << quint64(1000 + kGap);
    // With nothing admitted yet, the gap is measured from 0.
    QTest::newRow("the first element too far after the start") << kDay << QList<quint64>{kGap + 1, 10}
                                                              << QList<bool>{false, true} << quint64(10);
}

void TestFormat::elementSpan()
{
    QFETCH(quint64, declared);
    QFETCH(QList<quint64>, times);
    QFETCH(QList<bool>, kept);
    ElementSpan span;
    span.setDeclaredLength(declared);
    QList<bool> got;
    for (quint64 t : times)
        got << span.admit(t);
    // The stamps go in one by one, because each answer depends on the latest one admitted before
    // it. A refused stamp leaves that value alone, otherwise a single bad one would let those
    // after it through.
    QCOMPARE(got, kept);
    QTEST(quint64(span.latest()), "latest");
}

void TestFormat::scanTotalsAndMask()
{
    QTemporaryDir dir;
    RecordingBytes r;
    r.header(0, {{0, 54, 0}}, 1000, 1090)
        .element(0, 0, 100, QByteArray(10, 'l'))
        .element(0, 1, 120, QByteArray(20, 'r'))
        .element(0, 2, 130, QByteArray(40, 'x'))  // no known camera: counted nowhere
        .element(2, 0, 140, QByteArray(30, 'c'))
        .element(1, 0, 900, QByteArray(5, 'a'))
        .element(1, 0, 0, QByteArray(7, 'a'));
    const QString path = writeFile(dir, "a.lumo", r.bytes);
    ScanTotals t;
    QCOMPARE(scanRecordingFile(path, &t), int(ScanOk));
    QCOMPARE(t.local, 10u);
    QCOMPARE(t.remote, 20u);
    QCOMPARE(t.content, 30u);
    // The audio value is four times the audio payload: (5 + 7) * 4 = 48.
    QCOMPARE(t.audioValue, 48u);
    // The stamp of the first element in the file, not the smallest, which would be the 0 at the
    // end.
    QCOMPARE(t.firstTimeStamp, 100u);
    // From the first stamp to the latest, 900 - 100. The closing element stamped 0 does not
    // stretch it.
    QCOMPARE(t.durationMs, 800u);

    int mask = -1;
    RecordingInfo info;
    QVERIFY(getRecordingInfo(path, mask, info));
    // The header names only the local codec, so the remote and content bits come from the bytes
    // that were counted.
    QCOMPARE(mask, 7);
    QCOMPARE(info.localBytes, 10);
    QCOMPARE(info.audioValue, 48);
    // Taken from the header's start and end, 1090 - 1000 seconds, and not from the element stamps,
    // which span only 800 ms.
    QCOMPARE(info.durationSeconds, 90);
}

void TestFormat::infoBlockWins()
{
    QTemporaryDir dir;
    RecordingBytes r;
    // With its entry and 440 bytes of padding the header is 504 bytes long, so the info block from
    // 416 to 440 lies inside it. The block says 0 for local although a local element of 3 bytes
    // follows.
    r.header(0, {{0, 54, 0}}, 2000, 1000, 0, 440).info(0, 111, 222, 444).element(0, 0, 10, "abc");
    const QString path = writeFile(dir, "i.lumo", r.bytes);
    ScanTotals t;
    QCOMPARE(scanRecordingFile(path, &t), int(ScanOk));
    QVERIFY(t.fromInfoBlock);
    int mask = 0;
    RecordingInfo info;
    QVERIFY(getRecordingInfo(path, mask, info));
    QCOMPARE(mask, 6);  // the info block's totals, not the elements
    QCOMPARE(info.remoteBytes, 111);
    QCOMPARE(info.contentBytes, 222);
    // Passed on as stored, without the factor of four used for counted payload.
    QCOMPARE(info.audioValue, 444);
    QCOMPARE(info.durationSeconds, 0);  // end before start
}

void TestFormat::recordingInfoUsesScanOfSameFile()
{
    QTemporaryDir dir;
    const QString a = writeFile(dir, "a.lumo", RecordingBytes().header(0, {}).element(0, 0, 5, "xx").bytes);
    const QString b = writeFile(dir, "b.lumo", RecordingBytes().header(0, {}).element(2, 0, 5, "yyy").bytes);
    QCOMPARE(scanRecordingFile(a), int(ScanOk));
    int mask = 0;
    RecordingInfo info;
    // The last scan was of another file: its totals must not describe this one.
    QVERIFY(getRecordingInfo(b, mask, info));
    QCOMPARE(mask, 4);
    QCOMPARE(info.contentBytes, 3);
    // Asking about b must not leave its totals behind for a.
    QVERIFY(getRecordingInfo(a, mask, info));
    QCOMPARE(mask, 1);
    QVERIFY(!getRecordingInfo(dir.filePath("missing.lumo"), mask, info));
    // A failed call also clears the mask, which still held 1 from the file before.
    QCOMPARE(mask, 0);
}

void TestFormat::scanResults_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("result");
    QTest::newRow("missing") << QByteArray() << false << int(ScanCannotRead);
    QTest::newRow("empty") << QByteArray() << true << int(ScanCannotRead);
    QTest::newRow("not a recording") << QByteArray("RIFF0000000000000000000000000000") << true << int(ScanNotRecording);
    // Damage after a readable header does not fail the scan.
    QTest::newRow("bad tag after the header")
        << RecordingBytes().header(0, {}).raw("garbage-garbage-garbage").bytes << true << int(ScanOk);
}

void TestFormat::scanResults()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    QTemporaryDir dir;
    // A missing file and an empty one both come with empty bytes, so the exists column tells them
    // apart.
    const QString path = exists ? writeFile(dir, "s.lumo", bytes) : dir.filePath("none.lumo");
    QTEST(scanRecordingFile(path), "result");
}

void TestFormat::elementBufferLayout()
{
    char* buffer = allocElementBuffer(7, kStreamRemote);
    QVERIFY(buffer);
    int32_t size;
    memcpy(&size, buffer, 4);
    // The size in front covers the whole buffer: 4 bytes of size, 1 of stream type and 7 of
    // payload. It is copied out in the machine's own byte order.
    QCOMPARE(size, 12);
    QCOMPARE(int(buffer[4]), kStreamRemote);
    freeElementBuffer(buffer);
    // Adding the 5 leading bytes to this length wraps to 4 in 32 bits. The call has to return null
    // instead of a buffer far too small.
    QVERIFY(!allocElementBuffer(0xFFFFFFFFu, 0));
}

void TestFormat::recordingBeyondFourGiB()
{
    // A sparse file: a header whose padding runs past 4 GiB, then two elements. Reading only
    // 32 bits of the end of element data would stop long before them.
    QTemporaryDir dir(QString::fromUtf8(ZD_BIN_DIR "/../test-tmp-big-XXXXXX"));
    QVERIFY(dir.isValid());
    const uint32_t padding = 0xFFFFFF00u;
    // This is 2^32 - 238, so a single header cannot push the elements past 4 GiB. With two, they
    // start at 2^33 - 476.
    const quint64 elementsAt = 18 + quint64(padding);
    RecordingBytes tail;
    tail.element(0, 0, 100, "near").element(2, 0, 140, "content!");
    const quint64 size = elementsAt + quint64(tail.bytes.size());
    // Two headers of almost 4 GiB each put the elements beyond 2^32.
    QByteArray head = RecordingBytes().header(0, {{0, 54, 0}}, 1, 2, size + elementsAt).bytes;
    // Only the length field is overwritten. The header claims almost 4 GiB while just its first 64
    // bytes are written.
    RecordingBytes::be32(head, 4, padding);
    QByteArray second = RecordingBytes().header(10, {{2, 54, 0}}).bytes;
    RecordingBytes::be32(second, 4, padding);
    const quint64 total = 2 * elementsAt + quint64(tail.bytes.size());
    // The total is 2^33 - 428, so the upper part is 1. The lower 32 bits alone would end the data
    // inside the second header, before both elements.
    RecordingBytes::be16(head, 26, uint16_t(total >> 32));
    RecordingBytes::be32(head, 28, uint32_t(total));

    QFile f(dir.filePath("big.lumo"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.write(head) == head.size());
    // Seeking past the end and writing there leaves a gap that reads as zeros and, where the file
    // system supports it, takes no disk space.
    QVERIFY(f.seek(qint64(elementsAt)));
    QVERIFY(f.write(second) == second.size());
    QVERIFY(f.seek(qint64(2 * elementsAt)));
    QVERIFY(f.write(tail.bytes) == tail.bytes.size());
    // Buffered writes have to reach the file before its size is checked and the scan opens it by
    // path.
    f.close();
    QCOMPARE(quint64(QFileInfo(f.fileName()).size()), total);
    QVERIFY(total > (quint64(1) << 32));

    ScanTotals t;
    QCOMPARE(scanRecordingFile(f.fileName(), &t), int(ScanOk));
    // The payload "near" has 4 bytes and "content!" has 8, so both elements beyond the two long
    // headers were reached.
    QCOMPARE(t.local, 4u);
    QCOMPARE(t.content, 8u);
}

// Runs on a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestFormat)
#include "test_format.moc"
