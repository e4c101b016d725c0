// SPDX-License-Identifier: GPL-3.0-or-later
// The generator's recordings: their streams decode with the reference tools, and the byte
// layout, totals, stamps and damage are what the options ask for.
#include "LumoFixtures.h"
#include "LumoFormat.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

namespace {

// Drives the recording generator with command line options through LumoFixtures::make and checks
// the file it writes. parse() splits that file into header and element chunks, and the tests
// compare their order, stamps, lengths and payloads with what the options ask for. The decoding
// tests also have LumoFixtures::dump extract one stream as a raw file, which ffprobe or ffmpeg,
// started by name, must read without errors. Several tests share the options in kMixed, so the
// counts they expect depend on its frame rates, its header period and its three seconds.
quint64 be(const QByteArray &b, qint64 at, int n)
{
    quint64 v = 0;
    // The cast keeps a byte such as 0xAA from being sign-extended where char is signed, which
    // would set all the higher bits. The bytes 01 00 give 1 * 256 + 0 = 256. The result holds at
    // most 8 bytes.
    for (int i = 0; i < n; ++i)
        v = (v << 8) | uint8_t(b[int(at + i)]);
    return v;
}

struct Entry {
    int mediaType, id, sub;
    bool operator==(const Entry &o) const { return mediaType == o.mediaType && id == o.id && sub == o.sub; }
};

// A header or an element, told apart by the header flag. The length leaves out the first 18 bytes,
// so the next chunk starts at offset + 18 + length. Only elements get a type, a sub and a payload,
// and only headers get entries.
struct Chunk {
    bool header = false;
    qint64 offset = 0;
    uint32_t stamp = 0;
    int type = 0, sub = 0;
    qint64 length = 0;
    QByteArray payload;
    QVector<Entry> entries;
};

// A small independent reader: walks the chunks up to the end of element data and notes why
// it stopped.
struct Parsed {
    QByteArray bytes;
    QVector<Chunk> chunks;
    qint64 end = 0;
    QString stop;  // "" at the end of data, "tag" at an unknown tag, "short" at a cut chunk

    // A negative argument matches every value, so elements() returns all elements and elements(0,
    // 1) just the remote video. The result holds copies in file order, and an index into it does
    // not count the headers in between.
    QVector<Chunk> elements(int type = -1, int sub = -1) const
    {
        QVector<Chunk> out;
        for (const Chunk &c : chunks)
            if (!c.header && (type < 0 || c.type == type) && (sub < 0 || c.sub == sub))
                out << c;
        return out;
    }
    QVector<Chunk> headers() const
    {
        QVector<Chunk> out;
        for (const Chunk &c : chunks)
            if (c.header)
                out << c;
        return out;
    }
};

// Appends a chunk only once its full length is known to lie in the file, so after damage the
// number of chunks tells how many came before the bad one. A file that cannot be opened gives no
// bytes, no chunks and an empty stop.
Parsed parse(const QString &path)
{
    Parsed p;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return p;
    p.bytes = f.readAll();
    const qint64 size = p.bytes.size();
    // The 6-byte offset at byte 26 bounds the walk, which keeps a trailing index from being read
    // as chunks. Zero or a value past the file falls back to the file size: a recording cut in
    // half still carries its old offset and is read up to the cut.
    p.end = size >= 32 ? qint64(be(p.bytes, 26, 6)) : 0;
    if (p.end == 0 || p.end > size)
        p.end = size;
    qint64 pos = 0;
    while (pos < p.end) {
        // The fixed fields of both kinds of chunk lie within the first 18 bytes, so this check has
        // to come before they are read.
        if (pos + 18 > size) {
            p.stop = "short";
            break;
        }
        Chunk c;
        c.offset = pos;
        const QByteArray tag = p.bytes.mid(int(pos), 4);
        if (tag == "AVI0") {
            c.header = true;
            c.length = qint64(be(p.bytes, pos + 4, 4));
            c.stamp = uint32_t(be(p.bytes, pos + 12, 4));
            // Codec entries take 32 bytes each from byte 32 of the chunk on, and the list ends at
            // the first other tag or at the chunk's end. With a length of 110 the chunk ends at
            // 128, which leaves room for entries at 32, 64 and 96.
            for (qint64 e = pos + 32; e + 32 <= pos + 18 + c.length && p.bytes.mid(int(e), 4) == "CODC"; e += 32)
                c.entries << Entry{int(uint8_t(p.bytes[int(e + 4)])), int(be(p.bytes, e + 5, 2)),
                                   int(uint8_t(p.bytes[int(e + 7)]))};
        } else if (tag == QByteArray("\x00\x55\xAA\xFF", 4)) {
            c.type = uint8_t(p.bytes[int(pos + 4)]);
            c.stamp = uint32_t(be(p.bytes, pos + 6, 4));
            c.length = qint64(be(p.bytes, pos + 10, 4));
            c.sub = uint8_t(p.bytes[int(pos + 15)]);
        } else {
            p.stop = "tag";
            break;
        }
        // The sum is done in 64 bits, so a damaged length of 0xFFFFFF00 stays a large positive
        // number and stops the walk here instead of wrapping to a small one.
        if (pos + 18 + c.length > size) {
            p.stop = "short";
            break;
        }
        if (!c.header)
            c.payload = p.bytes.mid(int(pos + 18), int(c.length));
        p.chunks << c;
        pos += 18 + c.length;
    }
    return p;
}

// Runs a reference tool; returns stdout, or a null string (with stderr in a warning) when it
// fails or complains. Raw H.261 has no key frame flag, so the demuxer's note about that is
// no complaint.
QByteArray tool(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    // This is false for a program that could not be started as well as for one that runs longer
    // than a minute, so a missing tool also ends in a null result.
    if (!process.waitForFinished(60000))
        return QByteArray();
    QStringList complaints;
    for (const QString &line : QString::fromLocal8Bit(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts))
        if (!line.contains("first frame is no keyframe"))
            complaints << line;
    if (process.exitCode() != 0 || !complaints.isEmpty()) {
        qWarning("%s: %s", qPrintable(program), qPrintable(complaints.join('\n')));
        return QByteArray();
    }
    QByteArray out = process.readAllStandardOutput();
    // A tool that succeeds without printing gives an empty but non-null array, which keeps it
    // apart from a failure for callers that test isNull().
    return out.isNull() ? QByteArray("") : out;
}

// Median of a plane, robust against the moving bar.
int median(QByteArray plane)
{
    std::sort(plane.begin(), plane.end(), [](char a, char b) { return uint8_t(a) < uint8_t(b); });
    return plane.isEmpty() ? -1 : uint8_t(plane[plane.size() / 2]);
}

// NAL unit types of an Annex B payload.
QVector<int> nalTypes(const QByteArray &payload)
{
    QVector<int> types;
    // Looks for the three-byte start code 00 00 01. The four-byte form 00 00 00 01 matches one
    // position later, so both are found once. H.264 escapes this pattern inside a NAL unit, so a
    // match is a real start.
    for (int i = 0; i + 3 < payload.size(); ++i) {
        if (payload[i] == 0 && payload[i + 1] == 0 && payload[i + 2] == 1) {
            // The low five bits of the byte after the start code are the type: 0x67 & 0x1F is 7, a
            // sequence parameter set, and 0x65 & 0x1F is 5, an IDR slice.
            types << (uint8_t(payload[i + 3]) & 0x1F);
            i += 3;
        }
    }
    return types;
}

// In three seconds this gives 3 * 25 = 75 local, 45 remote and 15 content pictures plus 150 audio
// elements of 20 ms, under headers at 0, 1000 and 2000 ms. Tests append their own options to a
// copy.
const QStringList kMixed = {"--duration", "3", "--header-period", "1000", "--local", "h264:320x240@25",
                            "--remote", "h263:176x144@15", "--content", "h261:352x288@5:pattern", "--audio"};

}  // namespace

class TestLumogen : public QObject
{
    Q_OBJECT

private slots:
    void videoDecodes_data();
    void videoDecodes();
    void audioDecodes_data();
    void audioDecodes();
    void layout();
    void wrappedStamps();
    void indexOffset_data();
    void indexOffset();
    void damage_data();
    void damage();
    void codecChanges();
    void emptyPictures();
    void pictureCounter_data();
    void pictureCounter();
    void extraElements();
    void videoSkew();
    void rejectsBadOptions_data();
    void rejectsBadOptions();
};

void TestLumogen::videoDecodes_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("spec");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QVector<int>>("yuv");

    // 2 s with a header chunk every second.
    const QVector<int> red{81, 90, 240}, green{145, 54, 34}, blue{41, 240, 110}, yellow{210, 16, 146};
    QTest::newRow("h261 qcif local") << "--local" << "h261:176x144@10" << "h261" << 20 << red;
    QTest::newRow("h261 cif remote pattern") << "--remote" << "h261:352x288@15:pattern" << "h261" << 30 << green;
    QTest::newRow("h263 cif remote") << "--remote" << "h263:352x288@15" << "h263" << 30 << green;
    QTest::newRow("h263 id 53 content") << "--content" << "h263:128x96@5:id=53:color=yellow" << "h263" << 10
                                        << yellow;
    QTest::newRow("h264 local pattern") << "--local" << "h264:320x240@25:pattern" << "h264" << 50 << red;
    QTest::newRow("h264 content 720p") << "--content" << "h264:1280x720@5" << "h264" << 10 << blue;
}

void TestLumogen::videoDecodes()
{
    QFETCH(QString, option);
    QFETCH(QString, spec);
    QFETCH(QString, format);
    QFETCH(int, frames);
    QFETCH(QVector<int>, yuv);

    QString path, es;
    QVERIFY(LumoFixtures::make({"--duration", "2", "--header-period", "1000", option, spec}, &path));
    // Without its two dashes the option is also the stream name that dump() takes.
    const QString stream = option.mid(2);
    QVERIFY(LumoFixtures::dump(path, stream, &es));

    const QString out = QString::fromLatin1(tool(
        "ffprobe", {"-v", "error", "-f", format, "-i", es, "-show_entries", "frame=pict_type", "-of", "flat"}));
    // Only a failed or complaining tool gives a null string here, because tool() turns empty
    // output into a non-null one.
    QVERIFY2(!out.isNull(), "ffprobe reported errors");
    QStringList types;
    static const QRegularExpression typeRe("pict_type=\"(\\w)\"");
    for (auto it = typeRe.globalMatch(out); it.hasNext();)
        types << it.next().captured(1);
    QCOMPARE(types.size(), frames);
    if (format != "h261") {  // H.261 pictures carry no type
        QCOMPARE(types.count("I"), 2);
        QCOMPARE(types.first(), QString("I"));
        QCOMPARE(types.at(frames / 2), QString("I"));
    }

    const Parsed p = parse(path);
    const int type = stream == "content" ? 2 : 0;
    const QVector<Chunk> elements = p.elements(type, stream == "remote" ? 1 : 0);
    QCOMPARE(elements.size(), frames);
    // The picture in the middle falls on 1000 ms and must carry the very stamp of the second
    // header, as the decoding check further down starts from there.
    QCOMPARE(elements[frames / 2].stamp, p.headers()[1].stamp);
    if (format == "h264") {
        // One picture per element; parameter sets in front of every IDR picture.
        for (int i = 0; i < elements.size(); ++i) {
            const QVector<int> nals = nalTypes(elements[i].payload);
            // Type 1 is a slice of an ordinary picture and type 5 one of an IDR picture. A sum of
            // exactly one means that each element holds one picture coded as a single slice.
            QCOMPARE(nals.count(1) + nals.count(5), 1);
            if (i == 0 || i == frames / 2)
                QVERIFY(nals.contains(7) && nals.contains(8) && nals.contains(5));
        }
    }

    // Decoding can start at the second header chunk: its first picture stands alone and
    // shows the stream's colour.
    QFile tail(es + ".tail");
    QVERIFY(tail.open(QIODevice::WriteOnly));
    for (int i = frames / 2; i < frames; ++i)
        tail.write(elements[i].payload);
    tail.close();
    const QByteArray picture = tool("ffmpeg", {"-v", "error", "-f", format, "-i", tail.fileName(), "-frames:v", "1",
                                               "-f", "rawvideo", "-pix_fmt", "yuv420p", "-"});
    // Takes the size out of the spec: "h261:176x144@10" gives "176x144@10", then "176x144", then
    // 176 and 144. The size therefore has to be the second field of every row.
    const QStringList size = spec.section(':', 1, 1).section('@', 0, 0).split('x');
    const int w = size[0].toInt(), h = size[1].toInt();
    // In yuv420p a full Y plane is followed by U and V planes of a quarter of its size each. For
    // 176x144 that is 25344 + 6336 + 6336 = 38016 bytes, so V starts at w * h * 5 / 4. The
    // tolerance of 4 leaves room for the rounding of lossy coding.
    QCOMPARE(picture.size(), w * h * 3 / 2);
    QVERIFY(qAbs(median(picture.left(w * h)) - yuv[0]) <= 4);
    QVERIFY(qAbs(median(picture.mid(w * h, w * h / 4)) - yuv[1]) <= 4);
    QVERIFY(qAbs(median(picture.mid(w * h * 5 / 4)) - yuv[2]) <= 4);
}

void TestLumogen::audioDecodes_data()
{
    QTest::addColumn<int>("elementBytes");
    QTest::addColumn<int>("elements");
    // At 8 bytes per ms an element of 160 bytes lasts 20 ms, so two seconds hold 100 of them.
    // Twice the size halves the count.
    QTest::newRow("20 ms") << 160 << 100;
    QTest::newRow("40 ms") << 320 << 50;
}

void TestLumogen::audioDecodes()
{
    QFETCH(int, elementBytes);
    QFETCH(int, elements);

    QString path, raw;
    QVERIFY(LumoFixtures::make({"--duration", "2", "--audio", "--audio-element", QString::number(elementBytes)}, &path));
    const Parsed p = parse(path);
    const QVector<Chunk> audio = p.elements(1);
    QCOMPARE(audio.size(), elements);
    for (const Chunk &c : audio)
        QCOMPARE(c.length, qint64(elementBytes));
    // Stamps step by the element's duration (8 bytes per ms).
    QCOMPARE(audio[1].stamp - audio[0].stamp, uint32_t(elementBytes / 8));

    QVERIFY(LumoFixtures::dump(path, "audio", &raw));
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-f", "g722", "-i", raw, "-f", "s16le", "-"});
    QVERIFY(ffmpeg.waitForFinished(60000));
    QCOMPARE(ffmpeg.exitCode(), 0);
    QVERIFY(ffmpeg.readAllStandardError().isEmpty());
    // 16-bit samples, two per byte: the value the info block stores as the audio total.
    QCOMPARE(ffmpeg.readAllStandardOutput().size(), 4 * elementBytes * elements);
}

void TestLumogen::layout()
{
    QString path;
    QVERIFY(LumoFixtures::make(QStringList(kMixed) << "--start" << "1700000100" << "--base" << "70000", &path));
    const Parsed p = parse(path);
    const QByteArray &b = p.bytes;
    QCOMPARE(b.left(4), QByteArray("AVI0"));
    QCOMPARE(be(b, 18, 4), quint64(1700000100));
    QCOMPARE(be(b, 22, 4), quint64(1700000103));
    // Without a trailing index the element data end with the file, so the stored offset equals the
    // file size.
    QCOMPARE(be(b, 26, 6), quint64(b.size()));
    QCOMPARE(p.stop, QString());

    const QVector<Chunk> headers = p.headers();
    QCOMPARE(headers.size(), 3);
    // The info block fills bytes 416 to 439, so the first header has to reach at least 440,
    // counting the 18 bytes its length leaves out.
    QVERIFY(18 + headers[0].length >= 440);
    // Audio is switched on in kMixed but gets no codec entry. Every header repeats the full list,
    // not just the first.
    const QVector<Entry> entries = {{0, 54, 0}, {0, 52, 1}, {2, 51, 0}};
    for (int i = 0; i < headers.size(); ++i) {
        QCOMPARE(headers[i].stamp, uint32_t(70000 + 1000 * i));
        QCOMPARE(headers[i].entries, entries);
    }

    // Info block totals against the payloads actually there.
    qint64 totals[4] = {};
    for (const Chunk &c : p.elements()) {
        // Sorts the payload bytes into the order of the info block: local, remote, content, audio.
        // Video of type 0 uses its sub as the index, which fits the four slots because kMixed has
        // only subs 0 and 1 there.
        const int stream = c.type == 1 ? 3 : c.type == 2 ? 2 : c.sub;
        totals[stream] += c.length;
    }
    QCOMPARE(b.mid(416, 4), QByteArray("INFO"));
    QCOMPARE(be(b, 420, 4), quint64(3000));
    QCOMPARE(be(b, 424, 4), quint64(totals[0]));
    QCOMPARE(be(b, 428, 4), quint64(totals[1]));
    QCOMPARE(be(b, 432, 4), quint64(totals[2]));
    // The audio total counts decoded samples, not stored bytes. Each G.722 byte becomes two 16-bit
    // samples, hence the factor 4.
    QCOMPARE(be(b, 436, 4), quint64(4 * totals[3]));
    QCOMPARE(p.elements(0, 0).size(), 75);
    QCOMPARE(p.elements(0, 1).size(), 45);
    QCOMPARE(p.elements(2).size(), 15);
    QCOMPARE(p.elements(1).size(), 150);

    // Everything in time order, the first element at the base, headers before their elements.
    uint32_t last = 0;
    for (const Chunk &c : p.chunks) {
        QVERIFY(c.stamp >= last);
        last = c.stamp;
    }
    QCOMPARE(p.elements().first().stamp, uint32_t(70000));
    QVERIFY(p.elements().last().stamp < 73000);

    // Without the info block the first header only carries its codec entries.
    QString plain;
    QVERIFY(LumoFixtures::make(QStringList(kMixed) << "--info" << "off", &plain));
    const Parsed q = parse(plain);
    QVERIFY(q.bytes.mid(416, 4) != "INFO");
    // The fixed part and the three codec entries take 32 + 96 = 128 bytes. The stored length
    // leaves out 18 of them, which makes 110.
    QCOMPARE(q.headers()[0].length, qint64(32 + 3 * 32 - 18));
    QCOMPARE(q.elements().size(), p.elements().size());
}

void TestLumogen::wrappedStamps()
{
    const uint32_t base = 4294960000u;  // wraps 7.3 s in
    QString path;
    QVERIFY(LumoFixtures::make({"--duration", "10", "--local", "h264:176x144@10", "--audio", "--base",
                                QString::number(base)},
                               &path));
    const Parsed p = parse(path);
    QCOMPARE(p.headers().size(), 5);
    // The fifth header at 8000 ms shows the period used when no option sets one, 2000 ms. Its
    // stamp has already wrapped: 4294960000 + 8000 - 4294967296 = 704.
    QCOMPARE(p.headers()[4].stamp, uint32_t(base + 8000u));
    bool wrapped = false;
    uint32_t lastRelative = 0;
    for (const Chunk &c : p.chunks) {
        const uint32_t relative = c.stamp - base;  // modulo 2^32
        // Order is checked on the distance from the base, because the raw stamps fall back to 0 in
        // the middle. A stamp before the base would give a huge distance and fail the upper limit.
        QVERIFY(relative >= lastRelative && relative < 10000);
        lastRelative = relative;
        wrapped = wrapped || c.stamp < base;
    }
    // Makes sure that the recording really crosses the wrap, without which the loop would prove
    // nothing special.
    QVERIFY(wrapped);
    QCOMPARE(p.elements().first().stamp, base);
}

void TestLumogen::indexOffset_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");  // "end", "zero", "beyond", "end-100"
    QTest::addColumn<int>("trailing");
    QTest::newRow("correct") << QStringList{"--index-offset", "correct"} << "end" << 0;
    // No index offset is given here, so this row also shows that "correct" is the default.
    QTest::newRow("correct with trailing index") << QStringList{"--trailing", "1000"} << "end" << 1000;
    QTest::newRow("zero") << QStringList{"--index-offset", "zero", "--trailing", "64"} << "zero" << 64;
    QTest::newRow("beyond") << QStringList{"--index-offset", "beyond"} << "beyond" << 0;
    QTest::newRow("short") << QStringList{"--index-offset", "minus:100"} << "end-100" << 0;
    // The value is 2^40 + 2^8, stored as 01 00 00 00 01 00. A writer that kept only 32 bits would
    // leave 256.
    QTest::newRow("48-bit value") << QStringList{"--index-offset", "0x10000000100"} << "value" << 0;
}

void TestLumogen::indexOffset()
{
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    QFETCH(int, trailing);

    QString path;
    QVERIFY(LumoFixtures::make(QStringList(kMixed) << args, &path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    const qint64 endOfElements = b.size() - trailing;
    QVERIFY(endOfElements > 440);
    // The element data end where the last element ends, whatever the header says.
    QCOMPARE(b.mid(int(endOfElements), 4), trailing ? QByteArray("INDX") : QByteArray());
    const quint64 index = be(b, 26, 6);
    if (expected == "end")
        QCOMPARE(index, quint64(endOfElements));
    else if (expected == "zero")
        QCOMPARE(index, quint64(0));
    else if (expected == "beyond")
        QVERIFY(index > quint64(b.size()));
    else if (expected == "end-100")
        QCOMPARE(index, quint64(endOfElements - 100));
    else
        QCOMPARE(index, quint64(0x10000000100));
}

void TestLumogen::damage_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("truncate fraction") << "truncate:0.5";
    QTest::newRow("truncate bytes") << "truncate:1000";
    QTest::newRow("bad tag") << "badtag:5";
    QTest::newRow("huge length") << "hugelen:3";
    QTest::newRow("garbage region") << "garbage:2000:100";
    QTest::newRow("garbage payloads") << "payload:remote:2";
    QTest::newRow("early stamp") << "stamp:4:-100000";
}

void TestLumogen::damage()
{
    QFETCH(QString, damage);

    QString cleanPath, path;
    QVERIFY(LumoFixtures::make(kMixed, &cleanPath));
    QVERIFY(LumoFixtures::make(QStringList(kMixed) << "--damage" << damage, &path));
    const Parsed clean = parse(cleanPath);
    const Parsed p = parse(path);
    const QByteArray &a = clean.bytes;
    const QByteArray &b = p.bytes;
    const QVector<Chunk> elements = clean.elements();

    // Bytes that differ from the undamaged recording.
    auto changedRange = [&](int *first, int *last) {
        *first = -1;
        for (int i = 0; i < qMin(a.size(), b.size()); ++i) {
            if (a[i] != b[i]) {
                if (*first < 0)
                    *first = i;
                *last = i;
            }
        }
    };
    int first = -1, last = -1;
    changedRange(&first, &last);

    if (damage == "truncate:0.5") {
        QCOMPARE(b.size(), a.size() / 2);
        QCOMPARE(first, -1);
        QCOMPARE(p.stop, QString("short"));
    } else if (damage == "truncate:1000") {
        QCOMPARE(b.size(), 1000);
        QCOMPARE(first, -1);
    } else if (damage == "badtag:5") {
        QCOMPARE(b.size(), a.size());
        // Damage options count elements from 0 and skip headers, just like the list from
        // elements(). Element 5 is the sixth, so five remain readable before it.
        QCOMPARE(b.mid(int(elements[5].offset), 4), QByteArray("BAD!"));
        QCOMPARE(p.stop, QString("tag"));
        QCOMPARE(p.elements().size(), 5);
        // The first and the last of the four tag bytes both differ from the original, so the
        // change spans exactly the tag.
        QCOMPARE(last - first, 3);
    } else if (damage == "hugelen:3") {
        QCOMPARE(be(b, elements[3].offset + 10, 4), quint64(0xFFFFFF00));
        QCOMPARE(p.stop, QString("short"));
        QCOMPARE(p.elements().size(), 3);
        // The range is checked rather than its exact ends, since a byte of the old length may
        // happen to equal the new one.
        QVERIFY(first >= elements[3].offset + 10 && last < elements[3].offset + 14);
    } else if (damage == "stamp:4:-100000") {
        // The subtraction is modulo 2^32, so the expected value holds even for a stamp below
        // 100000. The walk does not depend on stamps, hence the unchanged number of chunks.
        QCOMPARE(p.elements()[4].stamp, elements[4].stamp - 100000u);
        QVERIFY(first >= elements[4].offset + 6 && last < elements[4].offset + 10);
        QCOMPARE(p.chunks.size(), clean.chunks.size());
    } else if (damage == "garbage:2000:100") {
        QCOMPARE(b.size(), a.size());
        // Garbage may match the original by chance at some positions, so the changed range may be
        // a little shorter than the 100 bytes asked for.
        QVERIFY(first >= 2000 && last < 2100 && last - first > 80);
    } else {
        // Every second remote payload replaced, lengths and everything else kept.
        QCOMPARE(p.chunks.size(), clean.chunks.size());
        int changed = 0;
        for (int i = 0; i < p.chunks.size(); ++i) {
            const Chunk &x = clean.chunks[i];
            const Chunk &y = p.chunks[i];
            QCOMPARE(y.length, x.length);
            // The first 18 bytes hold tag, type, stamp and length, so this shows that only
            // payloads were touched.
            QCOMPARE(b.mid(int(y.offset), 18), a.mid(int(x.offset), 18));
            const bool remote = !x.header && x.type == 0 && x.sub == 1;
            if (!remote || x.payload == y.payload)
                QCOMPARE(y.payload, x.payload);
            else
                ++changed;
        }
        // The count is rounded up because replacement starts with the first remote element: of 45,
        // numbers 0, 2 up to 44 are replaced, which makes 23.
        QCOMPARE(changed, (clean.elements(0, 1).size() + 1) / 2);
    }
}

void TestLumogen::codecChanges()
{
    QString path;
    QVERIFY(LumoFixtures::make({"--duration", "3", "--header-period", "1000", "--local", "h264:176x144@10",
                                "--remote", "h261:176x144@10", "--change", "local@1=h263:176x144@10",
                                "--change", "remote@2=none"},
                               &path));
    const Parsed p = parse(path);
    const QVector<Chunk> headers = p.headers();
    QCOMPARE(headers.size(), 3);
    QCOMPARE(headers[0].entries, (QVector<Entry>{{0, 54, 0}, {0, 51, 1}}));
    QCOMPARE(headers[1].entries, (QVector<Entry>{{0, 52, 0}, {0, 51, 1}}));
    // The number after the @ is a header index from 0, so remote@2 takes effect with the third
    // header. The stream keeps its entry there, with codec id 0.
    QCOMPARE(headers[2].entries, (QVector<Entry>{{0, 52, 0}, {0, 0, 1}}));

    // H.264 start codes before the change, H.263 picture start codes after it.
    const QVector<Chunk> local = p.elements(0, 0);
    QCOMPARE(local.size(), 30);
    // The change comes with the header at 1000 ms, so at 10 frames a second pictures 0 to 9 are
    // H.264. The H.263 picture start code is 22 bits long, which is why only the top six bits of
    // the third byte are compared.
    for (int i = 0; i < local.size(); ++i) {
        const QByteArray &d = local[i].payload;
        if (i < 10)
            QVERIFY(d.startsWith(QByteArray("\x00\x00\x00\x01", 4)));
        else
            QVERIFY(d.startsWith(QByteArray("\x00\x00", 2)) && (uint8_t(d[2]) & 0xFC) == 0x80);
    }
    const QVector<Chunk> remote = p.elements(0, 1);
    QCOMPARE(remote.size(), 20);
    QVERIFY(remote.last().stamp < headers[2].stamp);
}

void TestLumogen::emptyPictures()
{
    QString path, es;
    QVERIFY(LumoFixtures::make({"--duration", "2", "--local", "h264:176x144@10:empty=4"}, &path));
    const Parsed p = parse(path);
    const QVector<Chunk> local = p.elements(0, 0);
    // Two seconds at 10 frames a second are 20 pictures, and empty=4 adds one element for every
    // four of them: 20 + 20 / 4 = 25.
    QCOMPARE(local.size(), 25);
    int empty = 0;
    for (const Chunk &c : local)
        empty += c.length == 0;
    QCOMPARE(empty, 5);
    // The zero-size elements come in addition to the pictures, which still decode.
    QVERIFY(LumoFixtures::dump(path, "local", &es));
    const QByteArray out = tool("ffprobe", {"-v", "error", "-f", "h264", "-i", es, "-count_frames", "-show_entries",
                                            "stream=nb_read_frames", "-of", "csv=p=0"});
    QCOMPARE(out.trimmed(), QByteArray("20"));
}

void TestLumogen::pictureCounter_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<QString>("format");
    QTest::newRow("h261 small blocks") << "h261:176x144@25:counter:color=blue" << "h261";
    QTest::newRow("h263 small blocks") << "h263:128x96@25:counter:pattern" << "h263";
    QTest::newRow("h264 large blocks") << "h264:320x240@25:counter:color=white" << "h264";
}

void TestLumogen::pictureCounter()
{
    QFETCH(QString, spec);
    QFETCH(QString, format);

    QString path, es;
    QVERIFY(LumoFixtures::make({"--duration", "2", "--header-period", "1000", "--local", spec}, &path));
    QVERIFY(LumoFixtures::dump(path, "local", &es));
    const QByteArray video = tool("ffmpeg", {"-v", "error", "-f", format, "-i", es, "-f", "rawvideo", "-pix_fmt",
                                             "yuv420p", "-"});
    const QStringList size = spec.section(':', 1, 1).section('@', 0, 0).split('x');
    const int w = size[0].toInt(), h = size[1].toInt();
    const int frameSize = w * h * 3 / 2;
    QCOMPARE(video.size(), 50 * frameSize);
    for (int i = 0; i < 50; ++i) {
        const auto *luma = reinterpret_cast<const uint8_t *>(video.constData() + i * frameSize);
        // The number painted into each picture must equal its place in the decoded stream, so a
        // lost, doubled or swapped picture shows up. Counting goes on across the second header at
        // picture 25.
        QCOMPARE(LumoFixtures::pictureNumber(luma, w, w), i);
    }
}

void TestLumogen::extraElements()
{
    QString cleanPath, path;
    QVERIFY(LumoFixtures::make(kMixed, &cleanPath));
    QVERIFY(LumoFixtures::make(QStringList(kMixed) << "--extra" << "0:2:500:10" << "--extra" << "3:0:1000", &path));
    const Parsed clean = parse(cleanPath);
    const Parsed p = parse(path);
    const QVector<Chunk> stray = p.elements(0, 2);
    // The option reads type, sub, period in ms and size. The first stray element comes one period
    // after the start, so three seconds hold 500 up to 2500 ms, which is five. The second option
    // adds those at 1000 and 2000 ms.
    QCOMPARE(stray.size(), 5);
    for (int i = 0; i < stray.size(); ++i) {
        QCOMPARE(stray[i].stamp, clean.elements().first().stamp + 500u * (i + 1));
        QCOMPARE(stray[i].length, qint64(10));
    }
    QCOMPARE(p.elements(3).size(), 2);
    // The streams themselves and the info block do not change.
    QCOMPARE(p.elements().size(), clean.elements().size() + 7);
    // These 24 bytes are the whole info block: tag, duration and four totals. Stray elements are
    // not counted in it.
    QCOMPARE(p.bytes.mid(416, 24), clean.bytes.mid(416, 24));
    QCOMPARE(p.elements(0, 0).size(), clean.elements(0, 0).size());
}

void TestLumogen::videoSkew()
{
    QString cleanPath, path;
    QVERIFY(LumoFixtures::make(kMixed, &cleanPath));
    QVERIFY(LumoFixtures::make(QStringList(kMixed) << "--video-skew" << "300", &path));
    const Parsed clean = parse(cleanPath);
    const Parsed p = parse(path);
    // Describes an element without its place in the file. The unsorted lists must differ and the
    // sorted ones agree, so the skew may only reorder elements, not restamp, drop or resize them.
    auto key = [](const Chunk &c) {
        return QStringLiteral("%1/%2/%3/%4").arg(c.type).arg(c.sub).arg(c.stamp).arg(c.length);
    };
    QStringList a, b;
    for (const Chunk &c : clean.elements())
        a << key(c);
    for (const Chunk &c : p.elements())
        b << key(c);
    QVERIFY(a != b);
    a.sort();
    b.sort();
    QCOMPARE(b, a);

    // Video lags audio by up to 300 ms in the file, but never crosses a header chunk.
    uint32_t header = 0, latestAudio = 0, maxLag = 0;
    for (const Chunk &c : p.chunks) {
        if (c.header) {
            header = c.stamp;
            continue;
        }
        // Every element has to stay within the second that its header opens, however far it is
        // delayed.
        QVERIFY(c.stamp >= header && c.stamp < header + 1000);
        if (c.type == 1)
            latestAudio = c.stamp;
        else if (latestAudio > c.stamp)
            maxLag = qMax(maxLag, latestAudio - c.stamp);
    }
    // The lower limit shows that the skew has a real effect, and the upper one that it stays
    // within the 300 ms asked for.
    QVERIFY(maxLag >= 200 && maxLag <= 300);
}

void TestLumogen::rejectsBadOptions_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("h261 size") << QStringList{"--local", "h261:320x240"};
    QTest::newRow("h263 size") << QStringList{"--local", "h263:640x480"};
    QTest::newRow("odd h264 size") << QStringList{"--local", "h264:321x240"};
    QTest::newRow("unknown codec") << QStringList{"--local", "vp8"};
    QTest::newRow("unknown colour") << QStringList{"--local", "h264:color=purple"};
    // One second at 5 frames a second has only five elements, so there is no element 500 to
    // damage.
    QTest::newRow("element out of range") << QStringList{"--local", "h264:176x144@5", "--damage", "badtag:500"};
    QTest::newRow("bad damage") << QStringList{"--damage", "shred:3"};
    QTest::newRow("bad info") << QStringList{"--info", "maybe"};
    QTest::newRow("bad extra") << QStringList{"--extra", "0:2"};
    // One second with a header every 500 ms has headers 0 and 1, so a change at header 2 could
    // never take effect.
    QTest::newRow("change after the last header") << QStringList{"--local", "h264", "--header-period", "500",
                                                                 "--change", "local@2=none"};
}

void TestLumogen::rejectsBadOptions()
{
    QFETCH(QStringList, args);
    QString path;
    QVERIFY(!LumoFixtures::make(QStringList{"--duration", "1"} << args, &path));
}

QTEST_GUILESS_MAIN(TestLumogen)
#include "tst_lumogen.moc"
