// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line parsing, path encoding, message framing and the shipped layout.ini.
#include "ClockTime.h"
#include "CommandLine.h"
#include "ConversionJob.h"
#include "ExitCodes.h"
#include "IfConvertAVI.h"
#include "LayoutFile.h"
#include "PathCodec.h"
#include "ProgressChannel.h"
#include "RecordingInfo.h"

#include <QtTest>

using namespace lumoconv;

// Feeds fixed inputs to the converter's smaller parts and compares results, without converting a
// recording. Most tests come in pairs: a _data method builds a table of inputs and expected
// values, and the method of the same name runs once per row, fetching columns by name. The column
// types and names used in both halves must therefore agree. The layout tests instead load a
// shipped or freshly written ini file, and the progress test calls a job's slot directly and
// inspects what a recording listener collected. Tests share no fixture state, so each builds its
// own objects and can run alone.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// Builds caller-form arguments with the production encoder, so rows using it cannot notice an
// error that encoder and decoder share. pathEncoding closes that gap by comparing the encoder with
// a fixed string and with Qt's own bytes.
QString b64(const QString& path)
{
    return encodePathArgument(path);
}

// Collects callbacks in two separate lists, so a test can tell "not reported" (empty list) from
// "reported as 0". The relative order of a progress call and a seconds call is not kept.
struct RecordedReport : ProgressReport {
    QList<int> values;
    QList<int> seconds;
    void progress(int value) override { values.append(value); }
    void secondsLeft(int s) override { seconds.append(s); }
    void finished() override {}
};

}  // namespace

// QtTest runs the private slots in declaration order and treats a name ending in _data as the
// table for the slot without that ending. A new test must be declared here to run, and a misspelt
// _data name leaves its test without a table. Q_OBJECT in a .cpp file is also why the generated
// .moc is included at the end.
class TestLumoConverterParts : public QObject {
    Q_OBJECT
private slots:
    void clockTimes_data();
    void clockTimes();
    void pathEncoding_data();
    void pathEncoding();
    void pathDecodingRejects_data();
    void pathDecodingRejects();
    void callerForm_data();
    void callerForm();
    void plainForm_data();
    void plainForm();
    void memoryLimit_data();
    void memoryLimit();
    void badCommandLines_data();
    void badCommandLines();
    void messageFraming_data();
    void messageFraming();
    void outputNames_data();
    void outputNames();
    void shippedLayoutsMatchEngine();
    void shippedDefaultsFitTheirMask();
    void layoutFileRules();
    void engineProgressMapping_data();
    void engineProgressMapping();
};

void TestLumoConverterParts::pathEncoding_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("base64");
    // "C:/a" as UTF-16LE: 43 00 3A 00 2F 00 61 00.
    QTest::newRow("ascii") << "C:/a" << "QwA6AC8AYQA=";
    // An empty base64 cell means that no fixed text is expected; the row is still checked against
    // Qt's bytes and by the round trip.
    QTest::newRow("non-ascii") << QString::fromUtf8("D:/Räume/会议.lumo") << QString();
    // U+1F3A5 needs the surrogate pair D83C DFA5, so this one character takes four bytes. An
    // encoder that handled one 16-bit unit per character would break here.
    QTest::newRow("outside BMP") << QString::fromUtf8("/tmp/\U0001F3A5.lumo") << QString();
}

// Checks encoding three ways: against a literal where the row has one, against bytes taken from
// QString's own storage, and by decoding back. The byte count is size() * 2 because size() counts
// UTF-16 units, not characters: "C:/a" gives 8 bytes.
void TestLumoConverterParts::pathEncoding()
{
    QFETCH(QString, path);
    QFETCH(QString, base64);
    const QString encoded = encodePathArgument(path);
    if (!base64.isEmpty())
        QCOMPARE(encoded, base64);
    // Independent of our encoder: Qt's own UTF-16 bytes on a little-endian machine.
    QByteArray bytes(reinterpret_cast<const char*>(path.utf16()), path.size() * 2);
    // The in-memory bytes match the little-endian wire form only on a machine of that byte order;
    // elsewhere the literal and the round trip remain as checks.
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian)
        QCOMPARE(encoded, QString::fromLatin1(bytes.toBase64()));
    QCOMPARE(decodePathArgument(encoded), path);
    // The decoder must also accept the text wrapped in double quotes and give the same path.
    QCOMPARE(decodePathArgument(QLatin1Char('"') + encoded + QLatin1Char('"')), path);
}

void TestLumoConverterParts::pathDecodingRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("not base64") << "%%%%";
    // The bytes are 43 00 3A 00 2F: two whole UTF-16 units and half of a third. Rejecting the text
    // keeps a truncated argument from turning into a shorter, wrong path.
    QTest::newRow("odd byte count") << "QwA6AC8=";  // 5 bytes
}

// Failure is signalled by a null string, so isNull() is tested rather than isEmpty(), which would
// also accept an empty but non-null result.
void TestLumoConverterParts::pathDecodingRejects()
{
    QFETCH(QString, text);
    QVERIFY(decodePathArgument(text).isNull());
}

// The caller form passes paths encoded and gives -l a count followed by layout numbers. Here "-l 1
// 4" means one layout, number 4, not layouts 1 and 4.
void TestLumoConverterParts::callerForm_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QList<int>>("layouts");
    QTest::addColumn<int>("announced");
    QTest::addColumn<int>("port");

    const QString src = QStringLiteral("C:/rec/meeting.lumo");
    const QString out = QStringLiteral("D:/out/meeting.lumo");
    QTest::newRow("the player's line") << QStringList{"-u", b64(src), "-o", b64(out), "-l", "1", "4", "-s", "4500"}
                                       << src << out << QList<int>{4} << 1 << 4500;
    // A count of 0 is valid and leaves the layout list empty.
    QTest::newRow("nothing selected") << QStringList{"-u", b64(src), "-o", b64(out), "-l", "0", "-s", "4500"}
                                      << src << out << QList<int>{} << 0 << 4500;
    // Rows skipped after the count was written: the numbers that follow count.
    QTest::newRow("count above numbers") << QStringList{"-u", b64(src), "-l", "3", "2", "9", "-s", "7000"}
                                         << src << QString() << QList<int>{2, 9} << 3 << 7000;
    // Without -s the port stays 0, and without -o the output path stays empty.
    QTest::newRow("no -s, no -o") << QStringList{"-u", b64(src), "-l", "2", "3", "11"}
                                  << src << QString() << QList<int>{3, 11} << 2 << 0;
    // Backslashes in the decoded paths come out as forward slashes, for the source and the output
    // alike. The row also leaves out -l, which is accepted and gives no layouts and an announced
    // count of 0.
    QTest::newRow("backslashes") << QStringList{"-u", b64("C:\\rec\\m.lumo"), "-o", b64("D:\\out\\m.lumo")}
                                 << "C:/rec/m.lumo" << "D:/out/m.lumo" << QList<int>{} << 0 << 0;
}

// Parses each row and checks the whole request. The announced count and the list of layouts are
// compared separately because they may differ: "-l 3 2 9" announces 3 but yields only 2 and 9.
void TestLumoConverterParts::callerForm()
{
    QFETCH(QStringList, args);
    Request r;
    const ParseResult result = parseCommandLine(args, r);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(r.callerForm);
    QCOMPARE(r.mode, Request::Convert);
    QFETCH(QString, source);
    QCOMPARE(r.sources, QStringList{source});
    QFETCH(QString, output);
    QCOMPARE(r.outputPath, output);
    QFETCH(QList<int>, layouts);
    QCOMPARE(r.layouts, layouts);
    QFETCH(int, announced);
    QCOMPARE(r.announcedLayouts, announced);
    QFETCH(int, port);
    QCOMPARE(r.port, port);
    // None of the rows names a format or asks for a label, so these are the caller form's
    // defaults: mov and no label. The plain form defaults to mp4.
    QCOMPARE(r.suffix, QStringLiteral("mov"));
    QVERIFY(!r.label);
}

// The mode column holds int, so the enum needs no metatype of its own; plainForm casts the parsed
// mode the same way before comparing.
void TestLumoConverterParts::plainForm_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QList<int>>("layouts");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("outputDir");
    QTest::addColumn<bool>("label");

    QTest::newRow("defaults") << QStringList{"a.lumo"} << int(Request::Convert) << QStringList{"a.lumo"}
                              << QList<int>{} << "mp4" << "" << false;
    // An option's value may follow as the next argument or after "=", and both spellings mix in
    // one line. Repeated --layout options add up in the order given, here 3 then 11.
    QTest::newRow("everything") << QStringList{"--format", "mov", "--layout", "3", "--layout=11", "--label",
                                               "--output-dir", "/o", "a.lumo", "b.lumo"}
                                << int(Request::Convert) << QStringList{"a.lumo", "b.lumo"} << QList<int>{3, 11}
                                << "mov" << "/o" << true;
    // The format is matched without regard to case and stored in lower case, which matters because
    // the suffix is compared exactly.
    QTest::newRow("format=, case") << QStringList{"--format=MOV", "x.lumo"} << int(Request::Convert)
                                   << QStringList{"x.lumo"} << QList<int>{} << "mov" << "" << false;
    // After "--" an argument that looks like an option is taken as a source file.
    QTest::newRow("after --") << QStringList{"--", "--odd.lumo"} << int(Request::Convert)
                              << QStringList{"--odd.lumo"} << QList<int>{} << "mp4" << "" << false;
    QTest::newRow("info") << QStringList{"--info", "r.lumo"} << int(Request::Info) << QStringList{"r.lumo"}
                          << QList<int>{} << "mp4" << "" << false;
    QTest::newRow("list") << QStringList{"--list-layouts=r.lumo"} << int(Request::ListLayouts)
                          << QStringList{"r.lumo"} << QList<int>{} << "mp4" << "" << false;
    // Help ends the parse successfully, so the unknown --bogus behind it is not refused, while the
    // source read before it stays in the request.
    QTest::newRow("help wins") << QStringList{"a.lumo", "--help", "--bogus"} << int(Request::Help)
                               << QStringList{"a.lumo"} << QList<int>{} << "mp4" << "" << false;
    QTest::newRow("version wins") << QStringList{"a.lumo", "--version", "--bogus"} << int(Request::Version)
                                  << QStringList{"a.lumo"} << QList<int>{} << "mp4" << "" << false;
}

// Besides the row's columns, two facts hold for all plain lines here: callerForm stays false and
// the port stays 0.
void TestLumoConverterParts::plainForm()
{
    QFETCH(QStringList, args);
    Request r;
    const ParseResult result = parseCommandLine(args, r);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(!r.callerForm);
    QFETCH(int, mode);
    QCOMPARE(int(r.mode), mode);
    QFETCH(QStringList, sources);
    QCOMPARE(r.sources, sources);
    QFETCH(QList<int>, layouts);
    QCOMPARE(r.layouts, layouts);
    QFETCH(QString, suffix);
    QCOMPARE(r.suffix, suffix);
    QFETCH(QString, outputDir);
    QCOMPARE(r.outputDir, outputDir);
    QFETCH(bool, label);
    QCOMPARE(r.label, label);
    QCOMPARE(r.port, 0);
}

// --memory-limit in both forms; without it the engine's default (0). After the caller form's
// layout numbers it ends them.
void TestLumoConverterParts::memoryLimit_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("callerForm");
    QTest::addColumn<int>("megabytes");
    QTest::addColumn<QList<int>>("layouts");
    const QString src = b64(QStringLiteral("/r/m.lumo"));
    QTest::newRow("plain, none") << QStringList{"a.lumo"} << false << 0 << QList<int>{};
    QTest::newRow("plain") << QStringList{"--memory-limit", "450", "--layout", "3", "a.lumo"} << false << 450
                           << QList<int>{3};
    QTest::newRow("plain, =") << QStringList{"a.lumo", "--memory-limit=4096"} << false << 4096 << QList<int>{};
    QTest::newRow("caller, none") << QStringList{"-u", src, "-l", "0", "-s", "4500"} << true << 0 << QList<int>{};
    // The count 2 is followed by 3 and 11, then the option ends the numbers. Its value 800 must
    // land in the memory limit and not in the layout list.
    QTest::newRow("caller, after -l") << QStringList{"-u", src, "-l", "2", "3", "11", "--memory-limit", "800"} << true
                                      << 800 << QList<int>{3, 11};
    // The limit may come before -u; the line is still recognised as the caller form.
    QTest::newRow("caller, first") << QStringList{"--memory-limit=600", "-u", src} << true << 600 << QList<int>{};
}

// QTEST fetches the named column and compares it with the given value, so each name must match an
// addColumn call and each column type must match the field.
void TestLumoConverterParts::memoryLimit()
{
    QFETCH(QStringList, args);
    Request r;
    const ParseResult result = parseCommandLine(args, r);
    QVERIFY2(result.ok, qPrintable(result.error));
    QTEST(r.callerForm, "callerForm");
    QTEST(r.memoryLimitMB, "megabytes");
    QTEST(r.layouts, "layouts");
}

// The exit code depends on which part is wrong. A missing or undecodable source gives
// ExitBadInput, an unusable output argument gives ExitBadOutputDir, and the other mistakes listed
// give ExitConvertFailed.
void TestLumoConverterParts::badCommandLines_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    const QString src = b64(QStringLiteral("/r/m.lumo"));
    QTest::newRow("nothing") << QStringList{} << int(ExitBadInput);
    QTest::newRow("-u without value") << QStringList{"-u"} << int(ExitBadInput);
    QTest::newRow("-u not base64") << QStringList{"-u", "#!"} << int(ExitBadInput);
    QTest::newRow("no -u") << QStringList{"-l", "1", "3"} << int(ExitBadInput);
    QTest::newRow("-o not base64") << QStringList{"-u", src, "-o", "#!"} << int(ExitBadOutputDir);
    QTest::newRow("-l without count") << QStringList{"-u", src, "-l"} << int(ExitConvertFailed);
    QTest::newRow("-l negative") << QStringList{"-u", src, "-l", "-1"} << int(ExitConvertFailed);
    QTest::newRow("-s zero") << QStringList{"-u", src, "-s", "0"} << int(ExitConvertFailed);
    QTest::newRow("-s 65535 (no control port)") << QStringList{"-u", src, "-s", "65535"} << int(ExitConvertFailed);
    QTest::newRow("-s text") << QStringList{"-u", src, "-s", "port"} << int(ExitConvertFailed);
    QTest::newRow("stray argument") << QStringList{"-u", src, "extra"} << int(ExitConvertFailed);
    QTest::newRow("unknown option") << QStringList{"--fast", "a.lumo"} << int(ExitConvertFailed);
    QTest::newRow("format avi") << QStringList{"--format", "avi", "a.lumo"} << int(ExitConvertFailed);
    QTest::newRow("format missing") << QStringList{"a.lumo", "--format"} << int(ExitConvertFailed);
    QTest::newRow("layout text") << QStringList{"--layout", "big", "a.lumo"} << int(ExitConvertFailed);
    QTest::newRow("no source") << QStringList{"--layout", "3"} << int(ExitBadInput);
    QTest::newRow("empty output dir") << QStringList{"--output-dir=", "a.lumo"} << int(ExitBadOutputDir);
    QTest::newRow("info with two") << QStringList{"--info", "a.lumo", "b.lumo"} << int(ExitConvertFailed);
    // The info mode takes exactly one source and refuses conversion options such as --layout or
    // --memory-limit instead of ignoring them.
    QTest::newRow("info with layout") << QStringList{"--info", "a.lumo", "--layout", "1"} << int(ExitConvertFailed);
    QTest::newRow("memory limit 0") << QStringList{"--memory-limit", "0", "a.lumo"} << int(ExitConvertFailed);
    QTest::newRow("memory limit text") << QStringList{"--memory-limit=lots", "a.lumo"} << int(ExitConvertFailed);
    QTest::newRow("memory limit missing") << QStringList{"a.lumo", "--memory-limit"} << int(ExitConvertFailed);
    QTest::newRow("memory limit negative, caller") << QStringList{"-u", src, "--memory-limit", "-5"}
                                                   << int(ExitConvertFailed);
    // 99999999999 does not fit a 32-bit int, whose largest value is 2147483647, so it must be
    // refused rather than wrapped into some other limit.
    QTest::newRow("memory limit too big") << QStringList{"--memory-limit", "99999999999", "a.lumo"}
                                          << int(ExitConvertFailed);
    QTest::newRow("info with memory limit") << QStringList{"--info", "a.lumo", "--memory-limit", "500"}
                                            << int(ExitConvertFailed);
}

// A refused line must supply both the exit code and a non-empty error text.
void TestLumoConverterParts::badCommandLines()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    Request r;
    const ParseResult result = parseCommandLine(args, r);
    QVERIFY(!result.ok);
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY(!result.error.isEmpty());
}

// A message is five bytes: one for the type, then the value as a signed 32-bit little-endian
// integer. For 300, which is 0x012C, the value bytes are 2c 01 00 00; -2 becomes fe ff ff ff. The
// finished message also carries its four value bytes, so the length does not vary by type.
void TestLumoConverterParts::messageFraming_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("progress 196") << 0 << 196 << QByteArray::fromHex("00c4000000");
    QTest::newRow("seconds left 300") << 1 << 300 << QByteArray::fromHex("012c010000");
    QTest::newRow("finished") << 2 << 0 << QByteArray::fromHex("0200000000");
    QTest::newRow("negative") << 0 << -2 << QByteArray::fromHex("00feffffff");
    QTest::newRow("large") << 1 << 0x12345678 << QByteArray::fromHex("0178563412");
}

void TestLumoConverterParts::messageFraming()
{
    QFETCH(int, type);
    QFETCH(int, value);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeMessage(quint8(type), value), bytes);
}

void TestLumoConverterParts::outputNames_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("name");
    QTest::newRow("player's example") << "D:/out/meeting.lumo" << "Near" << "mov" << "D:/out/meeting_Near.mov";
    QTest::newRow("mp4") << "/r/meeting.lumo" << "Near-Far" << "mp4" << "/r/meeting_Near-Far.mp4";
    QTest::newRow("dots in name") << "/r/a.b.lumo" << "Far" << "mov" << "/r/a.b_Far.mov";
    // Only a dot in the last path component starts an extension. Cutting at the last dot of the
    // whole path would turn "/r.d/noext" into "/r_Far.mov", in another folder.
    QTest::newRow("dot only in folder") << "/r.d/noext" << "Far" << "mov" << "/r.d/noext_Far.mov";
    // The underscore is written even when the description is empty.
    QTest::newRow("empty description") << "/r/m.lumo" << "" << "mp4" << "/r/m_.mp4";
}

// The name is the pattern without its last extension, then an underscore, the description, a dot
// and the suffix. "a.b.lumo" loses only ".lumo" and keeps the inner dot.
void TestLumoConverterParts::outputNames()
{
    QFETCH(QString, pattern);
    QFETCH(QString, description);
    QFETCH(QString, suffix);
    QFETCH(QString, name);
    QCOMPARE(outputName(pattern, description, suffix), name);
}

// Ties the shipped ini file to the engine's table: entry i must have mask i, be named "layout"
// plus i, and have a matching picture. A layout added or renumbered on one side only fails here.
// The two ZD_ macros must expand to string literals, since they are used inside QStringLiteral.
void TestLumoConverterParts::shippedLayoutsMatchEngine()
{
    // Stream masks of the engine's layouts 0..13 (local 1, remote 2, content 4).
    const int engineMasks[14] = {1, 2, 4, 3, 3, 3, 5, 5, 5, 6, 6, 7, 7, 7};
    LayoutFile file;
    QVERIFY(file.load(QStringLiteral(ZD_LAYOUT_INI)));
    QCOMPARE(file.layouts().size(), 14);
    QSet<QString> descriptions;
    for (int i = 0; i < 14; ++i) {
        const LayoutEntry* layout = file.find(i);
        // QVERIFY returns from the test on failure, so a missing entry is not dereferenced in the
        // lines below.
        QVERIFY(layout);
        QCOMPARE(layout->types, engineMasks[i]);
        QCOMPARE(layout->fileName, QStringLiteral("layout%1").arg(i));
        QVERIFY(QFileInfo::exists(QStringLiteral(ZD_SOURCE_DIR "/img/app/%1.png").arg(layout->fileName)));
        // The description ends up in file names.
        QVERIFY(!layout->description.isEmpty());
        // Spaces and the characters that Windows forbids in file names, including both slashes and
        // the colon, are refused.
        QVERIFY(!layout->description.contains(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>| ]"))));
        // Lower case makes "Near" and "near" count as equal. Two such descriptions would give the
        // same output file on a file system that ignores case.
        descriptions.insert(layout->description.toLower());
    }
    QCOMPARE(descriptions.size(), 14);
}

// Goes through the seven non-empty combinations of the three stream bits and asks the shipped file
// for a default for each.
void TestLumoConverterParts::shippedDefaultsFitTheirMask()
{
    LayoutFile file;
    QVERIFY(file.load(QStringLiteral(ZD_LAYOUT_INI)));
    for (int mask = 1; mask <= 7; ++mask) {
        const int number = file.defaultFor(mask);
        const LayoutEntry* layout = file.find(number);
        QVERIFY(layout);
        // The subset test comes first and prints the mask when it fails. For mask 3, a default of
        // type 7 fails here because 7 & 3 is 3; a default of type 1 passes here but fails the
        // equality below.
        QVERIFY2((layout->types & mask) == layout->types, qPrintable(QString::number(mask)));
        // The default shows every stream of the recording.
        QCOMPARE(layout->types, mask);
    }
}

// Writes a small ini file to pin the reading rules: what the count limits, what a section without
// Types means, which layouts fit a mask, and which default applies.
void TestLumoConverterParts::layoutFileRules()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    LayoutFile missing;
    QVERIFY(!missing.load(dir.filePath(QStringLiteral("none.ini"))));

    const QString path = dir.filePath(QStringLiteral("layout.ini"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[LayoutNum]\nNum=6\n"
            "[0]\nTypes=1\ndescription=A\n[1]\nTypes=2\n[2]\nTypes=3\n[3]\nTypes=5\n[4]\nTypes=7\n"
            "[5]\ndescription=Any\n[6]\nTypes=1\ndescription=BeyondNum\n"
            "[default]\n3=2\n");
    // Closing flushes QFile's buffer; without it the load below could read an incomplete file.
    f.close();
    LayoutFile file;
    QVERIFY(file.load(path));
    QCOMPARE(file.layouts().size(), 6);
    // Num=6 admits sections 0 to 5, so section 6 is ignored although it is present in the file.
    QVERIFY(!file.find(6));
    QList<int> numbers;
    for (const LayoutEntry& e : file.fitting(3))
        numbers.append(e.number);
    // A layout fits when its Types bits all lie within the mask. For mask 3, types 1, 2 and 3
    // pass, while 5 and 7 need bit 4. Section 5 has no Types and so fits too.
    QCOMPARE(numbers, (QList<int>{0, 1, 2, 5}));
    numbers.clear();
    for (const LayoutEntry& e : file.fitting(0))
        numbers.append(e.number);
    // With no streams at all, only the layout that requires none remains.
    QCOMPARE(numbers, QList<int>{5});
    // Mask 3 has an entry in [default]; mask 7 has none and falls back to layout 0.
    QCOMPARE(file.defaultFor(3), 2);
    QCOMPARE(file.defaultFor(7), 0);

    RecordingInfo info;
    info.localBytes = 1500000;
    info.remoteBytes = 2500000;
    info.contentBytes = 4000000;
    info.audioValue = 999999;
    info.durationSeconds = 600;
    // The estimate adds the bytes of the streams in the layout's mask to audioValue and drops the
    // fraction. Layout 2 takes local and remote, 1500000 + 2500000 + 999999; rounding to nearest
    // would give 5 instead of 4. Layout 4 adds content and reaches 8999999, which gives 8.
    QCOMPARE(movEstimate(*file.find(2), info), quint64(4));   // 4,999,999 bytes
    QCOMPARE(movEstimate(*file.find(4), info), quint64(8));
    QCOMPARE(mp4Estimate(info), quint64(281));
}

// The values are written as 0u or uint expressions because the columns are declared uint, and
// QtTest checks the type of each cell against its column.
void TestLumoConverterParts::engineProgressMapping_data()
{
    QTest::addColumn<uint>("complete");
    QTest::addColumn<uint>("word");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QList<int>>("seconds");
    const uint mark = IfConvertAVI::kTranscodingMark;
    // With the mark set, the rest of the word is the seconds left: mark | 100 reports 100 seconds.
    QTest::newRow("reading starts") << 0u << (mark | 100u) << QList<int>{101} << QList<int>{100};
    // Halfway, 101 + 50 * 93 / 95 is 149 in integer arithmetic. The same sum gives 101 for 0 and
    // 194 for 95.
    QTest::newRow("half read") << 50u << (mark | 7u) << QList<int>{149} << QList<int>{7};
    QTest::newRow("read to the end") << 95u << mark << QList<int>{194} << QList<int>{0};
    // Without the mark, 97 percent reports 195 and no seconds.
    QTest::newRow("writing") << 97u << 0u << QList<int>{195} << QList<int>{};
    // The parsing and cancelling words produce no report at all, even when the percentage is 40.
    QTest::newRow("parsing") << 0u << IfConvertAVI::kParsingWord << QList<int>{} << QList<int>{};
    QTest::newRow("cancelling") << 40u << IfConvertAVI::kCancellingWord << QList<int>{} << QList<int>{};
}

// The engine's 0..95 percent of reading map onto 101..194, writing is 195.
void TestLumoConverterParts::engineProgressMapping()
{
    QFETCH(uint, complete);
    QFETCH(uint, word);
    QFETCH(QList<int>, values);
    QFETCH(QList<int>, seconds);
    LayoutFile layouts;
    // The listener is declared before the job that gets its address, so it is destroyed after the
    // job.
    RecordedReport report;
    ConversionJob job(JobSpec{}, layouts, &report);
    // The slot is looked up by name and argument types at run time, so a changed signature still
    // compiles but makes invokeMethod return false. The direct connection runs it before the call
    // returns, without an event loop, so the lists are ready to compare.
    QVERIFY(QMetaObject::invokeMethod(&job, "onProgress", Qt::DirectConnection, Q_ARG(uint, 3), Q_ARG(uint, complete),
                                      Q_ARG(uint, word)));
    QCOMPARE(report.values, values);
    QCOMPARE(report.seconds, seconds);
}

void TestLumoConverterParts::clockTimes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("ms");  // -1: refused
    QTest::newRow("seconds") << "12" << qint64(12000);
    QTest::newRow("fraction") << "12.5" << qint64(12500);
    QTest::newRow("milliseconds") << "0.007" << qint64(7);
    QTest::newRow("minutes") << "12:34" << qint64(754000);
    QTest::newRow("hours") << "1:02:03.250" << qint64(3723250);
    // The leading part may exceed 59, so 90:00 is 90 * 60 = 5400 seconds. A later part may not,
    // which is why 1:60 and 1:60:00 are refused.
    QTest::newRow("many minutes") << "90:00" << qint64(5400000);
    QTest::newRow("spaces") << " 3 " << qint64(3000);
    QTest::newRow("60 seconds") << "1:60" << qint64(-1);
    QTest::newRow("60 minutes") << "1:60:00" << qint64(-1);
    // Three decimals reach whole milliseconds; a fourth is refused rather than rounded.
    QTest::newRow("four decimals") << "1.0001" << qint64(-1);
    QTest::newRow("negative") << "-1" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
    QTest::newRow("four parts") << "1:1:1:1" << qint64(-1);
    QTest::newRow("overflow") << "99999999999999999999" << qint64(-1);
    // 9000 hours are 375 days. The number itself is easily stored, so this row tests the range
    // limit, unlike the overflow row above.
    QTest::newRow("beyond a year") << "9000:00:00" << qint64(-1);
}

// One column serves both outcomes: a negative ms expects the parser to return false. Since parsed
// starts at -1, the last comparison also shows that a refused text leaves no partial result in it.
void TestLumoConverterParts::clockTimes()
{
    QFETCH(QString, text);
    QFETCH(qint64, ms);
    qint64 parsed = -1;
    QCOMPARE(lumo::parseClockTime(text, &parsed), ms >= 0);
    QCOMPARE(parsed, ms);
}

// Creates a QCoreApplication rather than a GUI application, so the tests run without a display.
QTEST_GUILESS_MAIN(TestLumoConverterParts)
#include "tst_lumoconverter_parts.moc"
