// SPDX-License-Identifier: GPL-3.0-or-later
// LumoConverter run as a process, the way the player and scripts run it: exit codes, the two
// TCP channels against a test listener on free ports, --info and --list-layouts.
#include "../format/RecordingBytes.h"
#include "ConverterProcess.h"
#include "DiskSpace.h"
#include "LumoFixtures.h"
#include "PathCodec.h"
#include "SingleInstance.h"

#include <QtEndian>
#include <QtNetwork>
#include <QElapsedTimer>
#include <QtTest>

#include <functional>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using lumoconv::encodePathArgument;

namespace {

// The build passes the program's folder in ZD_APP_DIR; the macro is a string literal, so it joins
// the file name at compile time. The tests run the real binary from there, beside its layout.ini.
const QString kConverter = QStringLiteral(ZD_APP_DIR "/LumoConverter");

// One message as it travels on the progress channel: a type byte followed by a little-endian
// 32-bit value, five bytes in all. The tests rely on type 0 for progress, 1 for the seconds left
// and 2 for finished.
struct Message {
    int type = 0;
    qint32 value = 0;
};

// The player's side of the channels: progress in (read in small pieces, so that messages
// arrive split across reads), control out.
class Listener : public QObject {
public:
    // Finds two neighbouring free ports, because the converter is given just the progress port and
    // expects the control port right above it. The signal handlers are connected after both
    // servers are up, which loses nothing: connections are announced from the event loop, and that
    // does not run in here.
    bool listen()
    {
        // The system picks the first port, but the one after it may be taken. Then the first is
        // given back and another pair is tried, up to 50 times.
        for (int attempt = 0; attempt < 50; ++attempt) {
            if (!progressServer.listen(QHostAddress::LocalHost, 0))
                return false;
            if (controlServer.listen(QHostAddress::LocalHost, quint16(progressServer.serverPort() + 1)))
                break;
            progressServer.close();
        }
        // The loop ends the same way whether it found a pair or ran out of attempts; the control
        // server's state tells which.
        if (!controlServer.isListening())
            return false;
        connect(&progressServer, &QTcpServer::newConnection, this, [this] {
            // The socket stays a child of the server, so nobody here deletes it. A later
            // connection would replace the pointer.
            progress = progressServer.nextPendingConnection();
            connect(progress, &QTcpSocket::readyRead, this, [this] { readPieces(); });
        });
        connect(&controlServer, &QTcpServer::newConnection, this,
                [this] { control = controlServer.nextPendingConnection(); });
        return true;
    }
    int port() const { return progressServer.serverPort(); }

    // Cuts the byte stream into five-byte messages, whatever the size of the pieces that arrive.
    // Two messages are 10 bytes, read as 3, 3, 3 and 1: the first message is complete after the
    // second read with one byte left over, the second after the fourth. A partial message stays in
    // the buffer for the next call. Needs a connected progress socket, which drain() checks before
    // calling.
    void readPieces()
    {
        while (progress->bytesAvailable() > 0) {
            buffer.append(progress->read(3));
            ++reads;
            while (buffer.size() >= 5) {
                Message m;
                // The cast keeps a type byte above 127 from turning negative where char is signed.
                m.type = uchar(buffer[0]);
                m.value = qFromLittleEndian<qint32>(buffer.constData() + 1);
                // The bytes leave the buffer before the callback runs, so the buffer already
                // starts at the next message whatever the callback does.
                buffer.remove(0, 5);
                messages.append(m);
                if (onMessage)
                    onMessage(m);
            }
        }
    }

    // The servers are open to the tests: lateListener closes them and listens again on the same
    // ports, and the handlers connected in listen() keep working.
    QTcpServer progressServer;
    QTcpServer controlServer;
    // Null until the converter has connected. Tests that use the control channel check or await
    // that first.
    QTcpSocket* progress = nullptr;
    QTcpSocket* control = nullptr;
    QByteArray buffer;
    QList<Message> messages;
    // Counts the reads, so that a test can prove that messages really were put together from
    // pieces.
    int reads = 0;
    // Called for each message as it is decoded, while the converter may still be running; cancel()
    // uses it to act in the middle of a run.
    std::function<void(const Message&)> onMessage;
};

using ConverterProcess::Run;

// The timeout is generous because a conversion on a slow machine takes long; a test whose failure
// would be a hang passes a shorter one. Another program path lets missingLayoutIni run a copy from
// a different folder.
Run runConverter(const QStringList& args, const QString& program = kConverter, int timeoutMs = 120000)
{
    return ConverterProcess::run(args, program, timeoutMs);
}

// Runs the program with its address space limited to limitBytes and its output thrown away;
// gives its exit status (as wait() reports it) and its own peak resident size.
struct BoundedRun {
    // Stays -1 when fork() or wait4() fails. WIFEXITED(-1) is false, so the caller's check then
    // reports a failure and does not take it for exit code 0.
    int status = -1;
    // In kilobytes, the unit Linux uses for ru_maxrss.
    long peakKb = 0;
};

// Forks by hand because the limit has to be set in the child between fork() and exec, and because
// the peak memory has to come from this one child.
BoundedRun runBounded(const QStringList& args, rlim_t limitBytes)
{
    // Everything exec needs is made before fork(): the child only calls what is safe there.
    QList<QByteArray> argStore{QFile::encodeName(kConverter)};
    // The store is filled completely before pointers into it are taken: appending can move the
    // byte arrays and detach them. It must also outlive execve(), hence the local variables of
    // this function.
    for (const QString& a : args)
        argStore.append(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& a : argStore)
        argv.push_back(a.data());
    // execve() finds the end of both lists by a null pointer.
    argv.push_back(nullptr);
    // The child gets this environment and nothing else, so settings of the shell that runs the
    // tests do not change the memory measured. The fast preset keeps the run short.
    QList<QByteArray> envStore{"ZD_X264_PRESET=ultrafast", "QT_QPA_PLATFORM=offscreen"};
    // Variables that are not set here are left out, since an empty value can mean something else
    // to a program than a missing one.
    for (const QString& key : {QStringLiteral("PATH"), QStringLiteral("HOME"), QStringLiteral("XDG_RUNTIME_DIR")})
        if (qEnvironmentVariableIsSet(qPrintable(key)))
            envStore.append(key.toLatin1() + '=' + qgetenv(qPrintable(key)));
    std::vector<char*> envp;
    for (QByteArray& e : envStore)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    BoundedRun run;
    const pid_t pid = fork();
    if (pid < 0)
        return run;
    if (pid == 0) {
        // Soft and hard limit are the same, so an unprivileged program cannot raise its limit
        // again. The limit survives execve() and so applies to the converter.
        const rlimit limit{limitBytes, limitBytes};
        setrlimit(RLIMIT_AS, &limit);
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, 1);
        dup2(devNull, 2);
        execve(argv[0], argv.data(), envp.data());
        // Reached when execve() failed; 127 is the shell's code for a command not found and
        // matches none of the codes the test accepts. _exit() skips the exit handlers and stream
        // buffers the child has copied from the test process.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4() gives the usage of this child. getrusage(RUSAGE_CHILDREN) would give the largest
    // peak among the children waited for so far, so an earlier, bigger run would hide this one.
    if (wait4(pid, &status, 0, &usage) == pid) {
        run.status = status;
        run.peakKb = usage.ru_maxrss;
    }
    return run;
}

// After the converter has exited: everything it sent is waiting in the connection, which it
// has closed. Read until the close has been seen and nothing is left (a loaded machine may take
// a while to deliver), at most 10 s.
void drain(Listener& listener)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        // Running events is what accepts a connection still waiting at the server; without it the
        // progress pointer would stay null after a very short run.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // If the converter never connected, this goes on until the 10 s are over and returns
        // without a failure; the caller's checks on the messages then report it.
        if (!listener.progress)
            continue;
        // Reads directly as well, because data that arrived together with the close need not be
        // announced by another readyRead.
        listener.readPieces();
        // Both conditions count: a closed socket can still hold unread data, and an empty one may
        // merely be waiting for more.
        if (listener.progress->state() == QAbstractSocket::UnconnectedState && listener.progress->bytesAvailable() == 0)
            return;
    }
}

QString b64(const QString& path)
{
    return encodePathArgument(path);
}

// Gives the parsed output of --info. When the command fails and prints nothing, the object is
// empty, so callers that expect a failure look at the run itself through runOut.
QJsonObject infoOf(const QString& recording, Run* runOut = nullptr)
{
    const Run run = runConverter({QStringLiteral("--info"), recording});
    if (runOut)
        *runOut = run;
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}


// What ffprobe reads back from an output.
struct Probe {
    // Set last, after ffprobe has succeeded. With false, the other fields still have their
    // defaults and mean nothing.
    bool ok = false;
    QString brand;
    QString formatName;
    double duration = 0;
    QString videoCodec;
    QString profile;
    int width = 0;
    int height = 0;
    QString frameRate;
    QString audioCodec;
    int sampleRate = 0;
    int channels = 0;
};

// Has ffprobe, an independent reader, describe the file. It must be in the PATH; a missing
// ffprobe, a timeout and an unreadable file all give ok = false. With several streams of one kind,
// the last one is reported.
Probe probe(const QString& file)
{
    Probe p;
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {"-v", "error", "-print_format", "json", "-show_format", "-show_streams", file});
    if (!ffprobe.waitForFinished(30000) || ffprobe.exitCode() != 0)
        return p;
    const QJsonObject root = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    const QJsonObject format = root.value("format").toObject();
    p.formatName = format.value("format_name").toString();
    // Brands are four characters padded with blanks, so QuickTime's "qt  " has to be trimmed
    // before it can equal "qt".
    p.brand = format.value("tags").toObject().value("major_brand").toString().trimmed();
    p.duration = format.value("duration").toString().toDouble();
    for (const QJsonValue& v : root.value("streams").toArray()) {
        const QJsonObject st = v.toObject();
        if (st.value("codec_type").toString() == "video") {
            p.videoCodec = st.value("codec_name").toString();
            p.profile = st.value("profile").toString();
            p.width = st.value("width").toInt();
            p.height = st.value("height").toInt();
            p.frameRate = st.value("r_frame_rate").toString();
        } else if (st.value("codec_type").toString() == "audio") {
            p.audioCodec = st.value("codec_name").toString();
            p.sampleRate = st.value("sample_rate").toString().toInt();
            p.channels = st.value("channels").toInt();
        }
    }
    p.ok = true;
    return p;
}

// The index lies before the media data, so that players can start at once.
bool indexAtFront(const QString& file)
{
    // Compares where the two box names first occur in the raw bytes. A box name follows its
    // four-byte size and so cannot be at position 0, and a missing one gives -1; asking for more
    // than 0 covers both.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = f.readAll();
    const int moov = data.indexOf("moov");
    const int mdat = data.indexOf("mdat");
    return moov > 0 && mdat > 0 && moov < mdat;
}

// Checks the properties the converter gives its outputs whatever the recording's own picture sizes
// and rates. The macros return from this function alone: a failure is recorded, but the calling
// test goes on with its next line.
void verifyOutput(const QString& file, const QString& brand, double seconds)
{
    QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    const Probe p = probe(file);
    QVERIFY2(p.ok, qPrintable(file));
    QCOMPARE(p.brand, brand);
    QCOMPARE(p.videoCodec, QStringLiteral("h264"));
    // Matches "Constrained Baseline" as well as "Baseline".
    QVERIFY2(p.profile.contains(QLatin1String("Baseline")), qPrintable(p.profile));
    QCOMPARE(p.width, 1280);
    QCOMPARE(p.height, 720);
    QCOMPARE(p.frameRate, QStringLiteral("25/1"));
    QCOMPARE(p.audioCodec, QStringLiteral("aac"));
    QCOMPARE(p.sampleRate, 16000);
    QCOMPARE(p.channels, 1);
    // One picture at 25 per second lasts 0.040 s; the output may be off by that much, with 0.001 s
    // left for rounding.
    QVERIFY2(qAbs(p.duration - seconds) <= 0.041, qPrintable(QString::number(p.duration)));
    QVERIFY(indexAtFront(file));
}

// Files in a folder other than the recordings.
QStringList outputsIn(const QString& dir)
{
    // Hidden files are included so that a temporary file with a leading dot counts as something
    // left behind. Folders are not listed and not searched.
    QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    // Several tests keep their sources in the folder they check, so the recordings are taken out
    // of the list.
    files.removeIf([](const QString& f) { return f.endsWith(QLatin1String(".lumo")); });
    return files;
}

}  // namespace

// Qt Test runs the slots in the order declared here, and before each test the _data function of
// the same name, whose rows the test fetches one at a time. The tests share m_dir and the two
// recordings that initTestCase makes, so a test that writes an output into m_dir has to remove it:
// exitCodes takes whatever is there for the remains of a failed run.
class TestLumoConverter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void exitCodes_data();
    void exitCodes();
    void missingLayoutIni();
    void movConversion_data();
    void movConversion();
    void plainConversion();
    void h261StreamNotShown();
    void cancel_data();
    void cancel();
    void parseProgressAndFinished();
    void lateListener();
    void nothingOverTcpWithoutPort();
    void unreachablePortStillConverts();
    void info_data();
    void info();
    void infoFailures();
    void sourceChecks_data();
    void sourceChecks();
    void unfitLayout();
    void damagedEndTime();
    void damagedLengthsStayBounded_data();
    void damagedLengthsStayBounded();
    void convertsPastTheDamage();
    void listLayouts_data();
    void listLayouts();
    void help();
    void damagedRecordingSummary();
    void memoryLimit();

private:
    // Removed with everything in it when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_rec3;     // local h264 + remote h263 + audio
    QString m_h261;     // local h261, remote h264
};

void TestLumoConverter::initTestCase()
{
    // A failure in initTestCase makes Qt Test skip all other tests, so a missing program or
    // layout.ini shows up once, here, and not as a wrong exit code in dozens of rows.
    QVERIFY(QFileInfo(kConverter).isExecutable());
    QVERIFY(QFileInfo::exists(QStringLiteral(ZD_APP_DIR "/layout.ini")));
    QVERIFY(m_dir.isValid());
    // This recording has no content stream, which later tests rely on: layouts that show content
    // do not fit it.
    QVERIFY(LumoFixtures::make({"--duration", "2", "--local", "h264:320x240", "--remote", "h263:176x144", "--audio"},
                               &m_rec3));
    QVERIFY(LumoFixtures::make({"--duration", "2", "--local", "h261", "--remote", "h264:320x240"}, &m_h261));
}

// Makes the sources that have to fail and then lists each command with its code. Arguments after
// -u and -o are base64, those of the plain form are ordinary paths; many causes are tried in both
// forms because both have to end with the same code.
void TestLumoConverter::exitCodes_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");

    const QString dir = m_dir.path();
    QFile notRecording(dir + "/text.lumo");
    QVERIFY(notRecording.open(QIODevice::WriteOnly));
    notRecording.write("this is not a recording, just some text long enough to be read\n");
    notRecording.close();
    QFile empty(dir + "/empty.lumo");
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QString headerOnly;
    QVERIFY(LumoFixtures::make({"--duration", "2", "--local", "h264:320x240", "--damage", "truncate:400"},
                               &headerOnly));

    // Elements every 10 s for twice as long as the free space of the folder can take in
    // output: a recording of next to no bytes whose outputs would not fit.
    QString ageLong = dir + "/long.lumo";
    {
        // The block closes the file at its end, so that everything is written before the converter
        // reads it.
        quint64 freeBytes = 0;
        QVERIFY(platform::volumeFreeBytes(dir, freeBytes));
        // The divisor is 556,288 bytes of output a second. With 10,000,000,000 bytes free, the
        // division gives 17,976 s, so the recording lasts 35,962 s and would need about twice the
        // space there is. The 10 added leaves at least two elements even on a nearly full disk.
        const quint64 seconds = freeBytes / ((4194304 + 256000) / 8) * 2 + 10;
        RecordingBytes r;
        r.header(0, {{0, 54, 0}}, 1000000000, uint32_t(1000000000 + seconds));
        // The loop counts seconds, the element's time is in milliseconds. Eight bytes every 10 s
        // keep the recording tiny while its length in time grows with the free space.
        for (quint64 t = 0; t <= seconds; t += 10)
            r.element(0, 0, uint32_t(t * 1000), QByteArray(8, '\0'));
        QFile f(ageLong);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(r.bytes);
    }

    // The rows that follow up to the output folder are faults of the source: absent, not a regular
    // file, or not decodable from the command line at all.
    QTest::newRow("no arguments") << QStringList{} << 1;
    QTest::newRow("source missing") << QStringList{"-u", b64(dir + "/none.lumo")} << 1;
    QTest::newRow("source is a folder") << QStringList{"-u", b64(dir)} << 1;
    QTest::newRow("-u not base64") << QStringList{"-u", "%%"} << 1;
    QTest::newRow("output folder missing") << QStringList{"-u", b64(m_rec3), "-o", b64(dir + "/no/m.lumo")} << 2;
    // Uses the recording itself as a folder in the path, so the parent exists but is no folder.
    QTest::newRow("output folder is a file") << QStringList{"-u", b64(m_rec3), "-o", b64(m_rec3 + "/m.lumo")} << 2;
    QTest::newRow("plain output folder missing") << QStringList{"--output-dir", dir + "/no", m_rec3} << 2;
    // /proc exists and is a folder, but nobody can create files in it, not even root. That
    // separates code 4 from code 2, and makes the row work when the tests run as root, where
    // taking away write permission would not help.
    QTest::newRow("output folder refuses files") << QStringList{"-u", b64(m_rec3), "-o", b64("/proc/m.lumo")} << 4;
    QTest::newRow("bad layout count") << QStringList{"-u", b64(m_rec3), "-l", "x"} << 7;
    // The layouts go from 0 to 13, as the "all" row of listLayouts_data shows, so 14 is the first
    // number that does not exist.
    QTest::newRow("layout not in layout.ini") << QStringList{"-u", b64(m_rec3), "-l", "1", "14"} << 7;
    QTest::newRow("plain layout not in layout.ini") << QStringList{"--layout", "99", m_rec3} << 7;
    QTest::newRow("plain layout the recording cannot show") << QStringList{"--layout", "2", m_rec3} << 7;
    QTest::newRow("unknown option") << QStringList{"--fast", m_rec3} << 7;
    QTest::newRow("not a recording") << QStringList{"-u", b64(dir + "/text.lumo")} << 8;
    QTest::newRow("empty file") << QStringList{"--format", "mov", dir + "/empty.lumo"} << 8;
    QTest::newRow("no element data") << QStringList{headerOnly} << 8;
    // The output's name is the -o name without its ending, then the layout's label, then .mov:
    // m.lumo with layout 0 gives m_Near.mov. A folder already sitting there cannot be replaced by
    // a file.
    QVERIFY(QDir(dir).mkpath("taken/m_Near.mov"));
    QTest::newRow("output name taken by a folder") << QStringList{"-u", b64(m_rec3), "-o", b64(dir + "/taken/m.lumo"), "-l", "1", "0"} << 9;
    QTest::newRow("not enough free space") << QStringList{"-u", b64(ageLong), "-l", "1", "0"} << 5;
    QTest::newRow("H.261 stream shown") << QStringList{"-u", b64(m_h261), "-l", "1", "3"} << 10;
    // Without -l the default layout is used, which for a near and a far stream is 3. It shows the
    // H.261 stream, so the run fails like the row before.
    QTest::newRow("H.261 in the default layout") << QStringList{"-u", b64(m_h261)} << 10;
    QTest::newRow("plain H.261") << QStringList{"--layout", "0", m_h261} << 10;
}

void TestLumoConverter::exitCodes()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    const Run run = runConverter(args);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(!run.err.trimmed().isEmpty(), "a failure explains itself on stderr");
    // A failed run leaves no output behind, neither next to the source nor in the folder asked for.
    const QStringList outputs = outputsIn(m_dir.path()) + outputsIn(LumoFixtures::tempDir());
    QVERIFY2(outputs.isEmpty(), qPrintable(outputs.join(' ')));
}

void TestLumoConverter::missingLayoutIni()
{
    // A copy of the program in a folder without layout.ini.
    QTemporaryDir alone;
    QVERIFY(alone.isValid());
    const QString program = alone.filePath(QStringLiteral("LumoConverter"));
    // QFile::copy() takes the permissions along, so the copy can be executed.
    QVERIFY(QFile::copy(kConverter, program));

    Listener listener;
    QVERIFY(listener.listen());
    const Run run = runConverter({"-u", b64(m_rec3), "-l", "1", "3", "-s", QString::number(listener.port())}, program);
    // The recording and the layout number are good; the missing file is the sole reason for the
    // failure.
    QCOMPARE(run.exitCode, 3);
    QVERIFY(run.err.contains(QStringLiteral("Can't open layout.ini!")));
    drain(listener);
    // The caller still learns that the converter is done.
    QVERIFY(!listener.messages.isEmpty());
    // The finished message also ends a failed run. Without it, a caller that waits for the channel
    // would go on waiting.
    QCOMPARE(listener.messages.last().type, 2);

    QCOMPARE(runConverter({"--list-layouts", m_rec3}, program).exitCode, 3);
    QCOMPARE(runConverter({m_rec3}, program).exitCode, 3);
    // --info does not need the layouts.
    QCOMPARE(runConverter({"--info", m_rec3}, program).exitCode, 0);
}

void TestLumoConverter::movConversion_data()
{
    QTest::addColumn<QStringList>("layoutArgs");
    QTest::addColumn<QStringList>("expected");
    // The second column holds the labels the converter puts into the file names, here of layouts 3
    // and 11.
    QTest::newRow("two layouts") << QStringList{"-l", "2", "3", "11"}
                                 << QStringList{"Near-Far", "Content-NearFarPiP"};
    // The default layout of a three-stream recording.
    QTest::newRow("none selected") << QStringList{"-l", "0"} << QStringList{"Content-NearFarPiP"};
    // The count announces three numbers but two follow, and the next argument in the command is
    // -s. The converter has to take the two it gets and still understand -s.
    QTest::newRow("count above numbers") << QStringList{"-l", "3", "0", "9"} << QStringList{"Near", "Far-Content"};
}

void TestLumoConverter::movConversion()
{
    QFETCH(QStringList, layoutArgs);
    QFETCH(QStringList, expected);
    // A name that only survives as UTF-16, in a folder of its own.
    QTemporaryDir in;
    QTemporaryDir out;
    QVERIFY(in.isValid() && out.isValid());
    const QString source = in.path() + QString::fromUtf8("/Besprechung Räume 会议.lumo");
    QString made;
    // Three streams of different codecs, sizes and rates, yet verifyOutput expects 1280x720 at 25
    // pictures a second of every output.
    QVERIFY(LumoFixtures::make({"--duration", "3", "--local", "h264:640x480", "--remote", "h263:352x288",
                                "--content", "h264:1280x720@5", "--audio"}, &made));
    QVERIFY(QFile::copy(made, source));

    Listener listener;
    QVERIFY(listener.listen());
    // The output argument still ends in .lumo; the converter replaces the ending and uses the rest
    // of the name.
    const QString outputArg = out.path() + QString::fromUtf8("/Besprechung Räume 会议.lumo");
    const Run run = runConverter(QStringList{"-u", b64(source), "-o", b64(outputArg)} + layoutArgs
                                 + QStringList{"-s", QString::number(listener.port())});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    drain(listener);

    QStringList names;
    for (const QString& d : expected)
        names.append(QString::fromUtf8("Besprechung Räume 会议_") + d + ".mov");
    QStringList present = outputsIn(out.path());
    present.sort();
    names.sort();
    // Comparing the whole sorted list also finds surplus files, such as a temporary one that was
    // not removed.
    QCOMPARE(present, names);
    for (const QString& name : names)
        verifyOutput(out.filePath(name), QStringLiteral("qt"), 3.0);

    // Parsing 0..100, then transcoding and writing 101..200, rising; finished last.
    const QList<Message>& m = listener.messages;
    // At the least one value of parsing, one of transcoding and the finished message.
    QVERIFY(m.size() >= 3);
    QCOMPARE(m.last().type, 2);
    int last = -1;
    bool sawParsingEnd = false;
    // Stops before the last message, which is the finished one checked above; a second finished
    // message in between would fail the type check.
    for (int i = 0; i + 1 < m.size(); ++i) {
        if (m[i].type == 1) {
            QVERIFY(m[i].value >= 0);
            QVERIFY(last > 100);  // seconds left belong to transcoding
            continue;
        }
        QCOMPARE(m[i].type, 0);
        // Strictly rising, so a value sent twice is a failure too. Starting from -1 allows 0 as
        // the first value.
        QVERIFY(m[i].value > last);
        QVERIFY(m[i].value <= 200);
        // 100 has to be sent itself; a jump from 99 to 101 would leave the caller without a sign
        // that parsing is over.
        sawParsingEnd = sawParsingEnd || m[i].value == 100;
        last = m[i].value;
    }
    QVERIFY(sawParsingEnd);
    QCOMPARE(last, 200);
}

void TestLumoConverter::plainConversion()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    // The recordings get fixed names, since the names of the outputs are made from them.
    QString a;
    QString b;
    QVERIFY(LumoFixtures::make({"--duration", "2", "--local", "h264:320x240", "--remote", "h264:320x240", "--audio"},
                               &a, QStringLiteral("plain-a.lumo")));
    QVERIFY(LumoFixtures::make({"--duration", "3", "--content", "h264:640x360", "--audio"}, &b,
                               QStringLiteral("plain-b.lumo")));
    // An existing file of an output's name is replaced.
    QFile old(out.filePath("plain-b_Content.mp4"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    // No layout is given, so each recording gets its own default: near and far side by side for
    // the first, content alone for the second.
    const Run run = runConverter({"--output-dir", out.path(), "--label", a, b});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const QString outA = out.filePath("plain-a_Near-Far.mp4");
    const QString outB = out.filePath("plain-b_Content.mp4");
    // Standard output holds the paths of the outputs and nothing else, one a line in the order of
    // the sources, so that a script can read it.
    QCOMPARE(run.out.split('\n', Qt::SkipEmptyParts), (QStringList{outA, outB}));
    verifyOutput(outA, QStringLiteral("isom"), 2.0);
    verifyOutput(outB, QStringLiteral("isom"), 3.0);
    // Two files and no more: the replaced one has left no backup or temporary file.
    QCOMPARE(outputsIn(out.path()).size(), 2);

    // A failing recording among good ones: the others are still converted, the first
    // failure's code is the exit code.
    QTemporaryDir out2;
    QVERIFY(out2.isValid());
    // The bad source comes first, so the run has to go on after the failure and still remember its
    // code once a good conversion has followed.
    const Run mixed = runConverter({"--output-dir", out2.path(), "--layout", "0", m_dir.path() + "/none.lumo", a});
    QCOMPARE(mixed.exitCode, 1);
    QVERIFY(QFileInfo::exists(out2.filePath("plain-a_Near.mp4")));
}

void TestLumoConverter::h261StreamNotShown()
{
    // Layout 1 shows only the Far stream, which is H.264: the H.261 Near stream is no obstacle.
    QTemporaryDir out;
    QVERIFY(out.isValid());
    // The same recording ends with code 10 in exitCodes when a layout shows its near stream.
    const Run run = runConverter({"--format", "mov", "--layout", "1", "--output-dir", out.path(), m_h261});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(outputsIn(out.path()).size(), 1);
}

void TestLumoConverter::cancel_data()
{
    QTest::addColumn<int>("signal");  // 0: "cancel" on the control channel
    QTest::newRow("cancel on the control channel, in two pieces") << 0;
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP (terminal closed)") << int(SIGHUP);
}

// A cancelled run removes its unfinished output and keeps the user's file; while it runs it
// holds the converter segment that the player's guard looks for.
void TestLumoConverter::cancel()
{
    QFETCH(int, signal);
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QString rec;
    // Four minutes of recording leave plenty to transcode when the cancel arrives shortly after
    // transcoding has started.
    QVERIFY(LumoFixtures::make({"--duration", "240", "--local", "h264:320x240@5", "--audio"}, &rec,
                               QStringLiteral("long.lumo")));
    // A file the user had: it must survive the cancelled run.
    const QString kept = out.filePath("long_Near.mov");
    QFile old(kept);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("keep me");
    old.close();

    Listener listener;
    QVERIFY(listener.listen());
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("ZD_X264_PRESET"));  // the real preset keeps it busy long enough
    // A key with the process id in it keeps this test apart from a converter in real use and from
    // another run of the tests on the same machine.
    const QString segmentKey = QStringLiteral("SMForLumoConvertTest%1").arg(QCoreApplication::applicationPid());
    env.insert(QStringLiteral("LUMOCONVERTER_SEGMENT"), segmentKey);
    process.setProcessEnvironment(env);
    bool sent = false;
    bool heldWhileRunning = false;
    // Runs inside the converter's progress reports, so the cancel falls at a known stage and not
    // after a guessed delay. It stores its findings for later because a QVERIFY in here would
    // leave the lambda and not the test.
    listener.onMessage = [&](const Message& m) {
        // Waits for the first value above 100, when parsing is over and transcoding has begun, and
        // acts once.
        if (sent || m.type != 0 || m.value <= 100)
            return;
        sent = true;
        // Tries to become first holder of the segment and must not succeed while the converter has
        // it. The temporary object is gone at the end of the statement, so the probe does not hold
        // the segment itself.
        heldWhileRunning = SingleInstance(segmentKey, 1).settle() != SingleInstance::FirstInstance;
        if (signal != 0) {
            ::kill(pid_t(process.processId()), signal);
            return;
        }
        listener.control->write("can");
        listener.control->flush();
        // Pushes the first half out, and the pause that follows keeps TCP from delivering both
        // halves as one. The converter has to put the word together from two reads.
        listener.control->waitForBytesWritten(1000);
        QThread::msleep(100);
        listener.control->write("cel");
        listener.control->flush();
    };
    process.start(kConverter, {"-u", b64(rec), "-o", b64(out.filePath("long.lumo")), "-l", "1", "0", "-s",
                               QString::number(listener.port())});
    QVERIFY(process.waitForStarted());
    QElapsedTimer timer;
    timer.start();
    // Both calls are needed: the event loop serves the sockets, and with them the callback that
    // cancels, while waitForFinished() follows the process. The time limit keeps a run that
    // ignores the cancel from blocking the tests.
    while (process.state() != QProcess::NotRunning && timer.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        process.waitForFinished(10);
    }
    QCOMPARE(process.state(), QProcess::NotRunning);
    drain(listener);
    QVERIFY(sent);
    // NormalExit shows that the converter caught the signal and shut down by itself; death by
    // SIGTERM would be reported as a crash and would leave the unfinished output behind.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 7);
    QCOMPARE(listener.messages.last().type, 2);
    QCOMPARE(outputsIn(out.path()), QStringList{"long_Near.mov"});
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("keep me"));
    QVERIFY(heldWhileRunning);
    // Once the process is gone the segment has to be free again, or the next converter would be
    // kept out.
    QCOMPARE(SingleInstance(segmentKey, 1).settle(), SingleInstance::FirstInstance);
}

// The caller's server may start listening after the program: it is tried again, and the
// run is followed to its end.
void TestLumoConverter::lateListener()
{
    Listener listener;
    QVERIFY(listener.listen());
    // Listening first finds a free pair of ports; closing then gives the converter a port where
    // nobody answers yet. The same numbers are used again further down.
    const quint16 port = quint16(listener.port());
    listener.progressServer.close();
    listener.controlServer.close();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZD_X264_PRESET"), QStringLiteral("ultrafast"));
    env.insert(QStringLiteral("LUMOCONVERTER_DEBUG"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    // Collects the output, because each read returns just what is new and the words looked for may
    // be split over two reads. The assignment is in the first operand, so the second one already
    // sees the fresh text. A program that has ended stops the wait at once and does not use up the
    // 30 s.
    QByteArray err;
    process.start(kConverter, {"-u", b64(m_rec3), "-o", b64(m_dir.filePath("late.lumo")), "-l", "1", "0", "-s",
                               QString::number(port)});
    QVERIFY(process.waitForStarted());
    // Listen once the program has found nobody there (or has given up).
    QTRY_VERIFY_WITH_TIMEOUT((err += process.readAllStandardError()).contains("trying again")
                                 || err.contains("no progress is sent") || process.state() == QProcess::NotRunning,
                             30000);
    // Listens on the servers directly and not through listen(), which would choose a new pair of
    // ports and connect the handlers twice.
    QVERIFY(listener.progressServer.listen(QHostAddress::LocalHost, port));
    QVERIFY(listener.controlServer.listen(QHostAddress::LocalHost, quint16(port + 1)));
    QElapsedTimer timer;
    timer.start();
    while (process.state() != QProcess::NotRunning && timer.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        process.waitForFinished(10);
    }
    drain(listener);
    QCOMPARE(process.exitCode(), 0);
    // Set if the converter has also found the second port after its late start.
    QVERIFY(listener.control);
    QVERIFY(listener.messages.size() >= 2);
    QCOMPARE(listener.messages.last().type, 2);
    // The folder is shared with the other tests, which take a leftover .mov for an error.
    QFile::remove(m_dir.filePath("late_Near.mov"));
}

void TestLumoConverter::parseProgressAndFinished()
{
    Listener listener;
    QVERIFY(listener.listen());
    // Fails after parsing (the layout does not exist), so the run ends without the engine.
    const Run run = runConverter({"-u", b64(m_rec3), "-l", "1", "14", "-s", QString::number(listener.port())});
    QCOMPARE(run.exitCode, 7);
    drain(listener);
    QVERIFY(listener.control);
    const QList<Message>& m = listener.messages;
    QVERIFY(m.size() >= 2);
    // Five bytes do not fit into one read of three: two messages need at least four reads. An
    // equal or lower count would mean that the pieces were not tested.
    QVERIFY2(listener.reads > m.size(), "messages were read in pieces");
    QCOMPARE(m.last().type, 2);
    int last = -1;
    for (int i = 0; i + 1 < m.size(); ++i) {
        // No seconds left are expected here, as they belong to transcoding, which this run does
        // not reach.
        QCOMPARE(m[i].type, 0);
        QVERIFY(m[i].value > last);
        QVERIFY(m[i].value <= 100);
        last = m[i].value;
    }
    QCOMPARE(last, 100);
}

void TestLumoConverter::nothingOverTcpWithoutPort()
{
    // Listen on the default ports, if nobody else does, and check that no connection comes.
    QTcpServer progress;
    QTcpServer control;
    // If the second port is taken, the first is released when the test returns. Skipping is right
    // here because another program on these ports says nothing about the converter.
    if (!progress.listen(QHostAddress::LocalHost, 4500) || !control.listen(QHostAddress::LocalHost, 4501))
        QSKIP("ports 4500/4501 are in use");
    const Run run = runConverter({"-u", b64(m_rec3), "-l", "1", "14"});
    QCOMPARE(run.exitCode, 7);
    // Gives the servers a chance to notice a connection; without it the two checks would pass
    // whatever the converter did.
    QCoreApplication::processEvents();
    QVERIFY(!progress.hasPendingConnections());
    QVERIFY(!control.hasPendingConnections());
}

void TestLumoConverter::unreachablePortStillConverts()
{
    // A port nobody listens on: the converter says so and converts all the same.
    quint16 port = 0;
    {
        // The server has the system choose a free port and gives it back at the end of the block,
        // so that a connection to it is refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const Run run = runConverter({"-u", b64(m_rec3), "-o", b64(out.filePath("u.lumo")), "-l", "1", "0", "-s",
                                  QString::number(port)});
    QCOMPARE(run.exitCode, 0);
    // The message on stderr has to name the port, as that is what the user can check.
    QVERIFY(run.err.contains(QString::number(port)));
    QCOMPARE(outputsIn(out.path()), QStringList{"u_Near.mov"});
}

void TestLumoConverter::info_data()
{
    QTest::addColumn<QStringList>("spec");
    // One bit for each stream: 1 local, 2 remote, 4 content. All three give 7, local and content
    // give 1 + 4 = 5.
    QTest::addColumn<int>("mask");
    // In the order local, remote, content, with 0 for a stream that is absent. H.264 appears as
    // 54, H.261 as 51, and H.263 as either 52 or 53.
    QTest::addColumn<QList<int>>("codecs");
    QTest::addColumn<bool>("audio");
    QTest::newRow("three streams") << QStringList{"--local", "h264:320x240", "--remote", "h263:176x144", "--content",
                                                  "h264:640x360", "--audio"}
                                   << 7 << QList<int>{54, 52, 54} << true;
    QTest::newRow("remote h263 as 53") << QStringList{"--remote", "h263:176x144:id=53"} << 2 << QList<int>{0, 53, 0}
                                       << false;
    QTest::newRow("local h261, content") << QStringList{"--local", "h261", "--content", "h264:320x240", "--audio"}
                                         << 5 << QList<int>{51, 0, 54} << true;
}

void TestLumoConverter::info()
{
    QFETCH(QStringList, spec);
    QFETCH(int, mask);
    QFETCH(QList<int>, codecs);
    QFETCH(bool, audio);
    const QStringList common = QStringList{"--duration", "3", "--start", "1600000000"} + spec;
    // The same recording with the generator's own info block and without it: the totals of
    // the block and those of our scan must agree.
    QString withBlock;
    QString withoutBlock;
    QVERIFY(LumoFixtures::make(common + QStringList{"--info", "on"}, &withBlock));
    QVERIFY(LumoFixtures::make(common + QStringList{"--info", "off"}, &withoutBlock));

    Run run;
    const QJsonObject a = infoOf(withBlock, &run);
    QCOMPARE(run.exitCode, 0);
    // The whole object is on one line, so that a caller can read it line by line.
    QCOMPARE(run.out.count('\n'), 1);
    const QJsonObject b = infoOf(withoutBlock, &run);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(a, b);

    QCOMPARE(a.value("mask").toInt(), mask);
    QCOMPARE(a.value("start").toInteger(), 1600000000);
    QCOMPARE(a.value("end").toInteger(), 1600000003);
    QCOMPARE(a.value("duration_s").toInteger(), 3);
    // The bytes of a stream must be above 0 exactly when its bit is in the mask; the comparison
    // also fails when an absent stream has bytes.
    QCOMPARE(a.value("local_bytes").toInteger() > 0, bool(mask & 1));
    QCOMPARE(a.value("remote_bytes").toInteger() > 0, bool(mask & 2));
    QCOMPARE(a.value("content_bytes").toInteger() > 0, bool(mask & 4));
    // 16 kHz G.722 is 8,000 bytes a second, counted four times.
    QCOMPARE(a.value("audio_value").toInteger(), audio ? 3 * 8000 * 4 : 0);
    const QJsonObject c = a.value("codecs").toObject();
    QCOMPARE(c.value("local").toInt(), codecs[0]);
    QCOMPARE(c.value("remote").toInt(), codecs[1]);
    QCOMPARE(c.value("content").toInt(), codecs[2]);
    QCOMPARE(a.value("skipped_bytes").toInteger(), 0); // undamaged
    // Pins the set of keys: who adds one to the output has to raise this number.
    QCOMPARE(a.keys().size(), 10);
}

void TestLumoConverter::infoFailures()
{
    Run run;
    infoOf(m_dir.path() + "/none.lumo", &run);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QVERIFY(!run.err.isEmpty());

    // Long enough to rule out the file's size as the reason; it has no recording header anywhere.
    QFile text(m_dir.path() + "/info-text.lumo");
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(600, 'x'));
    text.close();
    infoOf(text.fileName(), &run);
    QCOMPARE(run.exitCode, 8);
    QVERIFY(run.out.isEmpty());
}

void TestLumoConverter::sourceChecks_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("exitCode");
    const QString fifo = m_dir.path() + "/fifo.lumo";
    // A FIFO without a writer blocks whoever opens it for reading, so it shows whether the program
    // looks at the file type first. One that already exists is as good as a new one.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 || errno == EEXIST);
    // The files are named by their size, 1, 4 and 31 bytes, and the rows below build the same
    // names again; two entries of equal length would overwrite each other.
    QList<QPair<QString, QByteArray>> shortFiles{{"1 byte", "A"}, {"header tag only", "AVI0"},
                                                 {"31 bytes", QByteArray("AVI0").leftJustified(31, '\0')}};
    for (const auto& [name, bytes] : shortFiles) {
        QFile f(m_dir.path() + "/short-" + QString::number(bytes.size()) + ".lumo");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // An end of element data of 1 leaves not even the first header readable.
    QString cutAtOne;
    QVERIFY(LumoFixtures::make({"--duration", "1", "--local", "h264:160x120@5", "--audio", "--index-offset", "1"},
                               &cutAtOne, QStringLiteral("index-one.lumo")));
    // Each of the three commands meets each of the five sources, 15 rows, so that no command has
    // checks of its own that differ.
    const QList<QPair<QString, QStringList>> commands{
        {"info", {"--info"}}, {"list", {"--list-layouts"}}, {"convert", {"--format", "mov"}}};
    for (const auto& [name, command] : commands) {
        QTest::addRow("%s, fifo", qPrintable(name)) << command << fifo << 1;
        for (const auto& [what, bytes] : shortFiles)
            QTest::addRow("%s, %s", qPrintable(name), qPrintable(what))
                << command << m_dir.path() + "/short-" + QString::number(bytes.size()) + ".lumo" << 8;
        QTest::addRow("%s, index offset 1", qPrintable(name)) << command << cutAtOne << 8;
    }
}

// Every command checks its source the same way: what is not a regular file is never opened,
// and a readable file that is not a recording is answered as such.
void TestLumoConverter::sourceChecks()
{
    QFETCH(QStringList, command);
    QFETCH(QString, source);
    QFETCH(int, exitCode);
    // A short time limit, because the failure to be found is a program stuck on the FIFO.
    const Run run = runConverter(command + QStringList{source}, kConverter, 20000);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY(run.out.isEmpty());
    QVERIFY(!run.err.trimmed().isEmpty());
}

// The plain form refuses a layout that shows a stream the recording lacks and names those
// that fit; the caller form converts it with the stream's placeholder.
void TestLumoConverter::unfitLayout()
{
    QTemporaryDir out;
    // Layout 6 shows near and content, and this recording has near and far. The numbers in the
    // message are the ones --list-layouts gives for such a recording.
    const Run plain = runConverter({"--layout", "6", "--output-dir", out.path(), m_rec3});
    QCOMPARE(plain.exitCode, 7);
    QVERIFY2(plain.err.contains("0, 1, 3, 4, 5"), qPrintable(plain.err));
    QCOMPARE(outputsIn(out.path()), QStringList());
    const Run caller = runConverter({"-u", b64(m_rec3), "-o", b64(out.filePath("c.lumo")), "-l", "1", "6"});
    QCOMPARE(caller.exitCode, 0);
    QCOMPARE(outputsIn(out.path()).size(), 1);
}

// An end time of 0xFFFFFFFF claims 136 years; the outputs are sized by the element data.
void TestLumoConverter::damagedEndTime()
{
    QString rec;
    // The decimal number is 0xFFFFFFFF, the largest the 32-bit field can hold.
    QVERIFY(LumoFixtures::make({"--duration", "2", "--local", "h264:320x240", "--audio", "--end", "4294967295"}, &rec));
    QTemporaryDir out;
    const Run run = runConverter({"--output-dir", out.path(), rec});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(outputsIn(out.path()).size(), 1);
}

void TestLumoConverter::damagedLengthsStayBounded_data()
{
    QTest::addColumn<quint32>("length");
    QTest::addColumn<int>("limitMiB");  // address space
    // Longer than any picture: damage, skipped unread.
    QTest::newRow("31 elements of 128 MiB") << quint32(128u << 20) << 2048;
    // Just under that limit: the reading window is bounded by bytes, not only by elements.
    QTest::newRow("31 elements of 15 MiB") << quint32(15u << 20) << 2048;
    // Tight: the encoders of a many-core machine may not fit, but the run then ends with its
    // documented code and leaves nothing behind.
    QTest::newRow("31 elements of 128 MiB in 1 GB") << quint32(128u << 20) << 1024;
}

// Sparse elements of huge declared lengths: the conversion completes within bounded memory
// and leaves only its output.
void TestLumoConverter::damagedLengthsStayBounded()
{
    QFETCH(quint32, length);
    QFETCH(int, limitMiB);
    // Placed in the fixtures' folder; the X's are replaced by a unique part.
    QTemporaryDir out(LumoFixtures::tempDir() + "/bounded-XXXXXX");
    const QString rec = out.filePath("sparse.lumo");
    {
        QFile f(rec);
        QVERIFY(f.open(QIODevice::WriteOnly));
        RecordingBytes header;
        header.header(0, {{0, 54, 0}}, 1700000000, 1700000002);
        f.write(header.bytes);
        // 64 bits, since the position passes 4,000,000,000 with the long elements.
        qint64 at = header.bytes.size();
        for (int i = 0; i < 31; ++i) {
            RecordingBytes head;
            // Writes the element's header with the huge length but none of the data. The times are
            // 40 ms apart, like pictures at 25 a second.
            head.element(0, 0, uint32_t(i * 40), {}, length);
            // Seeking past the end leaves a hole where the data would be, which takes next to no
            // disk space on file systems with sparse files.
            QVERIFY(f.seek(at));
            f.write(head.bytes);
            at += head.bytes.size() + qint64(length);
        }
        // Adds the hole of the last element, so that its declared length is really there and the
        // file does not look cut short.
        QVERIFY(f.resize(at));
    }
    // The cast comes before the shift: 2048 << 20 is 2,147,483,648 and does not fit into an int.
    const BoundedRun run = runBounded({"--output-dir", out.path(), rec}, rlim_t(limitMiB) << 20);
    // A crash, or a kill for lack of memory, ends here and is not mistaken for an exit code.
    QVERIFY2(WIFEXITED(run.status), qPrintable(QString::number(run.status)));
    // Accepts code 7 under the tight limit alone, and then nothing may be left in the folder. Any
    // other code has to be 0, as with the roomy limit.
    if (limitMiB < 2048 && WEXITSTATUS(run.status) == 7) {
        QCOMPARE(outputsIn(out.path()), QStringList());
        return;
    }
    QCOMPARE(WEXITSTATUS(run.status), 0);
    // 500 MiB in kilobytes. The address space limit alone would let a much larger use pass.
    QVERIFY2(run.peakKb < 500 * 1024, qPrintable(QString("peak %1 KB").arg(run.peakKb)));
    QCOMPARE(outputsIn(out.path()), QStringList{"sparse_Near.mp4"});
}

void TestLumoConverter::convertsPastTheDamage()
{
    QString damaged;
    QVERIFY(LumoFixtures::make({"--duration", "4", "--header-period", "500", "--local", "h264:160x120@10",
                                "--audio", "--damage", "badtag:30"},
                               &damaged));
    QTemporaryDir out(LumoFixtures::tempDir() + "/damaged-XXXXXX");
    const Run run = runConverter({"--format", "mp4", "--output-dir", out.path(), damaged});
    QCOMPARE(run.exitCode, 0);
    // The pattern asks for a count that does not start with 0, so a report of "0 bytes skipped"
    // does not pass.
    QVERIFY2(QRegularExpression(QStringLiteral(": damaged, [1-9][0-9]* bytes skipped")).match(run.err).hasMatch(),
             qPrintable(run.err));
    const QStringList outputs = outputsIn(out.path());
    QCOMPARE(outputs.size(), 1);
    // The output covers the whole recording.
    const Probe p = probe(out.filePath(outputs.first()));
    // Close to the 4 s recorded: had the converter stopped at the damage, the output would be
    // shorter.
    QVERIFY2(p.duration > 3.5, qPrintable(QString::number(p.duration)));
}

void TestLumoConverter::listLayouts_data()
{
    QTest::addColumn<QStringList>("spec");
    // The layouts whose streams the recording has, in the order in which they are printed.
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("defaultLayout");
    QTest::newRow("near and far") << QStringList{"--local", "h264:160x120@1", "--remote", "h264:160x120@1"}
                                  << QList<int>{0, 1, 3, 4, 5} << 3;
    QTest::newRow("near and content") << QStringList{"--local", "h264:160x120@1", "--content", "h264:160x120@1"}
                                      << QList<int>{0, 2, 6, 7, 8} << 6;
    QTest::newRow("all") << QStringList{"--local", "h263:128x96@1", "--remote", "h263:128x96@1", "--content",
                                        "h264:160x120@1"}
                         << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13} << 11;
    QTest::newRow("far only") << QStringList{"--remote", "h264:160x120@1"} << QList<int>{1} << 1;
}

void TestLumoConverter::listLayouts()
{
    QFETCH(QStringList, spec);
    QFETCH(QList<int>, numbers);
    QFETCH(int, defaultLayout);
    QString rec;
    // 40 s of audio alone is 320,000 bytes x 4: an estimate of at least 1 MB for every layout.
    QVERIFY(LumoFixtures::make(QStringList{"--duration", "40", "--audio"} + spec, &rec));
    const Run run = runConverter({"--list-layouts", rec});
    QCOMPARE(run.exitCode, 0);
    QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines.size() > 1);
    // Removes the heading while checking it, so that the loop sees nothing but layouts.
    QVERIFY(lines.takeFirst().startsWith('#'));
    QList<int> listed;
    for (const QString& line : lines) {
        const QStringList f = line.split('\t');
        // Five columns separated by tabs. The first is the layout's number, the last tells whether
        // it is the default.
        QCOMPARE(f.size(), 5);
        listed.append(f[0].toInt());
        QVERIFY(!f[1].isEmpty());
        QVERIFY(f[2].toInt() >= 1);
        // In whole megabytes: 40 x 480 is 19,200, divided by 1024 gives 18, the fraction being
        // dropped as in the converter.
        QCOMPARE(f[3].toInt(), 40 * 480 / 1024);
        QCOMPARE(f[4], f[0].toInt() == defaultLayout ? QStringLiteral("yes") : QStringLiteral("no"));
    }
    QCOMPARE(listed, numbers);
}

void TestLumoConverter::help()
{
    const Run run = runConverter({"--help"});
    QCOMPARE(run.exitCode, 0);
    for (const char* text : {"--format mp4|mov", "--layout N", "--label", "--output-dir DIR", "--list-layouts",
                             "--info", "--memory-limit MB", "-u B64SOURCE", "-o B64OUTPUT", "-l COUNT", "-s PORT",
                             "Exit codes"})
        QVERIFY2(run.out.contains(QLatin1String(text)), text);
    // The code has to start a line after two blanks, and the blank behind it keeps 1 from matching
    // the line of 10.
    for (int code = 0; code <= 10; ++code)
        QVERIFY(run.out.contains(QRegularExpression(QStringLiteral("\\n  %1 ").arg(code))));

    // --version prints and ends before anything else is looked at (no layout.ini needed).
    const Run version = runConverter({"--version", "missing.lumo"});
    QCOMPARE(version.exitCode, 0);
    QVERIFY2(QRegularExpression(QStringLiteral("^LumoConverter \\d+\\.\\d+\\.\\d+\\n")).match(version.out).hasMatch(),
             qPrintable(version.out));
}

void TestLumoConverter::damagedRecordingSummary()
{
    // Noise in every third camera picture, and the file cut short.
    QString damaged;
    QVERIFY(LumoFixtures::make({"--duration", "3", "--local", "h264:320x240@25", "--audio", "--damage",
                                "payload:local:3", "--damage", "truncate:0.8"},
                               &damaged, QStringLiteral("damaged.lumo")));
    // Taken after the fixture has been cut, so it is the size the converter sees and has to name
    // in its summary.
    const qint64 size = QFileInfo(damaged).size();
    QTemporaryDir out;
    QVERIFY(out.isValid());

    const Run quiet = runConverter({"--output-dir", out.path(), damaged});
    // Damage does not make the run fail: what can be decoded is converted and the code is 0.
    QVERIFY2(quiet.exitCode == 0, qPrintable(quiet.err));
    // One line of summary instead of the libraries' complaints.
    QVERIFY2(!quiet.err.contains(QStringLiteral(" @ 0x")), qPrintable(quiet.err));
    const QStringList lines = quiet.err.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    // Anchored at both ends, so the line may hold nothing else. The part on skipped bytes is
    // optional, since noise inside pictures need not cost any. The captures are the pictures not
    // decoded, the byte where reading stopped and the size of the file.
    const QRegularExpressionMatch summary =
        QRegularExpression(QStringLiteral("^LumoConverter: damaged\\.lumo: (?:damaged, \\d+ bytes skipped; )?(\\d+) picture\\(s\\) could not be decoded; "
                                          "reading stopped at byte (\\d+) of (\\d+), the rest is damaged$"))
            .match(lines.first());
    QVERIFY2(summary.hasMatch(), qPrintable(lines.first()));
    QVERIFY(summary.captured(1).toInt() > 0);
    // Reading has to stop inside the file, after some data but before its end.
    QVERIFY(summary.captured(2).toLongLong() > 0 && summary.captured(2).toLongLong() < size);
    QCOMPARE(summary.captured(3).toLongLong(), size);

    // --verbose brings the libraries' messages back, and the engine's traces.
    const Run verbose = runConverter({"--verbose", "--output-dir", out.path(), damaged});
    QCOMPARE(verbose.exitCode, 0);
    // FFmpeg puts the address of the component, as in "[h264 @ 0x...]", into its messages, which
    // tells them from the converter's own.
    QVERIFY2(verbose.err.contains(QStringLiteral(" @ 0x")), qPrintable(verbose.err.left(2000)));
    QVERIFY2(verbose.err.contains(QStringLiteral("IfCodec::waitWriteEnd")), qPrintable(verbose.err.right(2000)));

    // A clean recording has nothing to sum up.
    const Run clean = runConverter({"--output-dir", out.path(), m_rec3});
    QCOMPARE(clean.exitCode, 0);
    QVERIFY2(clean.err.isEmpty(), qPrintable(clean.err));
}

// --memory-limit is the budget the plan is made in, which --verbose prints; a limit below what
// one encoder needs is said (with or without --verbose) and the conversion completes with one.
void TestLumoConverter::memoryLimit()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    // Captures the number of encoders, the budget and the estimated peak, in that order.
    const QRegularExpression planLine(QStringLiteral(
        "LumoConverter: plan: (\\d+) encoder\\(s\\) per output .*memory budget (\\d+) MB \\(estimated peak (\\d+) MB\\)"));

    const Run planned = runConverter({"--verbose", "--memory-limit", "450", "--output-dir", out.path(), m_rec3});
    QCOMPARE(planned.exitCode, 0);
    const QRegularExpressionMatch plan = planLine.match(planned.err);
    QVERIFY2(plan.hasMatch(), qPrintable(planned.err.left(3000)));
    QCOMPARE(plan.captured(2).toInt(), 450);
    // The plan has to fit the budget it was made for, and 450 MB is enough for this recording, so
    // the warning tested below must not appear.
    QVERIFY2(plan.captured(3).toInt() <= 450, qPrintable(plan.captured(0)));
    QVERIFY2(!planned.err.contains(QStringLiteral("below")), qPrintable(plan.captured(0)));

    const QRegularExpression below(QStringLiteral(
        "LumoConverter: a memory limit of 50 MB is below the \\d+ MB one encoder needs; converting with one encoder"));
    const Run small = runConverter({"--memory-limit", "50", "--output-dir", out.path(), m_rec3});
    QCOMPARE(small.exitCode, 0);
    QVERIFY2(small.err.contains(below), qPrintable(small.err));
    // The plan belongs to --verbose; the warning comes without it.
    QVERIFY2(!small.err.contains(QStringLiteral("plan:")), qPrintable(small.err));
    const QStringList written = small.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(written.size(), 1);
    // More than a bare file header, so pictures were written in spite of the small limit.
    QVERIFY(QFileInfo(written.first()).size() > 10000);

    // Gives the value with an equals sign, the other spelling the option has to accept.
    const Run smallVerbose = runConverter({"--verbose", "--memory-limit=50", "--output-dir", out.path(), m_rec3});
    QCOMPARE(smallVerbose.exitCode, 0);
    QVERIFY(smallVerbose.err.contains(below));
    const QRegularExpressionMatch one = planLine.match(smallVerbose.err);
    QVERIFY2(one.hasMatch(), qPrintable(smallVerbose.err.left(3000)));
    QCOMPARE(one.captured(1).toInt(), 1);
}

// Sets up a QCoreApplication, which the sockets and processes need for their events, but no window
// system, so the tests run on a machine without a display. The moc file is included below because
// the class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestLumoConverter)
#include "tst_lumoconverter.moc"
